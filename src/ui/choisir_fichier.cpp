#include "ui/choisir_fichier.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>

#include "ui/depart.h"
#include "ui/fenetre_fixe.h"
#include "ui/unites.h"

namespace pionvert {

namespace {

constexpr int kChemin = Qt::UserRole;

const QStringList& motif() {
  static const QStringList motif = QStringLiteral("*.sch;*.mim;*.txt").split(u';');
  return motif;
}

QString chemin(const QTreeWidgetItem* item) { return item->data(0, kChemin).toString(); }

QTreeWidgetItem* nouveau_dossier(const QString& chemin_dossier, const QString& nom) {
  auto* item = new QTreeWidgetItem(QStringList(nom));
  item->setData(0, kChemin, chemin_dossier);
  item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
  return item;
}

// Fills a folder's item with its subfolders, once: the tree is read as the user opens it.
void remplir(QTreeWidgetItem* item) {
  if (item->childCount() > 0 || item->childIndicatorPolicy() == QTreeWidgetItem::DontShowIndicator) return;
  const QDir dossier(chemin(item));
  for (const QFileInfo& sous : dossier.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
    item->addChild(nouveau_dossier(sous.absoluteFilePath(), sous.fileName()));
  if (item->childCount() == 0) item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
}

bool sous_dossier_de(const QString& dossier, const QString& racine) {
  return dossier == racine || dossier.startsWith(racine.endsWith(u'/') ? racine : racine + u'/');
}

}  // namespace

ChoisirFichier::ChoisirFichier(Depart& depart, QWidget* parent) : QDialog(parent), depart_(depart) {
  setObjectName(QStringLiteral("Choisir_fichier"));
  fixer_fenetre(*this, QStringLiteral("Boîte de dialogue"), 5115, 3840);

  // On this system the "drives" are the file system's root and the user's home folder.
  drive1_ = new QComboBox(this);
  drive1_->setObjectName(QStringLiteral("Drive1"));
  drive1_->setGeometry(rectangle(120, 120, 3135, 420));
  QStringList racines;
  for (const QFileInfo& lecteur : QDir::drives()) racines << QDir::cleanPath(lecteur.absoluteFilePath());
  if (!racines.contains(QDir::homePath())) racines << QDir::homePath();
  for (const QString& racine : racines) drive1_->addItem(QDir::toNativeSeparators(racine), racine);

  dir1_ = new QTreeWidget(this);
  dir1_->setObjectName(QStringLiteral("Dir1"));
  dir1_->setGeometry(rectangle(120, 600, 3135, 1410));
  dir1_->setHeaderHidden(true);
  dir1_->setIndentation(12);

  file1_ = new QListWidget(this);
  file1_->setObjectName(QStringLiteral("File1"));
  file1_->setGeometry(rectangle(120, 2160, 3135, 1590));
  QFont police(QStringLiteral("Comic Sans MS"));
  police.setPointSizeF(11.25);  // QFont's constructor would round it to a whole point
  file1_->setFont(police);

  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("OKButton"));
  ok_->setGeometry(rectangle(3600, 2520, 1215, 375));
  ok_->setDefault(true);
  ok_->setEnabled(false);
  auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
  annuler->setObjectName(QStringLiteral("CancelButton"));
  annuler->setGeometry(rectangle(3600, 3120, 1215, 375));
  annuler->setAutoDefault(false);

  aller_au_dossier(QDir::currentPath());

  connect(drive1_, &QComboBox::activated, this, &ChoisirFichier::Drive1_Change);
  connect(dir1_, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem* item) { remplir(item); });
  connect(dir1_, &QTreeWidget::currentItemChanged, this, &ChoisirFichier::Dir1_Change);
  connect(file1_, &QListWidget::itemSelectionChanged, this,
          [this] { ok_->setEnabled(!file1_->selectedItems().isEmpty()); });
  connect(ok_, &QPushButton::clicked, this, &ChoisirFichier::OKButton_Click);
  connect(annuler, &QPushButton::clicked, this, &ChoisirFichier::CancelButton_Click);
}

QString ChoisirFichier::label_fic() const { return label_fic_; }
bool ChoisirFichier::modele() const { return modele_; }

void ChoisirFichier::aller_au_dossier(const QString& dossier) {
  const QString propre = QDir::cleanPath(QDir(dossier).absolutePath());
  // The drive is the longest root that holds the folder.
  int meilleur = 0;
  for (int i = 0; i < drive1_->count(); ++i) {
    const QString racine = drive1_->itemData(i).toString();
    if (sous_dossier_de(propre, racine) && racine.size() >= drive1_->itemData(meilleur).toString().size()) meilleur = i;
  }
  drive1_->setCurrentIndex(meilleur);
  ouvrir_arbre(propre);
  lister_fichiers(QString());
}

void ChoisirFichier::showEvent(QShowEvent* evenement) {
  const QList<QListWidgetItem*> choisis = file1_->selectedItems();
  lister_fichiers(choisis.isEmpty() ? QString() : choisis.first()->text());
  QDialog::showEvent(evenement);
}

void ChoisirFichier::ouvrir_arbre(const QString& dossier) {
  const QSignalBlocker bloqueur(dir1_);
  dir1_->clear();
  const QString racine = drive1_->currentData().toString();
  auto* item = nouveau_dossier(racine, QDir::toNativeSeparators(racine));
  dir1_->addTopLevelItem(item);
  if (sous_dossier_de(dossier, racine) && dossier != racine) {
    for (const QString& nom : QDir(racine).relativeFilePath(dossier).split(u'/', Qt::SkipEmptyParts)) {
      remplir(item);
      dir1_->expandItem(item);
      QTreeWidgetItem* suivant = nullptr;
      for (int i = 0; i < item->childCount() && !suivant; ++i)
        if (item->child(i)->text(0) == nom) suivant = item->child(i);
      // A hidden folder is not listed, but the way to the folder asked for is shown all the same.
      if (!suivant) {
        suivant = nouveau_dossier(QDir(chemin(item)).filePath(nom), nom);
        item->addChild(suivant);
      }
      item = suivant;
    }
  }
  dir1_->setCurrentItem(item);
  ouvrir_courant();
}

void ChoisirFichier::lister_fichiers(const QString& selection) {
  file1_->clear();
  QDir dossier(dossier_);
  dossier.setNameFilters(motif());
  dossier.setFilter(QDir::Files);
  dossier.setSorting(QDir::Name | QDir::IgnoreCase);
  file1_->addItems(dossier.entryList());
  const QList<QListWidgetItem*> trouves = file1_->findItems(selection, Qt::MatchExactly);
  if (!selection.isEmpty() && !trouves.isEmpty()) file1_->setCurrentItem(trouves.first());
  ok_->setEnabled(!file1_->selectedItems().isEmpty());
}

void ChoisirFichier::Drive1_Change(int index) {
  drive1_->setCurrentIndex(index);
  ouvrir_arbre(drive1_->itemData(index).toString());
  Dir1_Change();
}

// The current folder's subfolders are always in view, as the next step down.
void ChoisirFichier::ouvrir_courant() {
  QTreeWidgetItem* item = dir1_->currentItem();
  remplir(item);
  dir1_->expandItem(item);
  dir1_->scrollToItem(item, QAbstractItemView::PositionAtCenter);
  dossier_ = chemin(item);
}

void ChoisirFichier::Dir1_Change() {
  if (!dir1_->currentItem()) return;
  ouvrir_courant();
  lister_fichiers(QString());
  if (file1_->count() > 0) file1_->setCurrentRow(0);
}

void ChoisirFichier::OKButton_Click() {
  const QList<QListWidgetItem*> choisis = file1_->selectedItems();
  if (choisis.isEmpty()) return;
  const QString nom = choisis.first()->text();
  label_fic_ = QDir::toNativeSeparators(dossier_) + QDir::separator() + nom;
  modele_ = nom.startsWith(QStringLiteral("start"));
  hide();
  if (!modele_) {
    done(Accepted);
    return;
  }
  const int reponse = depart_.exec();
  done(reponse == Accepted ? Accepted : reponse == Depart::Quitter ? Quitter : Rejected);
}

void ChoisirFichier::CancelButton_Click() { done(Quitter); }

}  // namespace pionvert

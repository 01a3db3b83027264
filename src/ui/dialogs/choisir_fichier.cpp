// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/choisir_fichier.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemWatcher>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>

#include "history/position_initiale.h"
#include "ui/board/unites.h"
#include "ui/dialogs/depart.h"
#include "ui/dialogs/fenetre_fixe.h"
#include "ui/dialogs/fichiers_du_dossier.h"

namespace pionvert {

namespace {

constexpr int kChemin = Qt::UserRole;

QString chemin(const QTreeWidgetItem* item) { return item->data(0, kChemin).toString(); }

QTreeWidgetItem* nouveau_dossier(const QString& chemin_dossier, const QString& nom) {
  auto* item = new QTreeWidgetItem(QStringList(nom));
  item->setData(0, kChemin, chemin_dossier);
  item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
  return item;
}

bool rempli(const QTreeWidgetItem* item) {
  return item->childCount() > 0 || item->childIndicatorPolicy() == QTreeWidgetItem::DontShowIndicator;
}

QFileInfoList sous_dossiers(const QString& dossier) {
  return QDir(dossier).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

bool ancetre_ou_meme(const QTreeWidgetItem* item, const QTreeWidgetItem* descendant) {
  for (; descendant; descendant = descendant->parent())
    if (descendant == item) return true;
  return false;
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

  veilleur_ = new QFileSystemWatcher(this);
  aller_au_dossier(QDir::currentPath());

  connect(drive1_, &QComboBox::activated, this, &ChoisirFichier::Drive1_Change);
  connect(dir1_, &QTreeWidget::itemExpanded, this, &ChoisirFichier::remplir);
  connect(dir1_, &QTreeWidget::currentItemChanged, this, &ChoisirFichier::Dir1_Change);
  connect(file1_, &QListWidget::itemSelectionChanged, this,
          [this] { ok_->setEnabled(!file1_->selectedItems().isEmpty()); });
  connect(file1_, &QListWidget::itemDoubleClicked, this, &ChoisirFichier::OKButton_Click);
  connect(veilleur_, &QFileSystemWatcher::directoryChanged, this, &ChoisirFichier::dossier_change);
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
  choisir_le_plus_recent(lister_fichiers(QString()));
}

void ChoisirFichier::showEvent(QShowEvent* evenement) {
  const FichiersDuDossier fichiers = lister_fichiers(choisi());
  // A game file written since the last showing is most likely the one to open: the opponent's answer.
  if (file1_->selectedItems().isEmpty() || (cache_le_.isValid() && fichiers.date_recente > cache_le_))
    choisir_le_plus_recent(fichiers);
  QDialog::showEvent(evenement);
}

void ChoisirFichier::hideEvent(QHideEvent* evenement) {
  cache_le_ = QDateTime::currentDateTime();
  QDialog::hideEvent(evenement);
}

QString ChoisirFichier::choisi() const {
  const QList<QListWidgetItem*> choisis = file1_->selectedItems();
  return choisis.isEmpty() ? QString() : choisis.first()->text();
}

void ChoisirFichier::remplir(QTreeWidgetItem* item) {
  if (rempli(item)) return;
  for (const QFileInfo& sous : sous_dossiers(chemin(item)))
    item->addChild(nouveau_dossier(sous.absoluteFilePath(), sous.fileName()));
  if (item->childCount() == 0) item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
  veilleur_->addPath(chemin(item));
}

void ChoisirFichier::rafraichir(QTreeWidgetItem* item) {
  const QFileInfoList presents = sous_dossiers(chemin(item));
  QStringList noms;
  for (const QFileInfo& sous : presents) noms << sous.fileName();
  // The way to the current folder stays, even through a hidden folder, which is never listed.
  for (int i = item->childCount() - 1; i >= 0; --i) {
    QTreeWidgetItem* enfant = item->child(i);
    if (!noms.contains(enfant->text(0)) && !ancetre_ou_meme(enfant, dir1_->currentItem())) {
      veilleur_->removePath(chemin(enfant));
      delete item->takeChild(i);
    }
  }
  for (const QFileInfo& sous : presents) {
    int place = 0;
    while (place < item->childCount() && item->child(place)->text(0).compare(sous.fileName(), Qt::CaseInsensitive) < 0)
      ++place;
    if (place == item->childCount() || item->child(place)->text(0) != sous.fileName())
      item->insertChild(place, nouveau_dossier(sous.absoluteFilePath(), sous.fileName()));
  }
  item->setChildIndicatorPolicy(item->childCount() == 0 ? QTreeWidgetItem::DontShowIndicator
                                                        : QTreeWidgetItem::ShowIndicator);
}

void ChoisirFichier::dossier_change(const QString& dossier) {
  const QSignalBlocker bloqueur(dir1_);
  for (QTreeWidgetItemIterator i(dir1_); *i; ++i)
    if (chemin(*i) == dossier && rempli(*i)) rafraichir(*i);
  if (dossier == dossier_) lister_fichiers(choisi());
}

void ChoisirFichier::ouvrir_arbre(const QString& dossier) {
  const QSignalBlocker bloqueur(dir1_);
  dir1_->clear();
  if (!veilleur_->directories().isEmpty()) veilleur_->removePaths(veilleur_->directories());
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

FichiersDuDossier ChoisirFichier::lister_fichiers(const QString& selection) {
  const FichiersDuDossier fichiers = fichiers_du_dossier(dossier_);
  file1_->clear();
  file1_->addItems(fichiers.noms);
  const QList<QListWidgetItem*> trouves = file1_->findItems(selection, Qt::MatchExactly);
  if (!selection.isEmpty() && !trouves.isEmpty()) file1_->setCurrentItem(trouves.first());
  ok_->setEnabled(!file1_->selectedItems().isEmpty());
  return fichiers;
}

void ChoisirFichier::choisir_le_plus_recent(const FichiersDuDossier& fichiers) {
  const QList<QListWidgetItem*> trouves = file1_->findItems(fichiers.plus_recent, Qt::MatchExactly);
  if (!fichiers.plus_recent.isEmpty() && !trouves.isEmpty())
    file1_->setCurrentItem(trouves.first());
  else if (file1_->count() > 0)
    file1_->setCurrentRow(0);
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
  choisir_le_plus_recent(lister_fichiers(QString()));
}

void ChoisirFichier::OKButton_Click() {
  const QList<QListWidgetItem*> choisis = file1_->selectedItems();
  if (choisis.isEmpty()) return;
  const QString nom = choisis.first()->text();
  label_fic_ = QDir::toNativeSeparators(dossier_) + QDir::separator() + nom;
  modele_ = fichier_modele(label_fic_.toStdU16String());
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

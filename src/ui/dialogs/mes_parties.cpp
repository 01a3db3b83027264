#include "ui/dialogs/mes_parties.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "notebook/reponse_prete.h"
#include "ui/dialogs/texte_brut.h"
#include "ui/texte_chemin.h"

namespace pionvert {

namespace {

enum Colonne { tour, blancs, noirs, demi_coups, trait, dernier, etat, date, fichier, nombre_de_colonnes };

QString texte(const std::string& octets) { return QString::fromStdString(octets); }
QString texte(const std::filesystem::path& chemin) { return QDir::toNativeSeparators(texte_de(chemin)); }

QString date_locale(std::filesystem::file_time_type quand) {
  const auto depuis_1970 = std::chrono::file_clock::to_sys(quand).time_since_epoch();
  const auto millisecondes = std::chrono::duration_cast<std::chrono::milliseconds>(depuis_1970).count();
  return QLocale(QLocale::French).toString(QDateTime::fromMSecsSinceEpoch(millisecondes), QLocale::ShortFormat);
}

QTreeWidget* tableau(const QStringList& entetes, const QString& nom, QWidget* parent) {
  auto* arbre = new QTreeWidget(parent);
  arbre->setObjectName(nom);
  arbre->setHeaderLabels(entetes);
  arbre->setRootIsDecorated(false);
  arbre->setUniformRowHeights(true);
  arbre->setAllColumnsShowFocus(true);
  arbre->header()->setStretchLastSection(true);
  return arbre;
}

}  // namespace

MesParties::MesParties(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("MesParties"));
  setWindowTitle(QStringLiteral("Mes parties"));

  dossiers_ = new QLabel(this);
  dossiers_->setObjectName(QStringLiteral("Dossiers"));
  dossiers_->setWordWrap(true);
  dossiers_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  en_texte_brut(*dossiers_);
  au_demarrage_ = new QLabel(this);
  au_demarrage_->setObjectName(QStringLiteral("NouveauxCoups"));
  en_texte_brut(*au_demarrage_);
  au_demarrage_->hide();
  parties_ = tableau({QStringLiteral("Tour"), QStringLiteral("Blancs"), QStringLiteral("Noirs"),
                      QStringLiteral("Demi-coups"), QStringLiteral("Trait"), QStringLiteral("Dernier coup"),
                      QStringLiteral("État"), QStringLiteral("Date"), QStringLiteral("Fichier")},
                     QStringLiteral("Parties"), this);
  titre_ecartes_ = new QLabel(QStringLiteral("Fichiers écartés"), this);
  en_texte_brut(*titre_ecartes_);
  ecartes_ = tableau({QStringLiteral("Fichier"), QStringLiteral("Raison")}, QStringLiteral("Ecartes"), this);
  ecartes_->setSelectionMode(QAbstractItemView::NoSelection);

  auto* boutons = new QDialogButtonBox(this);
  ouvrir_ = boutons->addButton(QStringLiteral("Ouvrir"), QDialogButtonBox::AcceptRole);
  ouvrir_->setObjectName(QStringLiteral("Ouvrir"));
  ouvrir_->setEnabled(false);
  boutons->addButton(QStringLiteral("Fermer"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Fermer"));
  connect(boutons, &QDialogButtonBox::accepted, this, &MesParties::ouvrir);
  connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(parties_, &QTreeWidget::itemDoubleClicked, this, &MesParties::ouvrir);
  connect(parties_, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* courant) { ouvrir_->setEnabled(courant != nullptr); });

  auto* colonne = new QVBoxLayout(this);
  colonne->addWidget(dossiers_);
  colonne->addWidget(au_demarrage_);
  colonne->addWidget(parties_, 3);
  colonne->addWidget(titre_ecartes_);
  colonne->addWidget(ecartes_, 1);
  colonne->addWidget(boutons);
  resize(900, 480);
}

void MesParties::lister(const Inventaire& inventaire, const QStringList& dossiers,
                        const std::filesystem::path& dossier_jeu) {
  const std::optional<Repertoire> repertoire = repertoire_du_dossier(dossier_jeu);
  dossiers_->setText((inventaire.parties.empty() ? QStringLiteral("Aucune partie trouvée dans : ")
                                                 : QStringLiteral("Parties trouvées dans : ")) +
                     dossiers.join(QStringLiteral(", ")));
  if (const std::optional<int> n = nouveautes_.au_demarrage)
    au_demarrage_->setText(*n == 0 ? QStringLiteral("Aucun nouveau coup depuis le dernier démarrage.")
                           : *n == 1
                               ? QStringLiteral("1 partie a un nouveau coup depuis le dernier démarrage.")
                               : QStringLiteral("%1 parties ont un nouveau coup depuis le dernier démarrage.").arg(*n));
  au_demarrage_->setVisible(nouveautes_.au_demarrage.has_value());
  // A reading while the list is open keeps the game chosen when it is still there.
  const QString choisi =
      parties_->currentItem() ? parties_->currentItem()->data(fichier, Qt::UserRole).toString() : QString();
  parties_->clear();
  QTreeWidgetItem* garde = nullptr;
  for (const PartieTrouvee& partie : inventaire.parties) {
    const FichierPartie& recent = partie.plus_recent();
    auto* ligne = new QTreeWidgetItem(parties_);
    QString son_tour = texte(tour_et_reponse(partie, dossier_jeu, repertoire ? &*repertoire : nullptr));
    if (nouveautes_.nouvelle && nouveautes_.nouvelle(partie))
      son_tour.insert(QStringLiteral("à vous").size(), QStringLiteral(" (nouveau)"));
    ligne->setText(tour, son_tour);
    ligne->setText(blancs, texte(partie.noms[BLANC]));
    ligne->setText(noirs, texte(partie.noms[NOIR]));
    ligne->setText(demi_coups, QString::number(recent.nbcoups));
    ligne->setTextAlignment(demi_coups, Qt::AlignRight | Qt::AlignVCenter);
    ligne->setText(trait, recent.trait == BLANC ? QStringLiteral("Blancs") : QStringLiteral("Noirs"));
    ligne->setText(dernier, texte(dernier_coup(partie)));
    ligne->setText(etat, texte(texte_etat(partie)));
    ligne->setText(date, date_locale(recent.date));
    ligne->setText(fichier, texte_de(recent.chemin.filename()));
    ligne->setToolTip(fichier, bulle_brute(texte(recent.chemin)));
    ligne->setData(fichier, Qt::UserRole, texte(recent.chemin));
    if (!choisi.isEmpty() && choisi == texte(recent.chemin)) garde = ligne;
    if (partie.a_vous()) {
      QFont gras = ligne->font(tour);
      gras.setBold(true);
      for (int c = 0; c < nombre_de_colonnes; ++c) ligne->setFont(c, gras);
    }
  }
  for (int c = 0; c < nombre_de_colonnes - 1; ++c) parties_->resizeColumnToContents(c);
  if (QTreeWidgetItem* premiere = garde ? garde : parties_->topLevelItem(0)) parties_->setCurrentItem(premiere);
  ouvrir_->setEnabled(parties_->currentItem() != nullptr);

  ecartes_->clear();
  for (const FichierEcarte& ecarte : inventaire.ecartes) {
    auto* ligne = new QTreeWidgetItem(ecartes_, {texte(ecarte.chemin), texte(ecarte.raison)});
    ligne->setToolTip(1, bulle_brute(texte(ecarte.raison)));
  }
  ecartes_->resizeColumnToContents(0);
  titre_ecartes_->setVisible(!inventaire.ecartes.empty());
  ecartes_->setVisible(!inventaire.ecartes.empty());
}

void MesParties::ouvrir() {
  const QTreeWidgetItem* choisie = parties_->currentItem();
  if (!choisie) return;
  fichier_choisi_ = choisie->data(fichier, Qt::UserRole).toString();
  accept();
}

}  // namespace pionvert

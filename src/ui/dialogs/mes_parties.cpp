// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/mes_parties.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "games/reflexion.h"
#include "notebook/archive_pgn.h"
#include "notebook/cadence_carnet.h"
#include "notebook/reponse_prete.h"
#include "notebook/resultat_liste.h"
#include "ui/desktop/adresses.h"
#include "ui/dialogs/avertir.h"
#include "ui/dialogs/texte_brut.h"
#include "ui/menus/export_pgn.h"
#include "ui/texte_chemin.h"

namespace pionvert {

namespace {

enum Colonne {
  tour,
  blancs,
  noirs,
  demi_coups,
  trait,
  dernier,
  etat,
  jours_joueur,
  jours_adversaire,
  attente,
  restant,
  date,
  fichier,
  nombre_de_colonnes
};

QString texte(const std::string& octets) { return QString::fromStdString(octets); }
QString texte(const std::filesystem::path& chemin) { return QDir::toNativeSeparators(texte_de(chemin)); }

QString date_locale(qint64 millisecondes) {
  return QLocale(QLocale::French).toString(QDateTime::fromMSecsSinceEpoch(millisecondes), QLocale::ShortFormat);
}

// What a column sorts by (numbers, dates and the turn as numbers, names as words), and the
// inventory's own order between equals: the player's turn first, then the newest.
constexpr int CLE_DE_TRI = Qt::UserRole + 1;
constexpr int RANG = Qt::UserRole + 2;
constexpr int AVANCEMENT = Qt::UserRole + 3;  // of the game: its Avancement

enum Avancement { attend_le_joueur, attend_l_adversaire, terminee };

class LignePartie : public QTreeWidgetItem {
 public:
  using QTreeWidgetItem::QTreeWidgetItem;
  bool operator<(const QTreeWidgetItem& autre) const override {
    const int colonne = treeWidget() ? treeWidget()->sortColumn() : 0;
    const QVariant a = data(colonne, CLE_DE_TRI), b = autre.data(colonne, CLE_DE_TRI);
    int ordre = 0;
    if (a.isValid() && b.isValid())
      ordre = a.toLongLong() < b.toLongLong() ? -1 : (b.toLongLong() < a.toLongLong() ? 1 : 0);
    else
      ordre = text(colonne).localeAwareCompare(autre.text(colonne));
    if (ordre != 0) return ordre < 0;
    // Equals keep the inventory's order whichever way the column is sorted.
    const bool montant = !treeWidget() || treeWidget()->header()->sortIndicatorOrder() == Qt::AscendingOrder;
    return montant == (data(0, RANG).toInt() < autre.data(0, RANG).toInt());
  }
};

qint64 millisecondes(std::filesystem::file_time_type quand) {
  const auto depuis_1970 = std::chrono::file_clock::to_sys(quand).time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(depuis_1970).count();
}

// The filter's choices, in its order.
enum Filtre { toutes, en_cours, a_vous, finies };

bool montree(int avancement, int filtre) {
  switch (filtre) {
    case en_cours: return avancement != terminee;
    case a_vous: return avancement == attend_le_joueur;
    case finies: return avancement == terminee;
    default: return true;
  }
}

// The days each side used, the wait under way and, under a time limit, the days left; what is
// missing from the count in the tooltip.
void montrer_le_temps(QTreeWidgetItem& ligne, const PartieTrouvee& partie, TempsReflexion temps,
                      const std::optional<Cadence>& cadence, bool finie) {
  // A game ended by a noted result waits for nobody.
  if (finie) temps.en_cours = false;
  const Entier joueur = partie.camp_joueur;
  for (const auto& [colonne_, camp] : {std::pair{jours_joueur, joueur}, {jours_adversaire, adverse(joueur)}}) {
    ligne.setText(colonne_, texte(texte_jours(temps.jours[camp])));
    ligne.setData(colonne_, CLE_DE_TRI, temps.jours[camp]);
    ligne.setTextAlignment(colonne_, Qt::AlignRight | Qt::AlignVCenter);
  }
  ligne.setText(attente, texte(texte_attente(temps)));
  // The longest wait for the player first, then the longest for the opponent, finished games last.
  ligne.setData(attente, CLE_DE_TRI,
                !temps.en_cours ? 1'000'000 : (temps.au_trait == joueur ? -temps.attente : 100'000 - temps.attente));
  if (cadence) {
    const ParCote<PenduleCote> pendules = pendule(*cadence, temps);
    ligne.setText(restant,
                  QStringLiteral("vous %1, %2 %3")
                      .arg(texte(texte_pendule(pendules[joueur], *cadence)), texte(partie.noms[adverse(joueur)]),
                           texte(texte_pendule(pendules[adverse(joueur)], *cadence))));
    ligne.setToolTip(restant, bulle_brute(texte(texte_cadence(*cadence))));
    ligne.setData(restant, CLE_DE_TRI, pendules[joueur].restants);
  }
  if (const std::string incomplet = texte_incomplet(temps); !incomplet.empty()) {
    for (const int colonne_ : {jours_joueur, jours_adversaire})
      ligne.setToolTip(colonne_, bulle_brute(texte(incomplet)));
  }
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
  parties_ =
      tableau({QStringLiteral("Tour"), QStringLiteral("Blancs"), QStringLiteral("Noirs"), QStringLiteral("Demi-coups"),
               QStringLiteral("Trait"), QStringLiteral("Dernier coup"), QStringLiteral("État"), QStringLiteral("Vous"),
               QStringLiteral("Adversaire"), QStringLiteral("Attente"), QStringLiteral("Temps restant"),
               QStringLiteral("Date"), QStringLiteral("Fichier")},
              QStringLiteral("Parties"), this);
  parties_->setSortingEnabled(true);
  parties_->sortByColumn(tour, Qt::AscendingOrder);
  filtre_ = new QComboBox(this);
  filtre_->setObjectName(QStringLiteral("FiltreParties"));
  filtre_->addItems({QStringLiteral("Toutes les parties"), QStringLiteral("En cours"),
                     QStringLiteral("À vous de jouer"), QStringLiteral("Finies")});
  connect(filtre_, &QComboBox::currentIndexChanged, this, &MesParties::filtrer);
  titre_ecartes_ = new QLabel(QStringLiteral("Fichiers écartés"), this);
  en_texte_brut(*titre_ecartes_);
  ecartes_ = tableau({QStringLiteral("Fichier"), QStringLiteral("Raison")}, QStringLiteral("Ecartes"), this);
  ecartes_->setSelectionMode(QAbstractItemView::NoSelection);

  auto* boutons = new QDialogButtonBox(this);
  ouvrir_ = boutons->addButton(QStringLiteral("Ouvrir"), QDialogButtonBox::AcceptRole);
  ouvrir_->setObjectName(QStringLiteral("Ouvrir"));
  ouvrir_->setEnabled(false);
  boutons->addButton(QStringLiteral("Fermer"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Fermer"));
  QPushButton* exporter = boutons->addButton(QStringLiteral("Tout exporter en PGN…"), QDialogButtonBox::ActionRole);
  exporter->setObjectName(QStringLiteral("ToutExporter"));
  connect(exporter, &QPushButton::clicked, this, &MesParties::tout_exporter);
  cadence_ = boutons->addButton(QStringLiteral("Cadence…"), QDialogButtonBox::ActionRole);
  cadence_->setObjectName(QStringLiteral("Cadence"));
  connect(cadence_, &QPushButton::clicked, this, &MesParties::changer_la_cadence);
  adresse_ = boutons->addButton(QStringLiteral("Adresse…"), QDialogButtonBox::ActionRole);
  adresse_->setObjectName(QStringLiteral("Adresse"));
  connect(adresse_, &QPushButton::clicked, this, [this] {
    if (const PartieTrouvee* partie = partie_choisie())
      modifier_adresse(this, texte(partie->noms[adverse(partie->camp_joueur)]));
  });
  connect(boutons, &QDialogButtonBox::accepted, this, &MesParties::ouvrir);
  connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(parties_, &QTreeWidget::itemDoubleClicked, this, &MesParties::ouvrir);
  connect(parties_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* courant) {
    for (QPushButton* bouton : {ouvrir_, cadence_, adresse_}) bouton->setEnabled(courant != nullptr);
  });

  auto* colonne = new QVBoxLayout(this);
  auto* haut = new QHBoxLayout;
  haut->addWidget(dossiers_, 1);
  haut->addWidget(filtre_);
  colonne->addLayout(haut);
  colonne->addWidget(au_demarrage_);
  colonne->addWidget(parties_, 3);
  colonne->addWidget(titre_ecartes_);
  colonne->addWidget(ecartes_, 1);
  colonne->addWidget(boutons);
  resize(1000, 500);
}

void MesParties::lister(const Inventaire& inventaire, const QStringList& dossiers,
                        const std::filesystem::path& dossier_jeu) {
  const std::optional<Repertoire> repertoire = repertoire_du_dossier(dossier_jeu);
  const PremieresOuvertures ouvertures = charger_premieres_ouvertures(chemin_des_premieres_ouvertures());
  const auto maintenant = std::chrono::system_clock::now();
  dossiers_->setText((inventaire.parties.empty() ? QStringLiteral("Aucune partie trouvée dans : ")
                                                 : QStringLiteral("Parties trouvées dans : ")) +
                     dossiers.join(QStringLiteral(", ")));
  inventaire_ = inventaire;
  noms_des_dossiers_ = dossiers;
  dossier_jeu_ = dossier_jeu;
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
  // Rows are sorted once all are in.
  parties_->setSortingEnabled(false);
  int rang = 0;
  for (const PartieTrouvee& partie : inventaire.parties) {
    const FichierPartie& recent = partie.plus_recent();
    auto* ligne = new LignePartie(parties_);
    ligne->setData(0, RANG, rang++);
    const TextesListe textes = textes_de_la_liste(partie, dossier_jeu, repertoire ? &*repertoire : nullptr);
    ligne->setData(tour, CLE_DE_TRI, textes.a_vous ? 0 : 1);
    ligne->setData(0, AVANCEMENT, textes.a_vous ? attend_le_joueur : (textes.finie ? terminee : attend_l_adversaire));
    ligne->setData(demi_coups, CLE_DE_TRI, recent.nbcoups);
    ligne->setData(date, CLE_DE_TRI, millisecondes(recent.date));
    QString son_tour = texte(textes.tour);
    if (textes.a_vous && nouveautes_.nouvelle && nouveautes_.nouvelle(partie))
      son_tour.insert(QStringLiteral("à vous").size(), QStringLiteral(" (nouveau)"));
    ligne->setText(tour, son_tour);
    ligne->setText(blancs, texte(partie.noms[BLANC]));
    ligne->setText(noirs, texte(partie.noms[NOIR]));
    ligne->setText(demi_coups, QString::number(recent.nbcoups));
    ligne->setTextAlignment(demi_coups, Qt::AlignRight | Qt::AlignVCenter);
    ligne->setText(trait, recent.trait == BLANC ? QStringLiteral("Blancs") : QStringLiteral("Noirs"));
    ligne->setText(dernier, texte(dernier_coup(partie)));
    ligne->setText(etat, texte(textes.etat));
    montrer_le_temps(*ligne, partie, temps_de_reflexion(partie, ouvertures, maintenant), textes.cadence, textes.finie);
    ligne->setText(date, date_locale(millisecondes(recent.date)));
    ligne->setText(fichier, texte_de(recent.chemin.filename()));
    ligne->setToolTip(fichier, bulle_brute(texte(recent.chemin)));
    ligne->setData(fichier, Qt::UserRole, texte(recent.chemin));
    if (!choisi.isEmpty() && choisi == texte(recent.chemin)) garde = ligne;
    if (textes.a_vous) {
      QFont gras = ligne->font(tour);
      gras.setBold(true);
      for (int c = 0; c < nombre_de_colonnes; ++c) ligne->setFont(c, gras);
    }
  }
  parties_->setSortingEnabled(true);
  for (int c = 0; c < nombre_de_colonnes - 1; ++c) parties_->resizeColumnToContents(c);
  if (garde) parties_->setCurrentItem(garde);
  filtrer();

  ecartes_->clear();
  for (const FichierEcarte& ecarte : inventaire.ecartes) {
    auto* ligne = new QTreeWidgetItem(ecartes_, {texte(ecarte.chemin), texte(ecarte.raison)});
    ligne->setToolTip(1, bulle_brute(texte(ecarte.raison)));
  }
  ecartes_->resizeColumnToContents(0);
  titre_ecartes_->setVisible(!inventaire.ecartes.empty());
  ecartes_->setVisible(!inventaire.ecartes.empty());
}

void MesParties::filtrer() {
  QTreeWidgetItem* premiere = nullptr;
  for (int i = 0; i < parties_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* ligne = parties_->topLevelItem(i);
    ligne->setHidden(!montree(ligne->data(0, AVANCEMENT).toInt(), filtre_->currentIndex()));
    if (!premiere && !ligne->isHidden()) premiere = ligne;
  }
  if (!parties_->currentItem() || parties_->currentItem()->isHidden()) parties_->setCurrentItem(premiere);
  const bool choisie = parties_->currentItem() != nullptr && !parties_->currentItem()->isHidden();
  for (QPushButton* bouton : {ouvrir_, cadence_, adresse_}) bouton->setEnabled(choisie);
}

const PartieTrouvee* MesParties::partie_choisie() const {
  const QTreeWidgetItem* ligne = parties_->currentItem();
  if (!ligne || ligne->isHidden()) return nullptr;
  return &inventaire_.parties[static_cast<std::size_t>(ligne->data(0, RANG).toInt())];
}

void MesParties::changer_la_cadence() {
  const PartieTrouvee* partie = partie_choisie();
  if (!partie) return;
  QInputDialog saisie(this);
  saisie.setObjectName(QStringLiteral("SaisieCadence"));
  saisie.setWindowTitle(titre_brut(QStringLiteral("Cadence")));
  saisie.setLabelText(QStringLiteral("Cadence de la partie %1-%2 (10/50, 30+3 ou j/5 ; vide pour aucune) :")
                          .arg(texte(partie->noms[BLANC]), texte(partie->noms[NOIR])));
  const auto actuelle = cadence_de_la_partie(*partie, dossier_jeu_);
  saisie.setTextValue(actuelle ? texte(texte_cadence(*actuelle)) : QString());
  for (QLabel* etiquette : saisie.findChildren<QLabel*>()) en_texte_brut(*etiquette);
  if (saisie.exec() != QDialog::Accepted) return;
  std::optional<Cadence> cadence;
  if (const QString tapee = saisie.textValue().trimmed(); !tapee.isEmpty()) {
    auto lue = lire_cadence(tapee.toStdString());
    if (const auto* refus = std::get_if<std::string>(&lue)) {
      avertir(this, texte(*refus) + QStringLiteral(". La cadence n'est pas changée."));
      return;
    }
    cadence = std::get<Cadence>(lue);
  }
  if (const auto refus = enregistrer_cadence(*partie, dossier_jeu_, cadence)) {
    avertir(this, QStringLiteral("La cadence n'est pas enregistrée : ") + texte(*refus));
    return;
  }
  const Inventaire inventaire = inventaire_;
  lister(inventaire, noms_des_dossiers_, dossier_jeu_);
}

void MesParties::tout_exporter() {
  if (inventaire_.parties.empty()) {
    avertir(this, QStringLiteral("Aucune partie à exporter."));
    return;
  }
  const bool avec_carnet =
      !dossier_jeu_.empty() && confirmer(this,
                                         QStringLiteral("Les analyses des carnets (variantes, commentaires, signes) "
                                                        "peuvent accompagner les parties.\nLes joindre ?"),
                                         QStringLiteral("Avec les carnets"), QStringLiteral("Sans"));
  const ArchivePgn archive = archive_pgn(inventaire_, dossier_jeu_, avec_carnet);
  if (archive.parties == 0) {
    avertir(this, QStringLiteral("Aucune partie n'a pu être lue : rien n'est exporté."));
    return;
  }
  exporter_texte_pgn(this, QStringLiteral("Mes parties.pgn"), archive.texte);
  if (!archive.ecartees.empty()) {
    QStringList raisons;
    for (const PartieEcartee& ecartee : archive.ecartees)
      raisons << texte(ecartee.fichier.filename()) + QStringLiteral(" : ") + texte(ecartee.raison);
    avertir(this, QStringLiteral("Parties laissées de côté :\n") + raisons.join(u'\n'));
  }
}

void MesParties::ouvrir() {
  const QTreeWidgetItem* choisie = parties_->currentItem();
  if (!choisie) return;
  fichier_choisi_ = choisie->data(fichier, Qt::UserRole).toString();
  accept();
}

}  // namespace pionvert

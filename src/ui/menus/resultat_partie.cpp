// SPDX-License-Identifier: GPL-3.0-or-later
// How the game on screen ends when its file cannot say it: the draw offered (with the move
// committed or alone), accepted or claimed, the game resigned, or the end the player learned by
// mail. Each is asked first, kept in the game's notebook, and a finished game is only looked at.

#include <QAction>
#include <QMenu>
#include <array>

#include "history/nulle.h"
#include "notebook/import_carnet.h"
#include "notebook/resultat_liste.h"
#include "notebook/suivi.h"
#include "pgn/pgn_ecriture.h"
#include "ui/desktop/dossiers_des_parties.h"
#include "ui/dialogs/avertir.h"
#include "ui/dialogs/noter_resultat.h"
#include "ui/echiquier.h"
#include "ui/texte_chemin.h"

namespace pionvert {

namespace {

// The game's entry as read, without adding one.
const EntreeCarnet* entree_lue(const std::optional<Carnet>& carnet, const HistoriqueFichier& historique) {
  if (!carnet || !historique.historique) return nullptr;
  const auto rang = entree_de_la_partie(carnet->entrees, *historique.historique);
  return rang ? &carnet->entrees[*rang] : nullptr;
}

// The draw rule the player may claim after the last file's moves, nullopt when none holds.
std::optional<RaisonFin> nulle_a_reclamer(const HistoriqueFichier& historique) {
  if (!historique.historique) return std::nullopt;
  const Historique& h = *historique.historique;
  const ConditionsNulle nulle = conditions_nulle(h, h.demi_coups.size());
  if (nulle.partie_nulle()) return std::nullopt;
  if (nulle.triple_repetition) return RaisonFin::repetition;
  if (nulle.cinquante_coups) return RaisonFin::cinquante_coups;
  return std::nullopt;
}

}  // namespace

void Echiquier::construire_menu_resultat(QMenu& menu) {
  const std::pair<QString, QAction * ActionsResultat::*> entrees[] = {
      {QStringLiteral("Proposer la nulle"), &ActionsResultat::proposer},
      {QStringLiteral("Accepter la nulle"), &ActionsResultat::accepter},
      {QStringLiteral("Réclamer la nulle"), &ActionsResultat::reclamer},
      {QStringLiteral("Abandonner"), &ActionsResultat::abandonner},
      {QStringLiteral("Noter le résultat…"), &ActionsResultat::noter},
  };
  const std::array<void (Echiquier::*)(), 5> actions{&Echiquier::ProposerNulle_Click, &Echiquier::AccepterNulle_Click,
                                                     &Echiquier::ReclamerNulle_Click, &Echiquier::Abandonner_Click,
                                                     &Echiquier::NoterResultat_Click};
  for (std::size_t i = 0; i < actions.size(); ++i)
    actions_resultat_.*entrees[i].second = menu.addAction(entrees[i].first, this, actions[i]);
  activer_menu_resultat();
}

void Echiquier::lire_le_resultat() {
  resultat_.reset();
  const EntreeCarnet* entree = entree_lue(carnet_, historique_);
  // The rules' end (mate, stalemate, a draw they impose) is the file's own, told as such.
  if (entree == nullptr || resultat_pgn(*historique_.historique) != "*") return;
  resultat_ = resultat_note(*entree);
  if (!resultat_) return;
  // The side «Mes parties» gives the player: the newest file of a game he won may be his own.
  const DossiersDesParties dossiers = dossiers_des_parties(texte_de(fichier_.nomfic));
  camp_resultat_ = camp_du_fichier(dossiers.inventaire(), fichier_.nomfic).value_or(fichier_.trait);
  tour_ = Tour::finie;
}

Entier Echiquier::camp_du_joueur() const {
  if (tour_ == Tour::finie) return camp_resultat_;
  // Once saved, the file's side to move is the opponent.
  return tour_ == Tour::envoye ? adverse(fichier_.trait) : fichier_.trait;
}

std::vector<EtiquettePgn> Echiquier::etiquettes_pour_le_pgn() const {
  const EntreeCarnet* entree = entree_lue(carnet_, historique_);
  return entree == nullptr ? std::vector<EtiquettePgn>{} : etiquettes_importees(*entree);
}

void Echiquier::activer_menu_resultat() {
  if (actions_resultat_.noter == nullptr) return;
  const bool en_cours = partie_chargee() && tour_ != Tour::finie && tour_ != Tour::a_envoyer &&
                        historique_.historique && resultat_pgn(*historique_.historique) == "*";
  const EntreeCarnet* entree = entree_lue(carnet_, historique_);
  const bool offre = entree != nullptr && nulle_proposee(*entree, static_cast<std::size_t>(fichier_.nbcoups));
  actions_resultat_.proposer->setEnabled(en_cours && !offre);
  actions_resultat_.accepter->setEnabled(en_cours);
  actions_resultat_.reclamer->setEnabled(en_cours && nulle_a_reclamer(historique_));
  actions_resultat_.abandonner->setEnabled(en_cours);
  actions_resultat_.noter->setEnabled(en_cours);
}

bool Echiquier::finir_la_partie(const ResultatPartie& resultat, const QString& question, const QString& oui) {
  const QString enjeu = tour_ == Tour::joue ? QStringLiteral("Le coup validé ne sera pas envoyé.\n") : QString();
  if (!confirmer(this, enjeu + question, oui, QStringLiteral("Annuler")) || !carnet_utilisable()) return false;
  EntreeCarnet* entree = entree_du_carnet();
  if (entree == nullptr) return false;
  // Only the tags change: they are put back when the notebook cannot be written.
  const std::vector<EtiquettePgn> etiquettes = entree->etiquettes;
  const std::string marque = entree->resultat;
  noter_resultat(*entree, resultat);
  if (!enregistrer_le_carnet()) {
    entree->etiquettes = etiquettes;
    entree->resultat = marque;
    return false;
  }
  camp_resultat_ = camp_du_joueur();
  resultat_ = resultat;
  revenir_a_la_partie();
  const bool envoye = tour_ == Tour::envoye;
  tour_ = Tour::finie;
  if (envoye) {
    montrer_invite();
    return true;
  }
  // The game ended before the committed move, which goes.
  partie_ = partie_chargee_;
  afficher_partie_chargee();
  return true;
}

void Echiquier::ProposerNulle_Click() {
  const auto nbcoups = static_cast<std::size_t>(fichier_.nbcoups);
  const bool avec_le_coup = tour_ == Tour::joue;
  const std::size_t demi_coup = avec_le_coup ? nbcoups + 1 : demi_coup_de_l_offre(nbcoups, camp_du_joueur());
  const QString coup = avec_le_coup && demi_coup < partie_.coups.size()
                           ? QString::fromStdString(partie_.coups[demi_coup]).trimmed()
                           : QString();
  const QString question = coup.isEmpty() ? QStringLiteral("Proposer la nulle ?")
                                          : QStringLiteral("Proposer la nulle avec le coup %1 ?").arg(coup);
  if (!confirmer(this,
                 QStringLiteral("Une nulle proposée ne se reprend pas : elle tient jusqu'au prochain coup de "
                                "l'adversaire.\n") +
                     question,
                 QStringLiteral("Proposer"), QStringLiteral("Annuler")) ||
      !carnet_utilisable())
    return;
  EntreeCarnet* entree = entree_du_carnet();
  if (entree == nullptr) return;
  const std::vector<EtiquettePgn> etiquettes = entree->etiquettes;
  proposer_nulle(*entree, demi_coup);
  if (!enregistrer_le_carnet()) entree->etiquettes = etiquettes;
  montrer_invite();
}

void Echiquier::AccepterNulle_Click() {
  finir_la_partie({Issue::nulle, RaisonFin::accord, aujourd_hui()},
                  QStringLiteral("La partie finit nulle par accord.\nAccepter la nulle proposée par %1 ?")
                      .arg(QString::fromStdString(fichier_.noms[adverse(camp_du_joueur())])),
                  QStringLiteral("Accepter"));
}

void Echiquier::ReclamerNulle_Click() {
  const auto raison = nulle_a_reclamer(historique_);
  if (!raison) return;
  const ResultatPartie resultat{Issue::nulle, *raison, aujourd_hui()};
  finir_la_partie(resultat,
                  QString::fromStdString(texte_resultat(resultat, camp_du_joueur(), fichier_.noms)) +
                      QStringLiteral(".\nRéclamer la nulle ?"),
                  QStringLiteral("Réclamer"));
}

void Echiquier::Abandonner_Click() {
  const Entier camp = camp_du_joueur();
  finir_la_partie({camp == BLANC ? Issue::gain_noirs : Issue::gain_blancs, RaisonFin::abandon, aujourd_hui()},
                  QStringLiteral("La partie est perdue.\nAbandonner la partie contre %1 ?")
                      .arg(QString::fromStdString(fichier_.noms[adverse(camp)])),
                  QStringLiteral("Abandonner"));
}

void Echiquier::NoterResultat_Click() {
  if (!noter_resultat_) noter_resultat_ = new NoterResultat(this);
  const Entier camp = camp_du_joueur();
  auto resultat = noter_resultat_->demander(camp);
  if (!resultat) return;
  resultat->date = aujourd_hui();
  finir_la_partie(*resultat,
                  QString::fromStdString(texte_resultat(*resultat, camp, fichier_.noms)) +
                      QStringLiteral(".\nNoter ce résultat ? La partie est alors finie."),
                  QStringLiteral("Noter"));
}

}  // namespace pionvert

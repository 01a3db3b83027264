// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's save: the next game file written as the core plans it, and the question
// before a committed move is dropped unsent.

#include <QDate>
#include <QPushButton>

#include "gamefile/dossier.h"
#include "games/reflexion.h"
#include "games/sauvegarde.h"
#include "notebook/resultat.h"
#include "notebook/suivi.h"
#include "ui/desktop/courriel_du_coup.h"
#include "ui/desktop/dossiers_des_parties.h"
#include "ui/desktop/fichier_enregistre.h"
#include "ui/dialogs/accord_remplacement.h"
#include "ui/dialogs/avertir.h"
#include "ui/dialogs/fichier_non_conforme.h"
#include "ui/echiquier.h"
#include "ui/texte_chemin.h"

namespace pionvert {

namespace {

// The mail for the file just written: its move, the continuation the notebook proposes, today's
// date. A file that is not what its moves give has no history: the mail then names no move.
// «Temps de réflexion : vous 12 jours, Bob 9 jours», from the files of the game found in the
// folders of the file received; empty when the game is not found.
std::string temps_pour_courriel(const Partie& fichier, const QString& recu) {
  const Inventaire inventaire = dossiers_des_parties(recu).inventaire();
  const PartieTrouvee* partie = partie_du_fichier(inventaire, fichier);
  if (!partie) return {};
  const TempsReflexion temps = temps_de_reflexion(
      *partie, charger_premieres_ouvertures(chemin_des_premieres_ouvertures()), std::chrono::system_clock::now());
  return texte_temps_de_reflexion(temps, partie->noms[adverse(partie->camp_joueur)]);
}

Courriel courriel_envoye(const Partie& fichier, const HistoriqueFichier& historique,
                         const std::optional<Carnet>& carnet, const QString& chemin, const QString& recu) {
  Historique sans_coups;
  sans_coups.noms = fichier.noms;
  sans_coups.depart.position.trait = fichier.trait;
  sans_coups.depart.position.nbcoups = fichier.nbcoups;
  const Historique& coups = historique.historique ? *historique.historique : sans_coups;
  const QDate aujourd_hui = QDate::currentDate();
  ElementsCourriel elements;
  elements.date = std::chrono::year{aujourd_hui.year()} / aujourd_hui.month() / aujourd_hui.day();
  if (carnet && historique.historique)
    if (const auto entree = entree_de_la_partie(carnet->entrees, coups)) elements.entree = &carnet->entrees[*entree];
  // The player's offer, claim or resignation goes with his move: he has just moved, the
  // opponent is to play.
  if (elements.entree)
    if (auto annonce =
            texte_pour_courriel(*elements.entree, adverse(fichier.trait), static_cast<std::size_t>(fichier.nbcoups)))
      elements.annonces.push_back(std::move(*annonce));
  elements.temps_reflexion = temps_pour_courriel(fichier, recu);
  return preparer_courriel(coups, chemin, elements);
}

}  // namespace

void Echiquier::Envoyer_Click() {
  revenir_a_la_partie();
  // The damage of a file that is not what its moves give would go on into the next one.
  if (!historique_.historique && !ecrire_malgre_l_ecart(this)) return;
  // A new game taken with black goes out as loaded; otherwise the turn passes.
  const Sauvegarde genre = debut_ == CouleurPrise::noirs ? Sauvegarde::telle_quelle : Sauvegarde::coup_joue;
  PlanSauvegarde plan = planifier_sauvegarde(partie_, genre, dossier_par_defaut());
  // Another game's file, or another move of this game, is replaced only with the player's word.
  if (!remplacement_accepte(this, plan.constat)) return;
  const ResultatEnvoi envoi = sauvegarder(plan);
  if (!envoi.ok) {
    // The committed move stays and so does "Envoyer": the player can try again.
    avertir(this, QString::fromStdString(envoi.message));
    return;
  }
  fichier_ = std::move(plan.partie);
  historique_ = historique_du_fichier(fichier_);
  // The verdict was the sender's news for the opponent: the file now carries it.
  tour_ = Tour::envoye;
  verdict_.clear();
  fichier_envoye_ = texte_de(envoi.chemin.filename());
  montrer_invite();
  envoyer_->hide();
  reprendre_->hide();
  annoncer_fichier_enregistre(
      this, texte_de(envoi.chemin),
      courriel_envoye(fichier_, historique_, carnet_, texte_de(envoi.chemin), texte_de(partie_chargee_.nomfic)));
}

bool Echiquier::abandon_accepte(Abandon abandon) {
  if (tour_ != Tour::joue) return true;
  const auto coup = static_cast<std::size_t>(partie_.nbcoups + 1);
  const QString texte = coup < partie_.coups.size() ? QString::fromStdString(partie_.coups[coup]).trimmed() : QString();
  const bool quitter = abandon == Abandon::quitter;
  return confirmer(this,
                   QStringLiteral("Le coup %1 est validé mais n'a pas été envoyé.\n%2")
                       .arg(texte, quitter ? QStringLiteral("Quitter sans l'envoyer ?")
                                           : QStringLiteral("Ouvrir un autre fichier sans l'envoyer ?")),
                   quitter ? QStringLiteral("Quitter") : QStringLiteral("Ouvrir"), QStringLiteral("Annuler"));
}

}  // namespace pionvert

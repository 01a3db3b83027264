// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/questions_ouverture.h"

#include "gamefile/lecture.h"
#include "games/inventaire.h"

namespace pionvert {

FichierOuvert fichier_ouvert(const std::filesystem::path& chemin, Partie partie) {
  FichierOuvert fichier{chemin, std::move(partie), {}, std::nullopt};
  fichier.historique = historique_du_fichier(fichier.partie);
  return fichier;
}

QuestionsOuverture questions_ouverture(Partie partie, const std::filesystem::path& chemin,
                                       const std::filesystem::path& dossier_jeu,
                                       const std::vector<std::filesystem::path>& autres) {
  const Inventaire inventaire = inventaire_parties(dossier_jeu, autres);
  QuestionsOuverture questions;
  questions.demande = fichier_ouvert(chemin, std::move(partie));
  questions.demande.deja_repondu = reponse_deja_ecrite(inventaire, questions.demande.partie);
  const auto plus_recent = fichier_plus_recent(inventaire, questions.demande.partie);
  if (!plus_recent || plus_recent == questions.demande.deja_repondu) return questions;
  PlusRecent& offert = questions.plus_recent.emplace();
  offert.chemin = *plus_recent;
  Partie lue;
  if (const auto erreur = lecture_fic_entree(*plus_recent, lue)) {
    offert.refus = erreur->message;
    return questions;
  }
  offert.fichier = fichier_ouvert(*plus_recent, std::move(lue));
  return questions;
}

}  // namespace pionvert

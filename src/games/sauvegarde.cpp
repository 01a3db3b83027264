// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/sauvegarde.h"

#include <utility>

#include "games/dossier_partie.h"
#include "rules/trait.h"

namespace pionvert {

PlanSauvegarde planifier_sauvegarde(Partie partie, Sauvegarde genre, const std::filesystem::path& dossier_jeu) {
  PlanSauvegarde plan;
  plan.partie = std::move(partie);
  if (genre == Sauvegarde::coup_joue) passer_trait(plan.partie);
  plan.dossier = dossier_pour_enregistrer(plan.partie, dossier_jeu);
  plan.texte = texte_fichier(plan.partie);
  plan.constat = remplacement_enregistrer(plan.partie, plan.dossier, plan.texte.octets);
  return plan;
}

ResultatEnvoi sauvegarder(PlanSauvegarde& plan) { return enregistrer(plan.partie, plan.dossier, plan.texte); }

}  // namespace pionvert

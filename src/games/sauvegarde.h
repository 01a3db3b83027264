// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a save of the game writes, where, and what it would replace: one answer for the window and
// the tool, asked before the save and then carried out as it stands.

#include <filesystem>

#include "gamefile/ecriture.h"
#include "gamefile/remplacement.h"
#include "record/partie.h"

namespace pionvert {

enum class Sauvegarde {
  telle_quelle,  // the record as it stands: a new game taken with black, an imported game
  coup_joue,     // a committed half-move: the turn passes for the file (count + 1, board turned)
};

struct PlanSauvegarde {
  std::filesystem::path dossier;  // where the file goes (dossier_pour_enregistrer)
  Partie partie;                  // the record to write, the turn passed for coup_joue
  ConstatRemplacement constat;    // what the file of that name holds now; constat.chemin the path
  TexteFichier texte;             // what the save writes, made once for constat and the save

  const std::filesystem::path& chemin() const { return constat.chemin; }
};

// What saving partie (as genre says) from the game folder dossier_jeu would write and replace.
// Only reads; partie.nomfic is the file loaded, which the folder is chosen from. Taken by value:
// a caller done with its record moves it into the plan rather than copy a line per half-move.
PlanSauvegarde planifier_sauvegarde(Partie partie, Sauvegarde genre, const std::filesystem::path& dossier_jeu);

// Writes plan.partie into plan.dossier (enregistrer). On success plan.partie is the record as its
// file holds it (lines and nomfic set); on failure it and every file are unchanged.
ResultatEnvoi sauvegarder(PlanSauvegarde& plan);

}  // namespace pionvert

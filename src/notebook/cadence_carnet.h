// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game's time limit, kept in its notebook entry as the PGN TimeControl tag (cadence.h gives
// its form), so that nothing of it goes into a game file.

#include <filesystem>
#include <optional>
#include <string>

#include "games/cadence.h"
#include "games/inventaire.h"
#include "notebook/lecture_carnet.h"

namespace pionvert {

// The entry's TimeControl as a cadence; nullopt without one, or for a limit not in days.
std::optional<Cadence> cadence_de_l_entree(const EntreeCarnet& entree);

// Sets the entry's TimeControl to cadence, or removes it for nullopt.
void poser_cadence(EntreeCarnet& entree, const std::optional<Cadence>& cadence);

// The time limit of partie from its notebook in dossier_jeu (the entry of its newest file's
// game); nullopt without one, or when the file or the notebook cannot be read.
std::optional<Cadence> cadence_de_la_partie(const PartieTrouvee& partie, const std::filesystem::path& dossier_jeu);

// Sets partie's time limit in its notebook in dossier_jeu (its entry made when it has none) and
// writes the notebook; the French reason when the file or the notebook cannot be read or the
// notebook cannot be written, nothing written then.
std::optional<std::string> enregistrer_cadence(const PartieTrouvee& partie, const std::filesystem::path& dossier_jeu,
                                               const std::optional<Cadence>& cadence);

}  // namespace pionvert

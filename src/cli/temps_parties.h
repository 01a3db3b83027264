// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// parties --temps: the reflection time of each game found, and what its time limit leaves.

#include <filesystem>

#include "games/inventaire.h"

namespace pionvert::cli {

// One line a game, fields separated by tabs, under a header line: turn, names, each side's days,
// the current wait, the time limit and the days each side has left, each side's average days
// per move, what the count misses, the newest file. First openings come from the program's data
// folder; "now" is the clock's.
void ecrire_temps_des_parties(const Inventaire& inventaire, const std::filesystem::path& dossier_jeu);

}  // namespace pionvert::cli

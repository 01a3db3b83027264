// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Counting the positions a game tree reaches, to check the rules against published counts.

#include <cstdint>

#include "record/position.h"

namespace pionvert {

// How the last half-move is counted: from the generator's destinations, or each one played on
// the board and taken back (what a search that visits every leaf pays).
enum class Feuilles { comptees, jouees };

// The number of positions profondeur half-moves ahead of the side to move (a promotion counts
// once per piece), through etoile, the commit's board change and the turn passed as passer_trait passes it. The
// position is as on entry afterwards.
std::uint64_t perft(Position& position, int profondeur, Feuilles feuilles = Feuilles::comptees);

}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game's entry in its notebook, and the entry kept in step with the game as it goes on.

#include <cstddef>
#include <optional>
#include <vector>

#include "history/rejeu.h"
#include "notebook/lecture_carnet.h"

namespace pionvert {

// The half-moves of the game, each in the view of the side that played it, as the tree holds them.
std::vector<Coup> coups_de_la_partie(const Historique& historique);

// How many half-moves of the entry's main line are moves played in its game: its PlyCount tag,
// else the whole main line.
std::size_t coups_joues(const EntreeCarnet& entree);

// The game's entry among entrees: one whose main line agrees with the game's moves (one is the
// start of the other), its played moves only (coups_joues): past them it is analysis. Of
// several, the one whose played moves the game continues furthest, then the one that agrees
// longest, then the first. nullopt when none agrees.
std::optional<std::size_t> entree_de_la_partie(const std::vector<EntreeCarnet>& entrees, const Historique& historique);

// The entry's main line made the game's moves: each added where missing (a move already analysed
// is kept with its comments and what follows it) and promoted, the variations the game left
// behind kept as variations. Tags: the Seven Tag Roster's White, Black and Result from the game
// (the others as they are, the PGN export's when missing), PlyCount its half-moves; the Seven
// Tag Roster first, in its order. Returns the node of the
// game's position, the place where a prepared answer hangs.
Noeud& suivre_la_partie(EntreeCarnet& entree, const Historique& historique);

// The game's entry in entrees made to follow it, a new one appended when none agrees.
EntreeCarnet& entree_suivie(std::vector<EntreeCarnet>& entrees, const Historique& historique);

}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The notebook as PGN text, written as the game's PGN export is: its tags, then the moves with
// variations in "(...)", comments in "{...}" and NAGs as "$n", in lines of at most 79 columns.

#include <string>
#include <vector>

#include "notebook/lecture_carnet.h"

namespace pionvert {

// The movetext alone, lines ended by LF: the root's comment, the moves with their NAGs, comments
// and variations, then resultat ("*" when empty). A move number before every white move, and
// before a black move that follows a comment or a variation ("12...").
std::string texte_des_coups(const Arbre& arbre, const std::string& resultat);

// One game: its tags in their order, an empty line, its movetext, an empty line. lire_carnet
// reads it back into the same tree.
std::string texte_entree(const EntreeCarnet& entree);

// Every game, one after the other: the notebook file's bytes.
std::string texte_carnet(const std::vector<EntreeCarnet>& entrees);

}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line of moves typed by the player, as `pionvert-cli carnet FICHIER --ajouter "LIGNE"` gives it.

#include <string>
#include <string_view>
#include <variant>

#include "notebook/arbre.h"

namespace pionvert {

// Adds the moves of ligne, SAN in English or French letters separated by blanks, move numbers
// allowed ("12.", "12...", "12…", or glued: "12.Fg5"), as one line from depuis. The whole line is
// read first: a move unreadable, illegal or ambiguous refuses it, with the reason lire_san gives
// (it names the move), and nothing is added. Moves already in the tree are followed, not doubled.
// Returns the node of the line's last move (depuis for an empty line).
std::variant<Noeud*, std::string> ajouter_ligne(Arbre& arbre, Noeud& depuis, std::string_view ligne);

}  // namespace pionvert

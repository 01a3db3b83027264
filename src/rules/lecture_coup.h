// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a move typed by a player, in the program's notation, in UCI or in SAN.

#include <optional>
#include <string>
#include <string_view>

#include "record/partie.h"
#include "rules/coups.h"

namespace pionvert {

// The legal move of the side to move that texte names: "e2-e4" (the pawn's leading blank
// allowed), "Cg1-f3", "Fc4xf7", "0-0", "0-0-0", "De7-e8" for a promotion, a verdict suffix
// "+" or "#" tolerated; or UCI "e2e4", "e1g1", "e7e8q"; or SAN in English or French letters, as
// lire_san reads it ("e4", "Nf3", "Cf3", "Bxf7+", "Fxf7+", "O-O", "e8=Q", "e8=D"). Squares are
// named as on a real board whichever side is to move. The text is matched against the moves
// coups_legaux and etoile give. nullopt, with a French message in erreur, when the text is
// unreadable, names no legal move, or is a SAN that could mean several (the message lists them).
std::optional<Coup> lire_coup(Partie& partie, std::string_view texte, std::string& erreur);

}  // namespace pionvert

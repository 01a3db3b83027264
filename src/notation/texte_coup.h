// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of a legal move as the command-line tool shows and reads them.

#include <string>

#include "record/partie.h"

namespace pionvert {

// The program's notation without the pawn's leading blank and without suffix: "e2-e4",
// "Cg1-f3", "Fc4xf7", "0-0", "0-0-0", a promotion with the chosen piece's letter ("De7-e8").
// coup is a legal move of the side to move of partie.
std::string texte_programme(const Partie& partie, const Coup& coup);

// The UCI form: "e2e4", castling as the king's move ("e1g1"), a promotion with its lower-case
// piece ("e7e8q").
std::string texte_uci(const Partie& partie, const Coup& coup);

}  // namespace pionvert

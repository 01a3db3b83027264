#pragma once
// The text of one half-move: French piece letter, departure, separator, arrival ("Cg1-f3",
// " e4xd5"), or "0-0" / "0-0-0"; the commit appends the verdict suffix.

#include <string>

#include "game/partie.h"

namespace pionvert {

// Letter of a piece magnitude: R D T F C, a blank for the pawn, "" otherwise.
std::string lettre_piece(Entier piece);
// "x" when bol is -1, "-" otherwise.
std::string sep(Entier bol);
// Writes coups[nbcoups + 1] from the piece still on case_depart, both squares, prise_faite and
// the castling flags.
void ecrire_coup(Partie& partie);

}  // namespace pionvert

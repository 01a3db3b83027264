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
enum class RoqueJoue { aucun, petit, grand };

// What the text of a committed half-move says, squares in the view of trait.
struct CoupEcrit {
  Entier piece = 0;  // the piece that moves, the promoted one for a promotion
  Entier depart = 0;
  Entier arrivee = 0;
  bool prise = false;  // en passant included
  RoqueJoue roque = RoqueJoue::aucun;
};

// The text of the half-move, without its verdict suffix: " e2-e4", "Cg1-f3", "0-0".
std::string texte_ecrit(const CoupEcrit& coup, Entier trait);

// Writes coups[nbcoups + 1] with that text.
void ecrire_coup(Partie& partie, const CoupEcrit& coup);

}  // namespace pionvert

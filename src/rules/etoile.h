#pragma once
// The one move generator: the legal destinations of one piece of the side to move.

#include "game/partie.h"

namespace pionvert {

// Clears every target flag.
void effacer_cibles_possible(Partie& partie);

// Sets cible_possible to -1 on every legal destination of the piece of magnitude |z| (side
// trait) standing on pos, 0 elsewhere. case_depart and case_arrivee are set before every
// legality test. The board is unchanged on return.
void etoile(Partie& partie, Entier z, Entier pos);

}  // namespace pionvert

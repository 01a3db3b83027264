#pragma once
// Attack tests on a tentative move case_depart -> case_arrivee. Both leave the board exactly
// as they found it and answer -1 (attacked) or 0.

#include "game/partie.h"

namespace pionvert {

// After the tentative move, would a piece of side cl attack the king of side -cl?
// With cl = -trait: does the move leave the mover's own king attacked? With cl = trait: does it
// give check?
Entier test_echec(Partie& partie, Entier cl);

// For a move of the king of trait: would the king stand attacked on case_arrivee?
Entier test_roi(Partie& partie);

}  // namespace pionvert

#pragma once
// The position every game starts from, as a new-game template holds it.

#include "game/partie.h"

namespace pionvert {

// White to move at the bottom, every castling right, no en passant square, no half-move.
Partie position_initiale();

}  // namespace pionvert

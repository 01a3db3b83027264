#pragma once
// Whether the side that moves next has any legal move.

#include "record/position.h"

namespace pionvert {

// Called after a move is on the board, trait still the side that has just moved, etat the
// other side's check state. -1 when the other side has no legal move, 0 otherwise. The position
// is as on entry.
Entier test_du_mat(Position& position);

}  // namespace pionvert

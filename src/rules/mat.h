#pragma once
// Whether the side that moves next has any legal move.

#include "game/partie.h"

namespace pionvert {

// Called after a move is on the board, trait still the side that has just moved, etat the
// other side's check state. -1 when the other side has no legal move, 0 otherwise. plateau and
// trait are as on entry; case_depart and case_arrivee are left changed.
Entier test_du_mat(Partie& partie);

}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Attack tests on a tentative move coup.depart -> coup.arrivee. Both leave the board exactly as
// they found it and answer -1 (attacked) or 0.

#include "record/position.h"

namespace pionvert {

// After the tentative move, would a piece of side cl attack the king of side -cl?
// With cl = -trait: does the move leave the mover's own king attacked? With cl = trait: does it
// give check?
Entier test_echec(Position& position, const Coup& coup, Entier cl);

// For a move of the king of trait: would the king stand attacked on coup.arrivee?
Entier test_roi(Position& position, const Coup& coup);

}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Handing the turn to the other side.

#include "record/position.h"

namespace pionvert {

// The other side to move, the board turned 180 degrees into its view; nothing else changes.
void changer_de_camp(Position& position);

// The committed half-move becomes recorded (nbcoups + 1), the other side is to move and the
// board is turned 180 degrees into its view. En passant squares are already in that view.
void passer_trait(Position& position);

}  // namespace pionvert

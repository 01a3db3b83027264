// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// All legal moves of the side to move, through the one generator.

#include <vector>

#include "record/position.h"

namespace pionvert {

// Every legal move, promotions as four moves (queen, rook, bishop, knight), in square order of
// the departure.
std::vector<Coup> coups_legaux(const Position& position);

}  // namespace pionvert

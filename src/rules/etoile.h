// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one move generator: the legal destinations of one piece of the side to move.

#include "record/position.h"

namespace pionvert {

// Every legal destination of the piece of magnitude |z| (side trait) standing on pos.
MasqueCases etoile(const Position& position, Entier z, Entier pos);

}  // namespace pionvert

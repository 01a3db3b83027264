#pragma once
// Counting the positions a game tree reaches, to check the rules against published counts.

#include <cstdint>

#include "record/position.h"

namespace pionvert {

// The number of positions profondeur half-moves ahead of the side to move (a promotion counts
// once per piece), through etoile, the commit's board change and passer_trait. The position is
// as on entry afterwards.
std::uint64_t perft(Position& position, int profondeur);

}  // namespace pionvert

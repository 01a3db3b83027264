#pragma once
// Counting the positions a game tree reaches, to check the rules against published counts.

#include <cstdint>

#include "game/partie.h"

namespace pionvert {

// The number of positions profondeur half-moves ahead of the side to move (a promotion counts
// once per piece), through etoile, the commit's board change and passer_trait. The record is as
// on entry afterwards but for case_depart and case_arrivee.
std::uint64_t perft(Partie& partie, int profondeur);

}  // namespace pionvert

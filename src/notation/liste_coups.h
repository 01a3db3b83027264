// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The move list: one full move per line, white's half-move right-aligned in 8 characters,
// " / ", black's in 7.

#include <string>
#include <vector>

#include "record/partie.h"

namespace pionvert {

// Lines for coups[1..nbcoups + mj]; mj is 1 while a committed move is pending.
std::vector<std::string> majtotcoups(const Partie& partie, Entier mj);

}  // namespace pionvert

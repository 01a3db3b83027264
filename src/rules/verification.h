#pragma once
// The check state a loaded position must agree with.

#include <optional>
#include <string>

#include "game/partie.h"

namespace pionvert {

// Refuses a position whose side to move is in check while etat says 0 or 3, is not in check
// while etat says 1 or 2, or whose side not to move is in check (French message naming line 3).
// Otherwise sets etat to the true verdict (1 may become 2 when no legal move is left, 0 may
// become 3).
std::optional<std::string> accorder_etat(Partie& partie);

}  // namespace pionvert

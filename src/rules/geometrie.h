#pragma once
// Square numbering and whole-board copies. A square is column + 8 * row, row 0 at the top of
// the board as the side to move sees it; the same square is 63 - i in the other side's view.

#include "game/partie.h"

namespace pionvert {

// Row of n, with floor semantics: zj(-1) = -1.
constexpr Entier zj(Entier n) { return static_cast<Entier>(n >= 0 ? n / 8 : -((7 - n) / 8)); }
// Column of n, with floor semantics for any input: zi(-1) = 7.
constexpr Entier zi(Entier n) { return static_cast<Entier>(n - 8 * zj(n)); }
// Square of column x, row y; no range check, callers test the bounds first.
constexpr Entier position(Entier x, Entier y) { return static_cast<Entier>(x + 8 * y); }
// The same square seen from the other side.
constexpr Entier case_tournee(Entier i) { return static_cast<Entier>(63 - i); }
constexpr bool sur_plateau(int x, int y) { return x >= 0 && x <= 7 && y >= 0 && y <= 7; }

// plateau_copie <- plateau.
void copie_plateau(Partie& partie);
// plateau <- plateau_copie.
void recup_plateau(Partie& partie);
// plateau <- plateau_copie turned 180 degrees; plateau_copie is left as it is.
void transpose_plateau(Partie& partie);

}  // namespace pionvert

#pragma once
// Whole-board copies: the position as loaded is kept in plateau_copie.

#include "game/partie.h"

namespace pionvert {

// plateau_copie <- plateau.
void copie_plateau(Partie& partie);
// plateau <- plateau_copie.
void recup_plateau(Partie& partie);
// plateau <- plateau_copie turned 180 degrees; plateau_copie is left as it is.
void transpose_plateau(Partie& partie);

}  // namespace pionvert

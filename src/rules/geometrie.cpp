#include "rules/geometrie.h"

namespace pionvert {

void copie_plateau(Partie& partie) { partie.plateau_copie = partie.plateau; }

void recup_plateau(Partie& partie) { partie.plateau = partie.plateau_copie; }

void transpose_plateau(Partie& partie) {
  for (Entier i = 0; i < 64; ++i) partie.plateau[i] = partie.plateau_copie[case_tournee(i)];
}

}  // namespace pionvert

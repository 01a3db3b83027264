#include "rules/geometrie.h"

namespace pionvert {

void copie_plateau(Partie& partie) { partie.plateau_copie = partie.plateau; }

void recup_plateau(Partie& partie) { partie.plateau = partie.plateau_copie; }

void transpose_plateau(Partie& partie) {
  partie.plateau = partie.plateau_copie;
  demi_tour(partie.plateau);
}

}  // namespace pionvert

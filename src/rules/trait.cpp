#include "rules/trait.h"

#include <algorithm>

namespace pionvert {

void passer_trait(Partie& partie) {
  ++partie.nbcoups;
  partie.trait = static_cast<Entier>(-partie.trait);
  std::reverse(partie.plateau.begin(), partie.plateau.end());
}

}  // namespace pionvert

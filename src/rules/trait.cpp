#include "rules/trait.h"

namespace pionvert {

void changer_de_camp(Partie& partie) {
  partie.trait = adverse(partie.trait);
  demi_tour(partie.plateau);
}

void passer_trait(Partie& partie) {
  ++partie.nbcoups;
  changer_de_camp(partie);
}

}  // namespace pionvert

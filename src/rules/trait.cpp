// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/trait.h"

namespace pionvert {

void changer_de_camp(Position& position) {
  position.trait = adverse(position.trait);
  demi_tour(position.plateau);
}

void passer_trait(Position& position) {
  ++position.nbcoups;
  changer_de_camp(position);
}

}  // namespace pionvert

#pragma once
// All legal moves of the side to move, through the one generator.

#include <vector>

#include "game/partie.h"

namespace pionvert {

struct Coup {
  Entier depart = 0;
  Entier arrivee = 0;
  Entier promue = 0;  // DAME..CAVALIER for a promotion, 0 otherwise
  bool operator==(const Coup&) const = default;
};

// Every legal move, promotions as four moves (queen, rook, bishop, knight), in square order of
// the departure. case_depart and case_arrivee are left changed.
std::vector<Coup> coups_legaux(Partie& partie);

}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A trial move on the shared board, undone when the guard leaves scope, whatever the way out.

#include <array>

#include "record/partie.h"

namespace pionvert::regles {

inline constexpr Entier SANS_CASE = -1;

class CoupProvisoire {
 public:
  // Moves the piece depart -> arrivee (whatever stood there is taken) and empties retiree, the
  // pawn taken en passant, when one is given.
  CoupProvisoire(Plateau& plateau, Entier depart, Entier arrivee, Entier retiree = SANS_CASE)
      : plateau_(plateau),
        depart_(depart),
        arrivee_(arrivee),
        retiree_(retiree),
        piece_depart_(plateau[depart]),
        piece_arrivee_(plateau[arrivee]),
        piece_retiree_(retiree == SANS_CASE ? Entier{0} : plateau[retiree]) {
    if (retiree_ != SANS_CASE) plateau_[retiree_] = 0;
    plateau_[arrivee_] = piece_depart_;
    plateau_[depart_] = 0;
  }
  ~CoupProvisoire() {
    plateau_[depart_] = piece_depart_;
    plateau_[arrivee_] = piece_arrivee_;
    if (retiree_ != SANS_CASE) plateau_[retiree_] = piece_retiree_;
  }
  CoupProvisoire(const CoupProvisoire&) = delete;
  CoupProvisoire& operator=(const CoupProvisoire&) = delete;

 private:
  Plateau& plateau_;
  Entier depart_, arrivee_, retiree_;
  Entier piece_depart_, piece_arrivee_, piece_retiree_;
};

}  // namespace pionvert::regles

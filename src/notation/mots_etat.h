// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of a check state (ETAT_NORMAL..ETAT_PAT), one set for each place that shows it.

#include <array>
#include <cstddef>
#include <string_view>

#include "record/partie.h"

namespace pionvert {

// The four words of one set, indexed by the state; a state outside 0..3 takes the normal one.
using MotsEtat = std::array<std::string_view, 4>;

// The label after a commit.
inline constexpr MotsEtat MOTS_VERDICT{"", "Echec au Roi", "Echec et Mat!", "Pat!"};
// The label of a loaded game.
inline constexpr MotsEtat MOTS_CHARGE{"", "Echec au roi!", "Echec et mat!", "Pat!"};
// Inside a sentence, as a comparison with the file names it.
inline constexpr MotsEtat MOTS_PHRASE{"pas d'échec", "échec", "échec et mat", "pat"};
// A game in a list, or the end a move follows.
inline constexpr MotsEtat MOTS_COURTS{"en cours", "échec", "mat", "pat"};

constexpr std::string_view mot_etat(const MotsEtat& mots, Entier etat) {
  return mots[etat >= ETAT_NORMAL && etat <= ETAT_PAT ? static_cast<std::size_t>(etat) : 0];
}

}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check state of a position, and whether a claimed one agrees with it.

#include <optional>

#include "record/position.h"

namespace pionvert {

// Why a claimed check state was refused.
enum class DesaccordEtat {
  hors_bornes,           // etat is not 0..3
  adversaire_en_echec,   // the side not to move stands in check: no move can have led here
  echec_non_annonce,     // the side to move is in check while etat says 0 or 3
  echec_annonce_a_tort,  // the side to move is not in check while etat says 1 or 2
};

// Sets etat to the position's true check state (0, 1, 2 or 3). False, etat unchanged, when the
// side not to move stands in check (by any piece, its king's neighbour included).
bool etablir_etat(Position& position);

// Refuses a claimed etat that the position contradicts; otherwise sets etat to the true verdict
// (1 may become 2 when no legal move is left, 0 may become 3). Only etat changes.
std::optional<DesaccordEtat> accorder_etat(Position& position);

}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the board shows of the game's history, from the player's side: the squares of a half-move,
// the king in check of a position, the prompt while a past position is shown.

#include <QString>
#include <optional>
#include <utility>

#include "history/rejeu.h"

namespace pionvert {

using CasesCoup = std::pair<Entier, Entier>;  // departure and arrival

// The squares of half-move k (1..demi_coups.size()) in the view of side camp; the king's for
// castling. nullopt for k = 0, the start.
std::optional<CasesCoup> cases_du_demi_coup(const Historique& historique, std::size_t k, Entier camp);

// The square of the king in check or mated in position, in the view of side camp; -1 when none.
Entier roi_en_echec_vu_par(const PositionJouee& position, Entier camp);

// «Position après 12…Cf6 — Fin pour revenir», or «Position de départ — Fin pour revenir» for k = 0.
QString texte_position(const Historique& historique, std::size_t k);

}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An engine's line as the analysis board shows it: «+0,45  (prof. 24)  24.Fg5 h6 25.Fh4 …», the
// score in White's view, a mate as «Mat en 3», the moves in French letters.

#include <QString>

#include "engine/ligne_analyse.h"

namespace pionvert {

// The moves shown before the line is cut with « …».
inline constexpr std::size_t COUPS_MONTRES = 12;

// «+0,45», «≥ +0,45» for a bound, «Mat en 3», «Mat en 2 pour les Noirs».
QString texte_score_moteur(const Score& score);
// The row: score, depth and the first COUPS_MONTRES moves; with tout, every move.
QString texte_ligne_moteur(const Position& position, const LigneAnalyse& ligne, bool tout = false);

}  // namespace pionvert

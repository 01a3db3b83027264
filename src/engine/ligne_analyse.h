// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An engine's line made ours: its PV kept as far as our rules find it legal, written in SAN, its
// score turned into White's view.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/uci.h"
#include "record/partie.h"

namespace pionvert {

struct LigneAnalyse {
  int rang = 1;        // multipv, 1 for the best
  int profondeur = 0;  // depth
  Score score;         // in White's view: positive is good for White, a mate for White too
  std::vector<Coup> coups;
  std::vector<std::string> san_anglais, san_francais;  // with their check suffixes
};

// The score of the side to move trait in White's view.
Score score_des_blancs(const Score& score, Entier trait);

// "+0.45", "-1.20", "#3", "#-2" (mate against White); "," for the decimal separator in French.
std::string texte_score(const Score& score, char separateur = '.');

// The line an info gives from position, when it holds a depth, a score and at least one legal
// PV move; nullopt otherwise. The PV stops at its first move that is not legal there.
std::optional<LigneAnalyse> ligne_analyse(const Position& position, const InfoUci& info);

// The SAN moves with their numbers, "24.Bg5 h6 25.Bh4" (or "24...h6 25.Bh4" when Black starts),
// the first move numbered nbcoups / 2 + 1 of position; points after a black move's number.
std::string texte_ligne(const Position& position, const std::vector<std::string>& san, std::string_view points = "...");

}  // namespace pionvert

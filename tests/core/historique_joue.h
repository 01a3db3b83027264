// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Games played in memory and replayed into their history, as the draw rules and the PGN export
// read them.

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "history/rejeu.h"
#include "partie_jouee.h"

namespace pionvert::essai {

// The history of the moves (SAN, English letters) played from the initial position.
inline Historique historique_de(const std::vector<std::string>& coups, const std::string& blancs = "Alice",
                                const std::string& noirs = "Bruno") {
  Partie partie = partie_jouee(coups);
  partie.noms[BLANC] = blancs;
  partie.noms[NOIR] = noirs;
  auto rejeu = rejouer(partie);
  EXPECT_TRUE(std::holds_alternative<Historique>(rejeu));
  return std::get<Historique>(std::move(rejeu));
}

// The moves of motif, n times over.
inline std::vector<std::string> fois(int n, const std::vector<std::string>& motif) {
  std::vector<std::string> coups;
  for (int i = 0; i < n; ++i) coups.insert(coups.end(), motif.begin(), motif.end());
  return coups;
}

}  // namespace pionvert::essai

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/perft.h"

#include <gtest/gtest.h>

#include "donnees_perft.h"
#include "gamefile/lecture.h"

namespace pionvert {
namespace {

using essai::PositionPerft;

void verifier(const PositionPerft& position, std::size_t profondeurs) {
  Partie partie;
  const auto refus = lire_partie(position.fichier, partie);
  ASSERT_FALSE(refus) << position.nom << " : " << refus->message;
  const Partie avant = partie;
  for (std::size_t p = 1; p <= profondeurs; ++p) {
    EXPECT_EQ(perft(partie, static_cast<int>(p)), position.comptes[p - 1]) << position.nom << ", profondeur " << p;
    EXPECT_EQ(perft(partie, static_cast<int>(p), Feuilles::jouees), position.comptes[p - 1])
        << position.nom << ", profondeur " << p << ", chaque feuille jouée";
  }
  EXPECT_EQ(partie, avant) << position.nom << " : perft doit rendre la partie telle qu'il l'a trouvée";
}

TEST(Perft, ComptesPublies) {
  const auto positions = essai::lire_positions_perft();
  ASSERT_EQ(positions.size(), 9u);
  for (const auto& position : positions) verifier(position, position.comptes_courts);
}

// Too long for every run, above all under the sanitizers: --gtest_also_run_disabled_tests.
TEST(Perft, DISABLED_ComptesLongs) {
  for (const auto& position : essai::lire_positions_perft()) verifier(position, position.comptes.size());
}

TEST(Perft, ProfondeurZeroCompteLaPosition) {
  Partie partie;
  EXPECT_EQ(perft(partie, 0), 1u);
}

}  // namespace
}  // namespace pionvert

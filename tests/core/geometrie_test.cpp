// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "rules/trait.h"

namespace pionvert {
namespace {

struct CasGeometrie {
  Entier n, colonne, rang;
};

TEST(Geometrie, ColonneEtRangEnPlancher) {
  for (const CasGeometrie& cas :
       {CasGeometrie{0, 0, 0}, {63, 7, 7}, {60, 4, 7}, {-1, 7, -1}, {64, 0, 8}, {-8, 0, -1}, {-9, 7, -2}}) {
    EXPECT_EQ(zi(cas.n), cas.colonne) << cas.n;
    EXPECT_EQ(zj(cas.n), cas.rang) << cas.n;
  }
}

TEST(Geometrie, PositionSansControle) {
  EXPECT_EQ(position(-1, 3), 23);
  EXPECT_EQ(position(8, 3), 32);
  EXPECT_EQ(position(0, -1), -8);
}

TEST(Trait, PasserLeTraitTourneLePlateau) {
  Position partie;
  partie.plateau[60] = -ROI;
  partie.plateau[4] = ROI;
  passer_trait(partie);
  EXPECT_EQ(partie.nbcoups, 1);
  EXPECT_EQ(partie.trait, NOIR);
  EXPECT_EQ(partie.plateau[3], -ROI);
  EXPECT_EQ(partie.plateau[59], ROI);
}

}  // namespace
}  // namespace pionvert

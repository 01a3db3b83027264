// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefile/champs.h"

#include <gtest/gtest.h>

namespace pionvert {
namespace {

TEST(Champs, FormesEcrites) {
  for (auto [valeur, forme] :
       {std::pair{-1, "-1"}, {0, "00"}, {1, "01"}, {3, "03"}, {99, "99"}, {-3, "-3"}, {-12, "12"}})
    EXPECT_EQ(champ2(valeur), forme) << valeur;
  for (auto [valeur, forme] : {std::pair{0, "000"}, {1, "001"}, {12, "012"}, {180, "180"}, {999, "999"}})
    EXPECT_EQ(champ3(valeur), forme) << valeur;
}

// The values each field can hold: -9..99 in two characters, a count 0..999 in three.
TEST(Champs, ChaqueFormeSeRelit) {
  for (int v = -9; v <= 99; ++v) EXPECT_EQ(lire_nombre(champ2(v)), v);
  for (int v = 0; v <= 999; ++v) EXPECT_EQ(lire_nombre(champ3(v)), v);
}

TEST(Champs, Lecture) {
  struct Cas {
    const char* texte;
    int valeur;
  };
  for (const Cas& cas : {Cas{"", 0},
                         {"  ", 0},
                         {"-", 0},
                         {"x1", 0},
                         {"1x", 1},
                         {" 1", 1},
                         {"1 2", 12},
                         {"- 5", -5},
                         {"-0", 0},
                         {"--5", 0},
                         {"+5", 0},
                         {"5-", 5},
                         {"012", 12},
                         {"\t7", 7},
                         {"99999999999999999999", 1000000},
                         {"-99999999999999999999", -1000000}}) {
    EXPECT_EQ(lire_nombre(cas.texte), cas.valeur) << '"' << cas.texte << '"';
  }
}

TEST(Champs, ChampCoupeParLaFinDeLigne) {
  EXPECT_EQ(lire_champ("0100000000002628", 12, 2), 26);
  EXPECT_EQ(lire_champ("0100000000002628", 14, 2), 28);
  EXPECT_EQ(lire_champ("01000000000026", 14, 2), 0);
  EXPECT_EQ(lire_champ("010000000000262", 14, 2), 2);
  EXPECT_EQ(lire_champ("-6", 0, 2), -6);
  EXPECT_EQ(lire_champ("1234", 1, 2), 23);
}

}  // namespace
}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefile/vue.h"

#include <gtest/gtest.h>

#include "exemples.h"
#include "gamefile/lecture.h"

namespace pionvert {
namespace {

using namespace exemples;

TEST(Vue, NoirsAuTraitVoientLEchiquierRetourne) {
  Partie partie;
  ASSERT_EQ(lecture_fic_entree(donnees("exemple_e4.sch"), partie), std::nullopt);
  const VuePartie vue = vue_partie(partie);
  EXPECT_EQ(vue.lettres[0], "h");
  EXPECT_EQ(vue.lettres[7], "a");
  EXPECT_EQ(vue.chiffres[0], "1");
  EXPECT_EQ(vue.chiffres[7], "8");
  EXPECT_EQ(vue.nom_bas, "Bruno");
  EXPECT_EQ(vue.nom_haut, "Alice");
  EXPECT_EQ(vue.texte_echec, "");
  EXPECT_EQ(vue.liste_coups, std::vector<std::string>{"  e2-e4 "});
}

TEST(Vue, ModeleSansCoupsVideLaListe) {
  Partie partie;
  ASSERT_EQ(lecture_fic_entree(donnees("exemple_e4.sch"), partie), std::nullopt);
  ASSERT_EQ(lecture_fic_entree(modele(), partie), std::nullopt);
  const VuePartie vue = vue_partie(partie);
  EXPECT_EQ(vue.lettres[0], "a");
  EXPECT_EQ(vue.chiffres[0], "8");
  EXPECT_EQ(vue.nom_bas, "Blancs");
  EXPECT_TRUE(vue.liste_coups.empty());
}

TEST(Vue, TexteDuMatCharge) {
  Partie partie;
  ASSERT_EQ(lecture_fic_entree(donnees("mat_du_berger.sch"), partie), std::nullopt);
  const VuePartie vue = vue_partie(partie);
  EXPECT_EQ(vue.texte_echec, "Echec et mat!");
  ASSERT_EQ(vue.liste_coups.size(), 4u);
  EXPECT_EQ(vue.liste_coups[3], " Dh5xf7#");
}

TEST(Vue, RoiAMarquerSeulementEnEchecOuMat) {
  Partie partie;
  ASSERT_EQ(lecture_fic_entree(donnees("exemple_e4.sch"), partie), std::nullopt);
  EXPECT_EQ(case_roi_en_echec(partie, partie.trait), -1);
  ASSERT_EQ(lecture_fic_entree(donnees("mat_du_berger.sch"), partie), std::nullopt);
  // Black to move and mated, seen from black: its king on e8 is at the bottom, fourth from the left.
  EXPECT_EQ(case_roi_en_echec(partie, partie.trait), 59);
}

}  // namespace
}  // namespace pionvert

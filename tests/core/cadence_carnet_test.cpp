// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebook/cadence_carnet.h"

#include <gtest/gtest.h>

namespace pionvert {
namespace {

TEST(CadenceDuCarnet, PoseeRemplaceeOteeLesAutresEtiquettesGardees) {
  EntreeCarnet entree;
  entree.etiquettes = {{"White", "Alice", 1}, {"Black", "Bob", 2}};
  EXPECT_EQ(cadence_de_l_entree(entree), std::nullopt);
  const Cadence dix_en_cinquante = std::get<Cadence>(lire_cadence("10/50"));
  poser_cadence(entree, dix_en_cinquante);
  ASSERT_EQ(entree.etiquettes.size(), 3U);
  EXPECT_EQ(entree.etiquettes[2].nom, "TimeControl");
  EXPECT_EQ(entree.etiquettes[2].valeur, "10/4320000");
  EXPECT_EQ(cadence_de_l_entree(entree), dix_en_cinquante);
  poser_cadence(entree, std::get<Cadence>(lire_cadence("j/5")));
  ASSERT_EQ(entree.etiquettes.size(), 3U);
  EXPECT_EQ(*valeur_etiquette(entree, "TimeControl"), "1/432000");
  poser_cadence(entree, std::nullopt);
  ASSERT_EQ(entree.etiquettes.size(), 2U);
  EXPECT_EQ(entree.etiquettes[1].valeur, "Bob");
}

TEST(CadenceDuCarnet, UneLimiteEnHeuresNEstPasUneCadence) {
  EntreeCarnet entree;
  poser_etiquette(entree, "TimeControl", "40/7200");
  EXPECT_EQ(cadence_de_l_entree(entree), std::nullopt);
}

}  // namespace
}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/liste_coups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record/encodage.h"

namespace pionvert {
namespace {

struct CasListe {
  const char* nom;
  std::vector<std::string> coups;  // coups[1..]
  std::vector<std::string> lignes;
};

void PrintTo(const CasListe& cas, std::ostream* flux) { *flux << cas.nom; }

class ListeCoups : public testing::TestWithParam<CasListe> {};

// Each column keeps the last 8 or 7 characters of its text, never half of a character: a move
// line from the opponent's file may hold any text.
TEST_P(ListeCoups, ColonnesCoupeesParCaracteres) {
  Partie partie;
  partie.coups = GetParam().coups;
  partie.coups.insert(partie.coups.begin(), "");
  partie.nbcoups = static_cast<Entier>(GetParam().coups.size());
  const std::vector<std::string> lignes = majtotcoups(partie, 0);
  EXPECT_EQ(lignes, GetParam().lignes);
  for (const std::string& ligne : lignes) EXPECT_TRUE(utf8_valide(ligne)) << ligne;
}

INSTANTIATE_TEST_SUITE_P(
    Notation, ListeCoups,
    testing::Values(CasListe{"coups_ordinaires", {" e2-e4 ", "Cg8-f6+"}, {"  e2-e4  / Cg8-f6+"}},
                    CasListe{
                        "coup_des_blancs_seul", {" e2-e4 ", "Cg8-f6+", "Ff1-c4 "}, {"  e2-e4  / Cg8-f6+", " Ff1-c4 "}},
                    CasListe{"accents_sur_deux_octets", {"éléphant à", "très long"}, {"éphant à / ès long"}},
                    CasListe{"coupe_au_milieu_d_un_accent", {"aé1234567", "bé123456"}, {"é1234567 / é123456"}},
                    CasListe{"caracteres_de_trois_octets", {"€€€€€€€€€", "€€€€€€€€"}, {"€€€€€€€€ / €€€€€€€"}},
                    CasListe{"caracteres_de_quatre_octets", {"♞x♞x♞x♞x♞", "𝄞𝄞𝄞𝄞𝄞𝄞𝄞𝄞"}, {"x♞x♞x♞x♞ / 𝄞𝄞𝄞𝄞𝄞𝄞𝄞"}}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace pionvert

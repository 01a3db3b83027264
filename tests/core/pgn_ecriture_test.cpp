// SPDX-License-Identifier: GPL-3.0-or-later
#include "pgn/pgn_ecriture.h"

#include <gtest/gtest.h>

#include <sstream>

#include "historique_joue.h"
#include "pgn/pgn_lecture.h"

namespace pionvert {
namespace {

using essai::fois;
using essai::historique_de;

TEST(ExportPgn, SeptEtiquettesPuisLesCoups) {
  EXPECT_EQ(texte_pgn(historique_de({"f3", "e5", "g4", "Qh4#"})),
            "[Event \"Partie par correspondance\"]\n"
            "[Site \"?\"]\n"
            "[Date \"????.??.??\"]\n"
            "[Round \"-\"]\n"
            "[White \"Alice\"]\n"
            "[Black \"Bruno\"]\n"
            "[Result \"0-1\"]\n"
            "\n"
            "1. f3 e5 2. g4 Qh4# 0-1\n"
            "\n");
}

// An imported game's tags take the fixed values' place, but never the names of the game file nor
// a result the rules gave; a result that is no termination marker is not written.
TEST(ExportPgn, EtiquettesImportees) {
  const std::vector<EtiquettePgn> importees{{"Termination", "abandon", 0}, {"Event", "Open", 0},
                                            {"White", "Autre", 0},         {"Result", "1-0", 0},
                                            {"Date", "2026.01.02", 0},     {"WhiteElo", "2100", 0}};
  EXPECT_EQ(texte_pgn(historique_de({"e4", "e5"}), importees),
            "[Event \"Open\"]\n[Site \"?\"]\n[Date \"2026.01.02\"]\n[Round \"-\"]\n[White \"Alice\"]\n"
            "[Black \"Bruno\"]\n[Result \"1-0\"]\n[Termination \"abandon\"]\n[WhiteElo \"2100\"]\n\n"
            "1. e4 e5 1-0\n\n");
  const std::string mat = texte_pgn(historique_de({"f3", "e5", "g4", "Qh4#"}), importees);
  EXPECT_NE(mat.find("[Result \"0-1\"]\n"), std::string::npos) << mat;
  EXPECT_NE(mat.find("Qh4# 0-1\n"), std::string::npos) << mat;
  const std::string bizarre = texte_pgn(historique_de({"e4"}), {{"Result", "gagné", 0}});
  EXPECT_NE(bizarre.find("[Result \"*\"]\n\n1. e4 *\n"), std::string::npos) << bizarre;
}

TEST(ExportPgn, PartieSansCoup) {
  const std::string pgn = texte_pgn(historique_de({}));
  EXPECT_NE(pgn.find("[Result \"*\"]\n\n*\n\n"), std::string::npos) << pgn;
}

TEST(ExportPgn, GuillemetsEtBarresDansLesNoms) {
  const std::string pgn = texte_pgn(historique_de({"e4"}, "Le \"Fou\"", "C:\\Noir"));
  EXPECT_NE(pgn.find("[White \"Le \\\"Fou\\\"\"]\n[Black \"C:\\\\Noir\"]\n"), std::string::npos) << pgn;
  // Read back, the names are those of the game.
  std::istringstream flux(pgn);
  const auto lue = lire_partie_pgn(flux, 1, 999);
  ASSERT_TRUE(std::holds_alternative<PartiePgn>(lue));
  EXPECT_EQ(std::get<PartiePgn>(lue).etiquettes[4].valeur, "Le \"Fou\"");
  EXPECT_EQ(std::get<PartiePgn>(lue).etiquettes[5].valeur, "C:\\Noir");
}

// Lines of at most 79 characters, cut between tokens only.
TEST(ExportPgn, LignesDe79CaracteresAuPlus) {
  const std::vector<std::string> coups = fois(20, {"Nf3", "Nf6", "Ng1", "Ng8"});
  const std::string pgn = texte_pgn(historique_de(coups));
  const std::string coups_pgn = pgn.substr(pgn.find("\n\n") + 2);
  std::istringstream lignes(coups_pgn);
  std::string ligne, tout;
  int nombre = 0;
  for (; std::getline(lignes, ligne) && !ligne.empty(); ++nombre) {
    EXPECT_LE(ligne.size(), 79u) << ligne;
    EXPECT_NE(ligne.back(), ' ');
    tout += (tout.empty() ? "" : " ") + ligne;
  }
  EXPECT_GT(nombre, 3);
  std::string attendu;
  for (int coup = 1; coup <= 40; ++coup)
    attendu += std::to_string(coup) + (coup % 2 == 1 ? ". Nf3 Nf6 " : ". Ng1 Ng8 ");
  EXPECT_EQ(tout, attendu + "1/2-1/2");
}

// "8." would make the first line 80 characters long: it starts the second.
TEST(ExportPgn, LeJetonQuiDepasseraitPasseALaLigne) {
  const std::string pgn =
      texte_pgn(historique_de({"e3", "a5", "Qh5", "Ra6", "Qxa5", "h5", "h4", "Rah6", "Qxc7", "f6", "Qxd7+", "Kf7",
                               "Qxb7", "Qd3", "Qxb8", "Qh7", "Qxc8", "Kg6", "Qe6"}));
  EXPECT_NE(pgn.find("\n\n1. e3 a5 2. Qh5 Ra6 3. Qxa5 h5 4. h4 Rah6 5. Qxc7 f6 6. Qxd7+ Kf7 7. Qxb7 Qd3\n8. Qxb8"),
            std::string::npos)
      << pgn;
}

struct CasResultat {
  const char* nom;
  std::vector<std::string> coups;
  const char* resultat;
};

class ResultatPgn : public ::testing::TestWithParam<CasResultat> {};

TEST_P(ResultatPgn, SelonLaFinDeLaPartie) {
  EXPECT_EQ(resultat_pgn(historique_de(GetParam().coups)), GetParam().resultat);
}

INSTANTIATE_TEST_SUITE_P(
    Fins, ResultatPgn,
    ::testing::Values(CasResultat{"en_cours", {"e4", "e5"}, "*"},
                      CasResultat{"mat_par_les_blancs", {"e4", "e5", "Bc4", "Nc6", "Qh5", "Nf6", "Qxf7#"}, "1-0"},
                      CasResultat{"mat_par_les_noirs", {"f3", "e5", "g4", "Qh4#"}, "0-1"},
                      CasResultat{"pat",
                                  {"e3", "a5", "Qh5", "Ra6", "Qxa5", "h5", "h4", "Rah6", "Qxc7", "f6", "Qxd7+", "Kf7",
                                   "Qxb7", "Qd3", "Qxb8", "Qh7", "Qxc8", "Kg6", "Qe6"},
                                  "1/2-1/2"},
                      CasResultat{"triple_repetition_a_reclamer", fois(2, {"Nf3", "Nf6", "Ng1", "Ng8"}), "*"},
                      CasResultat{"quintuple_repetition", fois(4, {"Nf3", "Nf6", "Ng1", "Ng8"}), "1/2-1/2"}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace pionvert

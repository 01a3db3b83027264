// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games played file after file through pionvert-cli, from the template to the mate, both
// players taking turns and typing their moves in either notation.

#include <gtest/gtest.h>

#include <sstream>

#include "outil_cli.h"

namespace pionvert::test {
namespace {

struct DemiCoup {
  const char* coup;     // as the player types it
  const char* fen;      // the position of the file written
  const char* note;     // the move's line in that file
  const char* verdict;  // the second line jouer prints, "" for none
};

struct PartieJouee {
  const char* nom;
  const char* blancs;
  const char* noirs;
  std::vector<DemiCoup> demi_coups;
  bool fichiers_attendus;  // each file also compared byte for byte with tests/data/partie
};

std::vector<std::string> decouper(const std::string& texte, const std::string& fin) {
  std::vector<std::string> morceaux;
  std::size_t debut = 0;
  for (std::size_t pos; (pos = texte.find(fin, debut)) != std::string::npos; debut = pos + fin.size())
    morceaux.push_back(texte.substr(debut, pos - debut));
  if (debut < texte.size()) morceaux.push_back(texte.substr(debut));
  return morceaux;
}

std::string trois_chiffres(std::size_t n) {
  std::ostringstream flux;
  flux.width(3);
  flux.fill('0');
  flux << n;
  return flux.str();
}

class PartieComplete : public DossierTemporaire, public ::testing::WithParamInterface<PartieJouee> {
 protected:
  fs::path fichier(std::size_t compte) const {
    return sortie() / (std::string(GetParam().blancs) + "-" + GetParam().noirs + "_" + std::to_string(compte) + ".sch");
  }
};

TEST_P(PartieComplete, DuModeleAuMat) {
  const PartieJouee& partie = GetParam();
  const Execution depart = lancer({"nouvelle", modele().string(), "--blancs", partie.blancs, "--noirs", partie.noirs});
  ASSERT_EQ(depart.statut, 0) << depart.erreurs;
  ASSERT_EQ(depart.sortie, fichier(0).string() + "\n");
  EXPECT_EQ(lancer({"fen", fichier(0).string()}).sortie, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\n");
  if (partie.fichiers_attendus) {
    EXPECT_EQ(contenu(fichier(0)), contenu(donnees("partie/Alice-Bob_0.sch")));
  }

  for (std::size_t k = 1; k <= partie.demi_coups.size(); ++k) {
    const DemiCoup& demi = partie.demi_coups[k - 1];
    SCOPED_TRACE(std::to_string(k) + " : " + demi.coup);
    const Execution jeu = lancer({"jouer", fichier(k - 1).string(), demi.coup});
    ASSERT_EQ(jeu.statut, 0) << jeu.erreurs;
    std::string attendu = fichier(k).string() + "\n";
    if (*demi.verdict != '\0') attendu += std::string(demi.verdict) + "\n";
    EXPECT_EQ(jeu.sortie, attendu);

    const std::vector<std::string> lignes = decouper(contenu(fichier(k)), "\r\n");
    ASSERT_EQ(lignes.size(), 14 + k);
    EXPECT_EQ(lignes[3], trois_chiffres(k));
    EXPECT_EQ(lignes[2].substr(0, 2), k % 2 == 1 ? "01" : "-1");
    EXPECT_EQ(lignes.back(), demi.note);
    EXPECT_EQ(lancer({"fen", fichier(k).string()}).sortie, std::string(demi.fen) + "\n");
    if (partie.fichiers_attendus) {
      EXPECT_EQ(contenu(fichier(k)), contenu(donnees("partie/Alice-Bob_" + std::to_string(k) + ".sch")));
    }
  }

  // The mated side can do nothing more.
  const fs::path fin = fichier(partie.demi_coups.size());
  EXPECT_EQ(decouper(contenu(fin), "\r\n")[2].substr(2, 2), "02");
  const Execution coups = lancer({"coups", fin.string()});
  EXPECT_EQ(coups.statut, 0);
  EXPECT_EQ(coups.sortie, "");
  EXPECT_NE(lancer({"afficher", fin.string()}).sortie.find("\nEchec et mat!\n"), std::string::npos);
  const Execution refus = lancer({"jouer", fin.string(), "e2e3"});
  EXPECT_EQ(refus.statut, 1);
  EXPECT_EQ(fichiers_ecrits().size(), partie.demi_coups.size() + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Mats, PartieComplete,
    ::testing::Values(
        PartieJouee{"mat_du_berger",
                    "Alice",
                    "Bob",
                    {{"e2-e4", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", " e2-e4 ", ""},
                     {"e7e5", "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2", " e7-e5 ", ""},
                     {"Ff1-c4", "rnbqkbnr/pppp1ppp/8/4p3/2B1P3/8/PPPP1PPP/RNBQK1NR b KQkq - 1 2", "Ff1-c4 ", ""},
                     {"b8c6", "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/8/PPPP1PPP/RNBQK1NR w KQkq - 2 3", "Cb8-c6 ", ""},
                     {"d1h5", "r1bqkbnr/pppp1ppp/2n5/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR b KQkq - 3 3", "Dd1-h5 ", ""},
                     {"Cg8-f6", "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4", "Cg8-f6 ", ""},
                     {"Dh5xf7#", "r1bqkb1r/pppp1Qpp/2n2n2/4p3/2B1P3/8/PPPP1PPP/RNB1K1NR b KQkq - 0 4", "Dh5xf7#",
                      "Echec et Mat!"}},
                    true},
        PartieJouee{
            "mat_du_lion_par_les_noirs",
            "Hélène",
            "Noël",
            {{"f2f3", "rnbqkbnr/pppppppp/8/8/8/5P2/PPPPP1PP/RNBQKBNR b KQkq - 0 1", " f2-f3 ", ""},
             {" e7-e5", "rnbqkbnr/pppp1ppp/8/4p3/8/5P2/PPPPP1PP/RNBQKBNR w KQkq e6 0 2", " e7-e5 ", ""},
             {"g2-g4", "rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq g3 0 2", " g2-g4 ", ""},
             {"Dd8-h4", "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", "Dd8-h4#", "Echec et Mat!"}},
            false}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace pionvert::test

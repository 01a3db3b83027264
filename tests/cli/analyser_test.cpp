// SPDX-License-Identifier: GPL-3.0-or-later
// pionvert-cli analyser: the engine's lines printed, and each way it can fail refused in French.

#include <sys/stat.h>

#include <sstream>

#include "outil_cli.h"

namespace pionvert::test {
namespace {

class Analyser : public DossierTemporaire {};

TEST_F(Analyser, LignesDuVraiMoteur) {
  if (std::string(PIONVERT_STOCKFISH).empty()) GTEST_SKIP() << "stockfish n'est pas installé";
  const Execution execution = lancer({"analyser", donnees("exemple_e4.sch").string(), "--profondeur", "6", "--lignes",
                                      "2", "--moteur", PIONVERT_STOCKFISH});
  ASSERT_EQ(execution.statut, 0) << execution.erreurs;
  // Black to move after 1.e4: each line starts with Black's move, its score in White's view.
  std::istringstream lignes(execution.sortie);
  int rang = 0;
  for (std::string ligne; std::getline(lignes, ligne);) {
    std::istringstream champs(ligne);
    std::string numero, score, profondeur, variante;
    std::getline(champs, numero, '\t');
    std::getline(champs, score, '\t');
    std::getline(champs, profondeur, '\t');
    std::getline(champs, variante);
    EXPECT_EQ(numero, std::to_string(++rang)) << ligne;
    EXPECT_TRUE(score.size() >= 5 && (score[0] == '+' || score[0] == '-') && score[score.size() - 3] == '.') << ligne;
    EXPECT_GE(std::stoi(profondeur), 6) << ligne;
    EXPECT_EQ(variante.rfind("1...", 0), 0u) << ligne;
    EXPECT_NE(variante.find(" 2."), std::string::npos) << ligne;
  }
  EXPECT_EQ(rang, 2) << execution.sortie;
}

TEST_F(Analyser, PartieFinieRienALancer) {
  verifier_refus(lancer({"analyser", donnees("mat_du_berger.sch").string(), "--moteur", "/nulle/part"}),
                 "la partie est finie");
}

TEST_F(Analyser, MoteurIntrouvable) {
  verifier_refus(lancer({"analyser", donnees("exemple_e4.sch").string(), "--moteur", "/nulle/part"}),
                 "le moteur « /nulle/part » n'est pas un fichier exécutable");
}

TEST_F(Analyser, MoteurQuiSortAussitot) {
  const fs::path moteur = sortie().parent_path() / "moteur.sh";
  std::ofstream(moteur) << "#!/bin/sh\nexit 0\n";
  ::chmod(moteur.c_str(), 0755);
  verifier_refus(lancer({"analyser", donnees("exemple_e4.sch").string(), "--moteur", moteur.string()}),
                 "le moteur s'est arrêté");
}

TEST_F(Analyser, OptionsFausses) {
  const std::string fichier = donnees("exemple_e4.sch").string();
  for (const std::vector<std::string>& mots :
       {std::vector<std::string>{"analyser", fichier, "--profondeur", "0"},
        std::vector<std::string>{"analyser", fichier, "--temps", "vite"},
        std::vector<std::string>{"analyser", fichier, "--lignes", "17"},
        std::vector<std::string>{"analyser", fichier, "--profondeur", "5", "--temps", "1"}}) {
    const Execution execution = lancer(mots);
    EXPECT_EQ(execution.statut, 2) << mots[2];
    EXPECT_EQ(execution.sortie, "");
  }
}

}  // namespace
}  // namespace pionvert::test

// pionvert-cli analyser: the engine's lines printed, and each way it can fail refused in French.

#include <sys/stat.h>

#include <regex>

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
  const std::regex ligne(R"(([12])\t[+-]\d+\.\d\d\t\d+\t1\.\.\.[A-Za-z][^\t\n]*\n)");
  std::smatch trouve;
  std::string reste = execution.sortie;
  int rang = 0;
  while (std::regex_search(reste, trouve, ligne, std::regex_constants::match_continuous)) {
    EXPECT_EQ(trouve[1], std::to_string(++rang));
    reste = trouve.suffix();
  }
  EXPECT_EQ(rang, 2) << execution.sortie;
  EXPECT_EQ(reste, "") << execution.sortie;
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

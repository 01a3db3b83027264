#include "rules/perft.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/lecture.h"

namespace pionvert {
namespace {

struct PositionPerft {
  std::string nom;
  std::string fichier;                 // the game file's bytes
  std::vector<std::uint64_t> comptes;  // depth 1 up
  std::size_t comptes_courts = 0;      // those checked in the default run
};

std::vector<PositionPerft> lire_positions() {
  std::ifstream flux(std::string(PIONVERT_DONNEES_TEST) + "/perft.txt");
  std::vector<PositionPerft> positions;
  std::string ligne;
  while (std::getline(flux, ligne)) {
    if (ligne.rfind("== ", 0) != 0) continue;
    PositionPerft position{ligne.substr(3), "", {}, 0};
    std::getline(flux, ligne);
    std::istringstream comptes(ligne);
    for (std::string mot; comptes >> mot;) {
      if (mot == "|") {
        position.comptes_courts = position.comptes.size();
        continue;
      }
      position.comptes.push_back(std::stoull(mot));
    }
    if (position.comptes_courts == 0) position.comptes_courts = position.comptes.size();
    for (int k = 0; k < 14 && std::getline(flux, ligne); ++k) position.fichier += ligne + "\r\n";
    positions.push_back(position);
  }
  return positions;
}

void verifier(const PositionPerft& position, std::size_t profondeurs) {
  Partie partie;
  const auto refus = lire_partie(position.fichier, partie);
  ASSERT_FALSE(refus) << position.nom << " : " << refus->message;
  const Partie avant = partie;
  for (std::size_t p = 1; p <= profondeurs; ++p) {
    EXPECT_EQ(perft(partie, static_cast<int>(p)), position.comptes[p - 1]) << position.nom << ", profondeur " << p;
  }
  partie.cible_possible = avant.cible_possible;
  partie.case_depart = avant.case_depart;
  partie.case_arrivee = avant.case_arrivee;
  EXPECT_EQ(partie, avant) << position.nom << " : perft doit rendre la partie telle qu'il l'a trouvée";
}

TEST(Perft, ComptesPublies) {
  const auto positions = lire_positions();
  ASSERT_EQ(positions.size(), 8u);
  for (const auto& position : positions) verifier(position, position.comptes_courts);
}

// Too long for every run, above all under the sanitizers: --gtest_also_run_disabled_tests.
TEST(Perft, DISABLED_ComptesLongs) {
  for (const auto& position : lire_positions()) verifier(position, position.comptes.size());
}

TEST(Perft, ProfondeurZeroCompteLaPosition) {
  Partie partie;
  EXPECT_EQ(perft(partie, 0), 1u);
}

}  // namespace
}  // namespace pionvert

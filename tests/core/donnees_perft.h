// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The perft positions of tests/data/perft.txt. Each block is
// "== name", the counts from depth 1 up (those after "|" too long for every run), then the 14
// lines of a game file.

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace pionvert::essai {

struct PositionPerft {
  std::string nom;
  std::string fichier;                 // the game file's bytes
  std::vector<std::uint64_t> comptes;  // depth 1 up
  std::size_t comptes_courts = 0;      // those checked in every run
};

inline std::vector<PositionPerft> lire_positions_perft() {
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

}  // namespace pionvert::essai

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Debian's pgn-extract as a second reader of the PGN the tool writes: it plays every move with
// its own rules, writes its own SAN and the FEN after each half-move.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "outil_cli.h"

namespace pionvert::test {

struct LecturePgnExtract {
  std::string journal;             // its report: an illegal move, a bad tag... names a line
  std::vector<std::string> coups;  // the SAN it writes back
  std::vector<std::string> fens;   // the position after each half-move
};

// The first game of the PGN file pgn as pgn-extract reads it; nullopt when it is not installed
// (scripts/installer.sh installs it).
inline std::optional<LecturePgnExtract> lire_avec_pgn_extract(const fs::path& pgn) {
  const std::string programme = PIONVERT_PGN_EXTRACT;
  if (programme.empty()) return std::nullopt;
  const fs::path journal = pgn.string() + ".journal", relu = pgn.string() + ".relu";
  const std::string commande = entre_apostrophes(programme) + " --fencomments -l" +
                               entre_apostrophes(journal.string()) + " -o" + entre_apostrophes(relu.string()) + " " +
                               entre_apostrophes(pgn.string()) + " > /dev/null 2>&1";
  EXPECT_EQ(std::system(commande.c_str()), 0);
  LecturePgnExtract lecture{contenu(journal), {}, {}};
  const std::string texte = contenu(relu);
  std::istringstream mots(texte.substr(texte.find("\n\n") + 2));
  for (std::string mot; mots >> mot;) {
    if (mot == "{") {
      std::string fen;
      for (std::string partie; mots >> partie && partie != "}";) fen += (fen.empty() ? "" : " ") + partie;
      lecture.fens.push_back(fen);
    } else if (mot.back() != '.' && mot != "1-0" && mot != "0-1" && mot != "1/2-1/2" && mot != "*") {
      lecture.coups.push_back(mot);
    }
  }
  return lecture;
}

// pgn-extract reads the parties games of pgn without a single complaint.
inline void lu_sans_avertissement_par_pgn_extract(const fs::path& pgn, int parties = 1) {
  const auto lecture = lire_avec_pgn_extract(pgn);
  if (!lecture) GTEST_SKIP() << "pgn-extract n'est pas installé (scripts/installer.sh l'installe)";
  EXPECT_EQ(lecture->journal.find("Line number"), std::string::npos) << lecture->journal;
  const std::string compte = std::to_string(parties);
  EXPECT_NE(lecture->journal.find(compte + (parties == 1 ? " game" : " games") + " matched out of " + compte + "."),
            std::string::npos)
      << lecture->journal;
}

}  // namespace pionvert::test

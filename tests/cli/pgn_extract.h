#pragma once
// Debian's pgn-extract as a second reader of the PGN the tool writes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "outil_cli.h"

namespace pionvert::test {

// What pgn-extract reports on the games of pgn: every illegal move, bad tag or inconsistent
// result is logged with its line. Skips the calling test when pgn-extract is not installed.
inline void lu_sans_avertissement_par_pgn_extract(const fs::path& pgn) {
  const std::string programme = PIONVERT_PGN_EXTRACT;
  if (programme.empty()) GTEST_SKIP() << "pgn-extract n'est pas installé (scripts/installer.sh l'installe)";
  const fs::path journal = pgn.string() + ".journal";
  const std::string commande = entre_apostrophes(programme) + " -r -l" + entre_apostrophes(journal.string()) + " " +
                               entre_apostrophes(pgn.string()) + " > /dev/null 2>&1";
  ASSERT_EQ(std::system(commande.c_str()), 0);
  const std::string rapport = contenu(journal);
  EXPECT_EQ(rapport.find("Line number"), std::string::npos) << rapport;
  EXPECT_NE(rapport.find("1 game matched out of 1."), std::string::npos) << rapport;
}

}  // namespace pionvert::test

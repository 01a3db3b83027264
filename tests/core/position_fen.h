// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test positions written as FEN, read by the program's own FEN reader: board and en passant
// squares in the view of the side to move.

#include <gtest/gtest.h>

#include <string>

#include "record/partie.h"
#include "rules/fen_verifiee.h"

namespace pionvert::essai {

// The position with its true check state, as a loaded file has it.
inline Partie jouable(const std::string& fen) {
  Partie partie;
  const auto refus = lire_fen(fen, partie);
  EXPECT_FALSE(refus) << fen << " : " << refus.value_or("");
  return partie;
}

// Any placement, etat 0: the position as a file could claim it, for the rules' own tests.
inline Partie depuis_fen(const std::string& fen) {
  Partie partie;
  const auto refus = lire_position_fen(fen, partie);
  EXPECT_FALSE(refus) << fen << " : " << refus.value_or("");
  return partie;
}

// A square named as on a real board ("e4"), in the view of the side to move.
inline Entier case_nommee(const Position& partie, const std::string& nom) {
  const auto blanc = position(static_cast<Entier>(nom[0] - 'a'), static_cast<Entier>('8' - nom[1]));
  return partie.trait == BLANC ? blanc : case_tournee(blanc);
}

}  // namespace pionvert::essai

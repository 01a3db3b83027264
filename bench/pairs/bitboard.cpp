// SPDX-License-Identifier: GPL-3.0-or-later
// Perft through the bitboard peer, counting the last ply or making every leaf.
#include "chess.hpp"
#include "mesure.h"

namespace {

struct Bitboard {
  chess::Board plateau;
  explicit Bitboard(const char* fen) : plateau(fen) {}

  std::uint64_t perft(int profondeur, bool jouees) {
    chess::Movelist coups;
    chess::movegen::legalmoves(coups, plateau);
    if (profondeur == 1 && !jouees) return static_cast<std::uint64_t>(coups.size());
    std::uint64_t total = 0;
    for (const chess::Move coup : coups) {
      plateau.makeMove(coup);
      total += profondeur == 1 ? 1 : perft(profondeur - 1, jouees);
      plateau.unmakeMove(coup);
    }
    return total;
  }
};

}  // namespace

int main(int argc, char** argv) { return banc_pairs::mesurer<Bitboard>("bitboard", argc, argv); }

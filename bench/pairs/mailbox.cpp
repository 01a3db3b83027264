// SPDX-License-Identifier: GPL-3.0-or-later
// Perft through the mailbox peer, counting the last ply or making every leaf.
#include "mesure.h"
#include "thc.h"

namespace {

struct Mailbox {
  thc::ChessRules regles;
  explicit Mailbox(const char* fen) { regles.Forsyth(fen); }

  std::uint64_t perft(int profondeur, bool jouees) {
    thc::MOVELIST coups;
    regles.GenLegalMoveList(&coups);
    if (profondeur == 1 && !jouees) return static_cast<std::uint64_t>(coups.count);
    std::uint64_t total = 0;
    for (int i = 0; i < coups.count; ++i) {
      regles.PushMove(coups.moves[i]);
      total += profondeur == 1 ? 1 : perft(profondeur - 1, jouees);
      regles.PopMove(coups.moves[i]);
    }
    return total;
  }
};

}  // namespace

int main(int argc, char** argv) { return banc_pairs::mesurer<Mailbox>("mailbox", argc, argv); }

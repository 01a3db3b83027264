// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own perft, timed by the same loop as the peers.
#include "mesure.h"
#include "rules/fen_verifiee.h"
#include "rules/perft.h"

namespace {

struct Pionvert {
  pionvert::Partie partie;
  explicit Pionvert(const char* fen) {
    if (pionvert::lire_fen(fen, partie)) std::abort();
  }

  std::uint64_t perft(int profondeur, bool jouees) {
    return pionvert::perft(partie, profondeur, jouees ? pionvert::Feuilles::jouees : pionvert::Feuilles::comptees);
  }
};

}  // namespace

int main(int argc, char** argv) { return banc_pairs::mesurer<Pionvert>("pionvert", argc, argv); }

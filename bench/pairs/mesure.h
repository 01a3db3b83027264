// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The timing loop the three perft drivers share: the same positions, depths and clock for each
// library, so that the script compares like with like.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace banc_pairs {

struct Cas {
  const char* nom;
  const char* fen;
  int profondeur;
  std::uint64_t feuilles;  // the published count, checked on every run
};

// The six positions of the published perft tables.
inline constexpr Cas CAS[] = {
    {"initiale", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 5, 4865609},
    {"deuxieme", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 4, 4085603},
    {"troisieme", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 6, 11030083},
    {"quatrieme", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 4, 422333},
    {"cinquieme", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 4, 2103487},
    {"sixieme", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 4, 3894594},
};

// Prints "name position mode nanoseconds-per-call" for one position (its index in CAS) in bulk
// ("compte": the last ply counted) or with every leaf made ("jouees"), or for all of them both
// ways without arguments. Moteur(fen) sets a position up and Moteur::perft(depth,
// every_leaf_made) counts from it, leaving it as it was.
template <typename Moteur>
int mesurer(const char* nom, int argc, char** argv) {
  using Horloge = std::chrono::steady_clock;
  const int seul = argc == 3 ? std::atoi(argv[1]) : -1;
  const bool seul_jouees = argc == 3 && argv[2][0] == 'j';
  for (const bool jouees : {false, true}) {
    for (int i = 0; i < static_cast<int>(std::size(CAS)); ++i) {
      if (seul >= 0 && (i != seul || jouees != seul_jouees)) continue;
      const Cas& cas = CAS[i];
      Moteur moteur(cas.fen);
      int appels = 0;
      const auto debut = Horloge::now();
      auto fin = debut;
      do {
        const std::uint64_t n = moteur.perft(cas.profondeur, jouees);
        if (n != cas.feuilles) {
          std::fprintf(stderr, "%s, %s: %llu au lieu de %llu\n", nom, cas.nom, static_cast<unsigned long long>(n),
                       static_cast<unsigned long long>(cas.feuilles));
          return EXIT_FAILURE;
        }
        ++appels;
        fin = Horloge::now();
      } while (fin - debut < std::chrono::milliseconds(150));
      const double ns = std::chrono::duration<double, std::nano>(fin - debut).count() / appels;
      std::printf("%s %s %s %.0f\n", nom, cas.nom, jouees ? "jouees" : "compte", ns);
    }
  }
  return EXIT_SUCCESS;
}

}  // namespace banc_pairs

// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <string>

#include "positions.h"
#include "rules/perft.h"

namespace pionvert::banc {
namespace {

// Leaves per second: the counter adds every iteration's leaves and divides by the time.
void perft_depuis(benchmark::State& etat, const char* fen, int profondeur, Feuilles feuilles) {
  Partie partie = position_de(fen);
  std::uint64_t total = 0;
  for (auto _ : etat) {
    const std::uint64_t n = perft(partie, profondeur, feuilles);
    benchmark::DoNotOptimize(n);
    total += n;
  }
  etat.counters["feuilles/s"] = benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
}

struct CasPerft {
  const char* nom;
  const char* fen;
  int profondeur;
};

// The six published positions, the last half-move counted (bulk) or every leaf played.
constexpr CasPerft CAS[] = {{"Initiale5", INITIALE, 5},   {"Deuxieme4", DEUXIEME, 4},   {"Troisieme6", TROISIEME, 6},
                            {"Quatrieme4", QUATRIEME, 4}, {"Cinquieme4", CINQUIEME, 4}, {"Sixieme4", MILIEU, 4}};

const bool ENREGISTRES = [] {
  for (const Feuilles feuilles : {Feuilles::comptees, Feuilles::jouees}) {
    for (const CasPerft& cas : CAS) {
      const std::string nom =
          std::string("BM_Perft") + cas.nom + (feuilles == Feuilles::comptees ? "Compte" : "Jouees");
      benchmark::RegisterBenchmark(nom.c_str(), perft_depuis, cas.fen, cas.profondeur, feuilles)
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
}  // namespace pionvert::banc

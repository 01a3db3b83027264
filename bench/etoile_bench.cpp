// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "positions.h"
#include "rules/etoile.h"

namespace pionvert::banc {
namespace {

// etoile as the window calls it, once for every piece of the side to move.
void BM_EtoileChaquePieceMilieuDePartie(benchmark::State& etat) {
  Partie partie = position_de(MILIEU);
  std::int64_t appels = 0;
  for (auto _ : etat) {
    for (Entier pos = 0; pos < 64; ++pos) {
      if (signe(partie.plateau[pos]) != partie.trait) continue;
      benchmark::DoNotOptimize(etoile(partie, partie.plateau[pos], pos));
      ++appels;
    }
  }
  etat.counters["appels/s"] = benchmark::Counter(static_cast<double>(appels), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_EtoileChaquePieceMilieuDePartie);

}  // namespace
}  // namespace pionvert::banc

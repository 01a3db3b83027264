#include <benchmark/benchmark.h>

#include "positions.h"
#include "rules/perft.h"

namespace pionvert::banc {
namespace {

// Leaves per second: the counter adds every iteration's leaves and divides by the time.
void perft_depuis(benchmark::State& etat, const char* fen, int profondeur) {
  Partie partie = position_de(fen);
  std::uint64_t feuilles = 0;
  for (auto _ : etat) {
    const std::uint64_t n = perft(partie, profondeur);
    benchmark::DoNotOptimize(n);
    feuilles += n;
  }
  etat.counters["feuilles/s"] = benchmark::Counter(static_cast<double>(feuilles), benchmark::Counter::kIsRate);
}

void BM_PerftInitiale4(benchmark::State& etat) { perft_depuis(etat, INITIALE, 4); }
void BM_PerftInitiale5(benchmark::State& etat) { perft_depuis(etat, INITIALE, 5); }
void BM_PerftDeuxieme3(benchmark::State& etat) { perft_depuis(etat, DEUXIEME, 3); }
void BM_PerftDeuxieme4(benchmark::State& etat) { perft_depuis(etat, DEUXIEME, 4); }
void BM_PerftTroisieme6(benchmark::State& etat) { perft_depuis(etat, TROISIEME, 6); }

BENCHMARK(BM_PerftInitiale4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerftInitiale5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerftDeuxieme3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerftDeuxieme4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerftTroisieme6)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pionvert::banc

// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "positions.h"
#include "rules/commit.h"

namespace pionvert::banc {
namespace {

// One full commit: legality, board change, check test, notation, mate test.
void valider(benchmark::State& etat, const char* fen, Entier depart, Entier arrivee) {
  Partie partie = position_de(fen);
  const Position avant = partie;  // put back so that each iteration commits the same move
  for (auto _ : etat) {
    const ResultatCoup resultat = valider_coup(partie, {depart, arrivee, DAME});
    if (resultat.refus) etat.SkipWithError("coup refusé");
    benchmark::DoNotOptimize(resultat);
    static_cast<Position&>(partie) = avant;
  }
}

// Fc4xf7+ in the middlegame: the opponent's answer is found after a few pieces.
void BM_ValiderPriseAvecEchec(benchmark::State& etat) { valider(etat, MILIEU, 34, 13); }
// Dh5xf7#: the mate test tries every black piece and finds nothing.
void BM_ValiderMatDuBerger(benchmark::State& etat) { valider(etat, BERGER, 31, 13); }
// 0-0 in the second position: an ordinary move.
void BM_ValiderPetitRoque(benchmark::State& etat) { valider(etat, DEUXIEME, 60, 62); }

BENCHMARK(BM_ValiderPriseAvecEchec);
BENCHMARK(BM_ValiderMatDuBerger);
BENCHMARK(BM_ValiderPetitRoque);

}  // namespace
}  // namespace pionvert::banc

#include <benchmark/benchmark.h>

#include "positions.h"
#include "rules/commit.h"

namespace pionvert::banc {
namespace {

// What a commit changes, put back between iterations so each one commits the same move.
void remettre(Partie& partie, const Partie& avant) {
  partie.plateau = avant.plateau;
  partie.prises = avant.prises;
  partie.nbprises = avant.nbprises;
  partie.prise_faite = avant.prise_faite;
  partie.etat = avant.etat;
  partie.petit_roque_perdu = avant.petit_roque_perdu;
  partie.grand_roque_perdu = avant.grand_roque_perdu;
  partie.coup_petit_roque = avant.coup_petit_roque;
  partie.coup_grand_roque = avant.coup_grand_roque;
  partie.en_passant = avant.en_passant;
  partie.case_depart = avant.case_depart;
  partie.case_arrivee = avant.case_arrivee;
}

// One full commit: legality, board change, check test, notation, mate test.
void valider(benchmark::State& etat, const char* nom, Entier depart, Entier arrivee) {
  Partie partie = position_perft(nom);
  partie.case_depart = depart;
  partie.case_arrivee = arrivee;
  const Partie avant = partie;
  for (auto _ : etat) {
    const ResultatCoup resultat = valider_coup(partie, DAME);
    if (resultat.refus) etat.SkipWithError("coup refusé");
    benchmark::DoNotOptimize(resultat);
    remettre(partie, avant);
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

#include <benchmark/benchmark.h>

#include <sstream>
#include <stdexcept>

#include "exchange/importation.h"
#include "exchange/pgn_ecriture.h"
#include "exchange/rejeu.h"
#include "positions.h"
#include "rules/commit.h"
#include "rules/coups.h"
#include "rules/trait.h"

namespace pionvert::banc {
namespace {

constexpr int DEMI_COUPS = 300;

// A game of 300 half-moves, each chosen among the legal ones by a formula; the first formula
// whose game lasts that long is kept. The goal for each benchmark below is under 1 ms.
Partie partie_longue() {
  for (int graine = 1;; ++graine) {
    Partie partie = position_de(INITIALE);
    partie.noms[BLANC] = "Alice";
    partie.noms[NOIR] = "Bruno";
    for (int k = 1; k <= DEMI_COUPS; ++k) {
      const std::vector<Coup> coups = coups_legaux(partie);
      if (coups.empty()) break;
      const Coup& coup = coups[static_cast<std::size_t>(graine * 31 + k * 17) % coups.size()];
      partie.case_depart = coup.depart;
      partie.case_arrivee = coup.arrivee;
      if (valider_coup(partie, coup.promue == 0 ? DAME : coup.promue).refus) break;
      passer_trait(partie);
    }
    if (partie.nbcoups == DEMI_COUPS) return partie;
  }
}

const Partie& partie() {
  static const Partie longue = partie_longue();
  return longue;
}

Historique historique() {
  auto rejeu = rejouer(partie());
  if (!std::holds_alternative<Historique>(rejeu)) throw std::runtime_error(std::get<RefusRejeu>(rejeu).message);
  return std::get<Historique>(std::move(rejeu));
}

// Every move line checked and played again, with its SAN and the position after it.
void BM_Rejeu300DemiCoups(benchmark::State& etat) {
  for (auto _ : etat) benchmark::DoNotOptimize(rejouer(partie()));
}

// What pgn does once the file is loaded: the replay, then the text.
void BM_ExportPgn300DemiCoups(benchmark::State& etat) {
  for (auto _ : etat) benchmark::DoNotOptimize(texte_pgn(historique()));
}

// What importer does before writing: the PGN read and every SAN played.
void BM_ImportPgn300DemiCoups(benchmark::State& etat) {
  const std::string pgn = texte_pgn(historique());
  for (auto _ : etat) {
    std::istringstream flux(pgn);
    const auto importee = importer_pgn(flux, {});
    if (!std::holds_alternative<PartieImportee>(importee)) etat.SkipWithError("import refusé");
    benchmark::DoNotOptimize(importee);
  }
}

BENCHMARK(BM_Rejeu300DemiCoups)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExportPgn300DemiCoups)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImportPgn300DemiCoups)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pionvert::banc

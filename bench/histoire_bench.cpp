// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <map>
#include <sstream>
#include <stdexcept>

#include "history/conformite.h"
#include "history/nulle.h"
#include "history/rejeu.h"
#include "notebook/import_carnet.h"
#include "pgn/importation.h"
#include "pgn/pgn_ecriture.h"
#include "positions.h"
#include "rules/commit.h"
#include "rules/coups.h"
#include "rules/trait.h"

namespace pionvert::banc {
namespace {

constexpr int DEMI_COUPS = 300;

// A game of demi_coups half-moves, each chosen among the legal ones by a formula; the first
// formula whose game lasts that long is kept. The goal for each benchmark of 300 half-moves
// below is under 1 ms.
Partie partie_longue(int demi_coups) {
  for (int graine = 1;; ++graine) {
    Partie partie = position_de(INITIALE);
    partie.noms[BLANC] = "Alice";
    partie.noms[NOIR] = "Bruno";
    for (int k = 1; k <= demi_coups; ++k) {
      const std::vector<Coup> coups = coups_legaux(partie);
      if (coups.empty()) break;
      if (valider_coup(partie, coups[static_cast<std::size_t>(graine * 31 + k * 17) % coups.size()]).refus) break;
      passer_trait(partie);
    }
    if (partie.nbcoups == demi_coups) return partie;
  }
}

const Partie& partie(int demi_coups = DEMI_COUPS) {
  static std::map<int, Partie> longues;
  auto trouvee = longues.find(demi_coups);
  if (trouvee == longues.end()) trouvee = longues.emplace(demi_coups, partie_longue(demi_coups)).first;
  return trouvee->second;
}

Historique historique(int demi_coups = DEMI_COUPS) {
  auto rejeu = rejouer(partie(demi_coups));
  if (!std::holds_alternative<Historique>(rejeu)) throw std::runtime_error(std::get<RefusRejeu>(rejeu).message);
  return std::get<Historique>(std::move(rejeu));
}

// Every move line checked and played again, with its SAN and the position after it.
void BM_Rejeu(benchmark::State& etat) {
  const Partie& longue = partie(static_cast<int>(etat.range(0)));
  for (auto _ : etat) benchmark::DoNotOptimize(rejouer(longue));
}

// What a load does before the game is shown: the replay, the comparison with the file, and the
// draw rules of the last position.
void BM_HistoireEtNulle(benchmark::State& etat) {
  const Partie& longue = partie(static_cast<int>(etat.range(0)));
  for (auto _ : etat) {
    const HistoriqueFichier lu = historique_du_fichier(longue);
    if (!lu.historique) etat.SkipWithError("historique refusé");
    benchmark::DoNotOptimize(conditions_nulle(*lu.historique, lu.historique->demi_coups.size()));
  }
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

// What importer does once the game is played: the PGN's notebook entry read from the tokens the
// import copied (copied again for each round), the game's moves taken from its history.
void BM_ImportCarnet300DemiCoups(benchmark::State& etat) {
  const std::string pgn = texte_pgn(historique());
  std::istringstream lu(pgn);
  const auto importee = importer_pgn(lu, {});
  if (!std::holds_alternative<PartieImportee>(importee)) throw std::runtime_error("import refusé");
  const PartieImportee& partie = std::get<PartieImportee>(importee);
  if (!partie.lexemes) throw std::runtime_error("lexèmes non copiés");
  const CoupsConnus connus{partie.historique, partie.textes};
  for (auto _ : etat) {
    LexiquePgn lexique(*partie.lexemes);
    const auto entree = lire_entree(lexique, 1, &connus);
    if (!std::holds_alternative<EntreeCarnet>(entree)) etat.SkipWithError("entrée refusée");
    benchmark::DoNotOptimize(entree);
  }
}

// The figures for 100, 300 and 999 half-moves show the cost growing with the game's length alone.
BENCHMARK(BM_Rejeu)->Arg(100)->Arg(300)->Arg(MAX_COUPS)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HistoireEtNulle)->Arg(100)->Arg(300)->Arg(MAX_COUPS)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExportPgn300DemiCoups)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImportPgn300DemiCoups)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImportCarnet300DemiCoups)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pionvert::banc

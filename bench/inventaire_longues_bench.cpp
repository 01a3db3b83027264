// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "gamefile/dossier.h"
#include "gamefile/ecriture.h"
#include "games/inventaire.h"
#include "positions.h"
#include "rules/commit.h"
#include "rules/lecture_coup.h"
#include "rules/trait.h"

namespace pionvert::banc {
namespace {

namespace fs = std::filesystem;

constexpr int PARTIES = 20;
constexpr int DEMI_COUPS = 998;

// The players' folder after twenty long games: every half-move of each is a file, 20 × 998 =
// 19,960 files of up to 998 half-moves (90 MB). Each game opens with its own two pawn moves, then
// the knights go back and forth: no game ends, and no two are alike.
class LonguesParties {
 public:
  LonguesParties() : racine_(fs::temp_directory_path() / ("pionvert_bench_" + std::to_string(std::random_device{}()))) {
    fs::create_directories(racine_);
    for (int numero = 0; numero < PARTIES; ++numero) jouer_partie(numero);
  }
  ~LonguesParties() {
    std::error_code ignore;
    fs::remove_all(racine_, ignore);
  }
  const fs::path& dossier() const { return racine_; }

 private:
  void jouer_partie(int numero) const {
    static constexpr const char* pions_blancs[] = {"a2a3", "a2a4", "b2b3", "b2b4", "c2c3", "c2c4", "d2d3",
                                                   "d2d4", "e2e3", "e2e4", "g2g3", "g2g4", "h2h3", "h2h4"};
    static constexpr const char* cavaliers[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
    Partie partie = position_de(INITIALE);
    partie.noms[BLANC] = "Joueur";
    partie.noms[NOIR] = "Adversaire" + std::to_string(numero);
    for (int k = 1; k <= DEMI_COUPS; ++k) {
      const std::string texte = k == 1   ? pions_blancs[numero % 14]
                                : k == 2 ? (numero < 14 ? "a7a6" : "a7a5")
                                         : cavaliers[(k - 3) % 4];
      std::string erreur;
      const auto coup = lire_coup(partie, texte, erreur);
      if (!coup) throw std::runtime_error(texte + " : " + erreur);
      if (valider_coup(partie, *coup).refus) throw std::runtime_error(texte);
      passer_trait(partie);
      // Written plainly: the atomic save's flush to the disk would make the setup take minutes.
      std::ofstream(racine_ / nom_fichier_sortie(partie), std::ios::binary) << octets_fichier(lignes_fichier(partie));
    }
  }

  fs::path racine_;
};

// «Mes parties» or `parties` over nearly 20,000 files of up to 998 half-moves: each file read and
// checked once, grouped by its moves' empreinte, the newest of each game read again and replayed.
// The goal is under 2 s.
void BM_InventaireVingtMilleFichiers(benchmark::State& etat) {
  static const LonguesParties parties;
  for (auto _ : etat) {
    const Inventaire inventaire = inventaire_parties(parties.dossier(), {});
    if (inventaire.parties.size() != PARTIES || !inventaire.ecartes.empty()) etat.SkipWithError("inventaire inattendu");
    benchmark::DoNotOptimize(inventaire);
  }
}

BENCHMARK(BM_InventaireVingtMilleFichiers)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace pionvert::banc

// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "gamefile/ecriture.h"
#include "gamefile/lecture.h"
#include "games/inventaire.h"
#include "games/questions_ouverture.h"
#include "positions.h"
#include "rules/commit.h"
#include "rules/coups.h"

namespace pionvert::banc {
namespace {

namespace fs = std::filesystem;

constexpr int FICHIERS = 1000;
constexpr int DEMI_COUPS = 40;

// A player's folders after a season of games: games of 40 half-moves between 25 pairs, each
// half-move a file, the player's own in the game folder and the opponent's in the downloads.
class Saison {
 public:
  Saison() : racine_(fs::temp_directory_path() / ("pionvert_bench_" + std::to_string(std::random_device{}()))) {
    int fichiers = 0;
    for (int paire = 0; fichiers < FICHIERS; ++paire) fichiers += jouer_partie(paire, FICHIERS - fichiers);
  }
  ~Saison() {
    std::error_code ignore;
    fs::remove_all(racine_, ignore);
  }
  fs::path jeu() const { return racine_ / "jeu"; }
  fs::path recus() const { return racine_ / "recus"; }

 private:
  // Plays at most reste half-moves, each chosen among the legal ones by a formula so that no
  // two games are alike; the player has white. Returns the number of files written.
  int jouer_partie(int paire, int reste) const {
    Partie partie = position_de(INITIALE);
    partie.noms[BLANC] = "Joueur";
    partie.noms[NOIR] = "Adversaire" + std::to_string(paire);
    int ecrits = 0;
    for (int k = 1; k <= DEMI_COUPS && ecrits < reste; ++k) {
      const std::vector<Coup> coups = coups_legaux(partie);
      if (coups.empty()) break;
      const Coup& coup = coups[static_cast<std::size_t>(paire * 7 + k * 13) % coups.size()];
      if (valider_coup(partie, coup).refus) break;
      const ResultatEnvoi envoi = envoyer(partie, k % 2 == 1 ? jeu() : recus());
      if (!envoi.ok || lecture_fic_entree(envoi.chemin, partie)) break;
      ++ecrits;
    }
    return ecrits;
  }

  fs::path racine_;
};

// The listing of «Mes parties» over 1,000 files in two folders: every file read and checked,
// grouped into games and sorted. The goal is under 200 ms.
void BM_InventaireMilleFichiers(benchmark::State& etat) {
  static const Saison saison;
  for (auto _ : etat) {
    const Inventaire inventaire = inventaire_parties(saison.jeu(), {saison.recus()});
    if (inventaire.parties.empty() || !inventaire.ecartes.empty()) etat.SkipWithError("inventaire inattendu");
    benchmark::DoNotOptimize(inventaire);
  }
}

BENCHMARK(BM_InventaireMilleFichiers)->Unit(benchmark::kMillisecond);

// The questions of an opening (every file opened in the window asks them): questions_ouverture over
// an empty game folder and 1,000 received files in the downloads, for a file of one of those
// games (the inventory, the newer file read, the histories). The goal is under 100 ms.
void BM_QuestionsOuvertureMilleRecus(benchmark::State& etat) {
  static const Saison saison;
  static const fs::path tous = [] {
    const fs::path dossier = saison.jeu().parent_path() / "telechargements";
    fs::create_directories(dossier);
    for (const fs::path& source : {saison.jeu(), saison.recus()})
      for (const auto& entree : fs::directory_iterator(source))
        fs::copy_file(entree.path(), dossier / entree.path().filename(), fs::copy_options::skip_existing);
    return dossier;
  }();
  const fs::path chemin = tous / "Joueur-Adversaire3_20.sch";
  Partie ouverte;
  if (lecture_fic_entree(chemin, ouverte)) etat.SkipWithError("fichier manquant");
  for (auto _ : etat)
    benchmark::DoNotOptimize(questions_ouverture(ouverte, chemin, saison.jeu().parent_path() / "vide", {tous}));
}

BENCHMARK(BM_QuestionsOuvertureMilleRecus)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pionvert::banc

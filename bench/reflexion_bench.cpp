// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "gamefile/ecriture.h"
#include "gamefile/lecture.h"
#include "games/inventaire.h"
#include "games/reflexion.h"
#include "positions.h"
#include "rules/commit.h"
#include "rules/coups.h"

namespace pionvert::banc {
namespace {

namespace fs = std::filesystem;

constexpr int PARTIES = 200;
constexpr int DEMI_COUPS = 25;  // 200 games of 25 files: 5,000 files

// 200 games going on, each half-move a file dated a day or two after the one it answers, the
// player's own in the game folder, the opponent's in the downloads; half of the received files
// noted as first opened a few hours before their date.
class Correspondances {
 public:
  Correspondances()
      : racine_(fs::temp_directory_path() / ("pionvert_bench_temps_" + std::to_string(std::random_device{}()))) {
    for (int paire = 0; paire < PARTIES; ++paire) jouer_partie(paire);
  }
  ~Correspondances() {
    std::error_code ignore;
    fs::remove_all(racine_, ignore);
  }
  fs::path jeu() const { return racine_ / "jeu"; }
  fs::path recus() const { return racine_ / "recus"; }
  const PremieresOuvertures& ouvertures() const { return ouvertures_; }

 private:
  void jouer_partie(int paire) {
    Partie partie = position_de(INITIALE);
    partie.noms[BLANC] = "Joueur";
    partie.noms[NOIR] = "Adversaire" + std::to_string(paire);
    auto date = std::chrono::file_clock::now() - std::chrono::days(2 * DEMI_COUPS);
    for (int k = 1; k <= DEMI_COUPS; ++k) {
      const std::vector<Coup> coups = coups_legaux(partie);
      if (coups.empty()) break;
      if (valider_coup(partie, coups[static_cast<std::size_t>(paire * 7 + k * 13) % coups.size()]).refus) break;
      const ResultatEnvoi envoi = envoyer(partie, k % 2 == 1 ? jeu() : recus());
      if (!envoi.ok || lecture_fic_entree(envoi.chemin, partie)) break;
      date += std::chrono::hours(20 + (paire * 11 + k * 17) % 40);
      fs::last_write_time(envoi.chemin, date);
      if (k % 4 == 0) {
        const auto sys = std::chrono::floor<std::chrono::seconds>(std::chrono::file_clock::to_sys(date));
        ouvertures_.quand[cle_ouverture(partie.noms, empreintes_des_coups(partie).back())] =
            sys - std::chrono::hours(3);
      }
    }
  }

  fs::path racine_;
  PremieresOuvertures ouvertures_;
};

// parties --temps and «Mes parties» with its columns of time: the inventory of 5,000 files in
// two folders, then each game's reflection time. The goal is under 100 ms.
void BM_InventaireEtTempsCinqMilleFichiers(benchmark::State& etat) {
  static const Correspondances scene;
  const auto maintenant = std::chrono::system_clock::now();
  for (auto _ : etat) {
    const Inventaire inventaire = inventaire_parties(scene.jeu(), {scene.recus()});
    if (inventaire.parties.size() != PARTIES) etat.SkipWithError("inventaire inattendu");
    int jours = 0;
    for (const PartieTrouvee& partie : inventaire.parties) {
      const TempsReflexion temps = temps_de_reflexion(partie, scene.ouvertures(), maintenant);
      jours += temps.jours[BLANC] + temps.jours[NOIR];
    }
    benchmark::DoNotOptimize(jours);
  }
}

BENCHMARK(BM_InventaireEtTempsCinqMilleFichiers)->Unit(benchmark::kMillisecond);

// The reflection time alone, over the inventory already read: what the columns add to the list.
void BM_TempsDeDeuxCentsParties(benchmark::State& etat) {
  static const Correspondances scene;
  static const Inventaire inventaire = inventaire_parties(scene.jeu(), {scene.recus()});
  const auto maintenant = std::chrono::system_clock::now();
  for (auto _ : etat) {
    for (const PartieTrouvee& partie : inventaire.parties)
      benchmark::DoNotOptimize(temps_de_reflexion(partie, scene.ouvertures(), maintenant));
  }
}

BENCHMARK(BM_TempsDeDeuxCentsParties)->Unit(benchmark::kMicrosecond);

// The store of first openings when full (OUVERTURES_MAX): read, as parties --temps and the window
// read it, and one opening noted, as the window does when it opens a file.
class MagasinPlein {
 public:
  MagasinPlein()
      : chemin_(fs::temp_directory_path() / ("pionvert_bench_ouvertures_" + std::to_string(std::random_device{}())) /
                "premieres_ouvertures.txt") {
    fs::create_directories(chemin_.parent_path());
    std::ofstream flux(chemin_, std::ios::binary);
    for (std::size_t k = 0; k < OUVERTURES_MAX; ++k) {
      char ligne[40];
      std::snprintf(ligne, sizeof ligne, "%016llx %zu\n",
                    static_cast<unsigned long long>((k + 1) * 0x9E3779B97F4A7C15ULL), 1'700'000'000 + k);
      flux << ligne;
    }
  }
  ~MagasinPlein() {
    std::error_code ignore;
    fs::remove_all(chemin_.parent_path(), ignore);
  }
  const fs::path& chemin() const { return chemin_; }

 private:
  fs::path chemin_;
};

void BM_PremieresOuverturesLues(benchmark::State& etat) {
  static const MagasinPlein magasin;
  for (auto _ : etat) benchmark::DoNotOptimize(charger_premieres_ouvertures(magasin.chemin()));
}

BENCHMARK(BM_PremieresOuverturesLues)->Unit(benchmark::kMillisecond);

void BM_PremiereOuvertureNotee(benchmark::State& etat) {
  static const MagasinPlein magasin;
  Partie partie = position_de(INITIALE);
  partie.noms[BLANC] = "Joueur";
  int n = 0;
  for (auto _ : etat) {
    partie.noms[NOIR] = "Adversaire" + std::to_string(n++);  // a new file each time
    if (noter_premiere_ouverture(magasin.chemin(), partie, std::chrono::system_clock::now()))
      etat.SkipWithError("écriture refusée");
  }
}

BENCHMARK(BM_PremiereOuvertureNotee)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pionvert::banc

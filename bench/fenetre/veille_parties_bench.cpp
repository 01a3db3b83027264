// SPDX-License-Identifier: GPL-3.0-or-later
// The watcher's reaction to the opponent's new file: from the file written in a watched folder to
// its notification, over a player's folders of 1 and of 200 games (25 files each, 5,000 in all).
// The pause that gathers a burst of changes is included. The goal is under 500 ms.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <vector>

#include "gamefile/ecriture.h"
#include "gamefile/lecture.h"
#include "history/position_initiale.h"
#include "rules/commit.h"
#include "rules/coups.h"
#include "ui/desktop/notifications.h"
#include "ui/desktop/veille_parties.h"

namespace {

namespace fs = std::filesystem;
using namespace pionvert;

constexpr int FICHIERS_PAR_PARTIE = 25;

struct Comptees : Notifications {
  int nombre = 0;
  void notifier(const QString&, const QString&) override { ++nombre; }
};

// The player has white in every game; his files are in the game folder, the opponent's in the
// received one, each half-move a file.
class Saison {
 public:
  explicit Saison(int nombre) {
    for (int paire = 0; paire < nombre; ++paire) {
      Partie partie = position_initiale();
      partie.noms[BLANC] = "Joueur";
      partie.noms[NOIR] = "Adversaire" + std::to_string(paire);
      parties_.push_back(std::move(partie));
      for (int k = 0; k < FICHIERS_PAR_PARTIE; ++k) jouer(static_cast<std::size_t>(paire));
    }
  }
  fs::path jeu() const { return fs::path(racine_.filePath(QStringLiteral("jeu")).toStdString()); }
  fs::path recus() const { return fs::path(racine_.filePath(QStringLiteral("recus")).toStdString()); }
  fs::path vues() const { return fs::path(racine_.filePath(QStringLiteral("vues")).toStdString()); }
  std::size_t nombre() const { return parties_.size(); }

  // The next half-move of game i, chosen among the legal ones by a formula so that no two games
  // are alike, written where its side's files go; false when the game cannot go on.
  bool jouer(std::size_t i) {
    Partie& partie = parties_[i];
    const std::vector<Coup> coups = coups_legaux(partie);
    if (coups.empty()) return false;
    const Coup& coup = coups[(i * 7 + static_cast<std::size_t>(partie.nbcoups) * 13) % coups.size()];
    const bool joueur = partie.trait == BLANC;
    if (valider_coup(partie, coup).refus) return false;
    fs::create_directories(joueur ? jeu() : recus());
    const ResultatEnvoi envoi = envoyer(partie, joueur ? jeu() : recus());
    return envoi.ok && !lecture_fic_entree(envoi.chemin, partie);
  }

 private:
  QTemporaryDir racine_;
  std::vector<Partie> parties_;
};

bool attendre(const std::function<bool()>& condition) {
  QElapsedTimer chrono;
  chrono.start();
  while (!condition() && chrono.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  return condition();
}

void BM_VeilleJusquALaNotification(benchmark::State& state) {
  Saison saison(static_cast<int>(state.range(0)));
  Comptees notifications;
  VeilleParties veille(notifications, saison.vues());
  int lectures = 0;
  QObject::connect(&veille, &VeilleParties::parties_lues, [&lectures] { ++lectures; });
  veille.demarrer([&saison] { return DossiersDesParties{saison.jeu(), {saison.recus()}}; });
  std::size_t i = 0;
  for (auto _ : state) {
    const int avant = notifications.nombre;
    QElapsedTimer chrono;
    chrono.start();
    if (!saison.jouer(i)) state.SkipWithError("partie arrêtée");
    if (!attendre([&] { return notifications.nombre > avant; })) state.SkipWithError("aucune notification en 10 s");
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::nanoseconds(chrono.nsecsElapsed())).count());
    // The player's answer, its reading done, before the next file.
    const int lues = lectures;
    if (!saison.jouer(i) || !attendre([&] { return lectures > lues && !veille.en_attente(); }))
      state.SkipWithError("réponse non lue");
    i = (i + 1) % saison.nombre();
  }
  state.counters["fichiers"] = static_cast<double>(saison.nombre()) * FICHIERS_PAR_PARTIE;
}
BENCHMARK(BM_VeilleJusquALaNotification)
    ->Arg(1)
    ->Arg(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace

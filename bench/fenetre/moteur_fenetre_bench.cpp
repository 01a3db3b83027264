// SPDX-License-Identifier: GPL-3.0-or-later
// The window with the analysis engine on: the time from the «Moteur» toggle to the first line
// shown, and the board's frame time (a click on a piece, its marks drawn) with and without the
// engine thinking, so that the board is seen to stay as quick while it runs. Offscreen, with the
// real stockfish; skipped without it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <memory>

#include "engine/moteur.h"
#include "record/partie.h"
#include "ui/board/vue_plateau.h"
#include "ui/dialogs/reglages_moteur.h"
#include "ui/echiquier.h"

namespace {

using pionvert::Echiquier;

// A window on the real game of the window tests, in analysis, its home and settings private.
class Banc {
 public:
  Banc() {
    qputenv("HOME", dossier_.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", dossier_.filePath(QStringLiteral("config")).toUtf8());
    QDir(dossier_.path()).mkdir(QStringLiteral("parties"));
    qputenv("PIONVERT_DOSSIER", dossier_.filePath(QStringLiteral("parties")).toUtf8());
    pionvert::ecrire_reglages_moteur({});
    echiquier_ = std::make_unique<Echiquier>(
        Echiquier::Demarrage{QStringLiteral(PIONVERT_DONNEES_TEST "/fenetre/italienne.sch"), [] {}});
    echiquier_->show();
    echiquier_->activateWindow();
    if (!QTest::qWaitForWindowExposed(echiquier_.get()) || !QTest::qWaitForWindowActive(echiquier_.get()))
      qFatal("la fenêtre ne s'est pas montrée");
    QTest::keyClick(echiquier_.get(), Qt::Key_A);
  }

  Echiquier& echiquier() { return *echiquier_; }
  QPushButton& bouton() { return *echiquier_->findChild<QPushButton*>(QStringLiteral("Moteur")); }
  QListWidget& lignes() { return *echiquier_->findChild<QListWidget*>(QStringLiteral("LignesMoteur")); }
  // A score begins every line the engine gives; «… cherche…» is shown before the first.
  bool ligne_montree() { return lignes().count() > 0 && !lignes().item(0)->text().endsWith(u'…'); }

  // A click on the square at index of the displayed board, and its marks painted.
  void cliquer(int index) {
    const QPointF unites(pionvert::zi(static_cast<pionvert::Entier>(index)) + 2.5,
                         pionvert::zj(static_cast<pionvert::Entier>(index)) + 2.5);
    VuePlateau& vue = echiquier_->vue();
    QTest::mouseClick(vue.viewport(), Qt::LeftButton, Qt::NoModifier, vue.point_ecran(unites));
    vue.viewport()->repaint();
  }

 private:
  using VuePlateau = pionvert::VuePlateau;
  QTemporaryDir dossier_;
  std::unique_ptr<Echiquier> echiquier_;
};

bool stockfish_absent(benchmark::State& state) {
  std::string erreur;
  if (pionvert::trouver_moteur(std::nullopt, erreur)) return false;
  state.SkipWithError(erreur.c_str());
  return true;
}

void BM_MoteurJusquALaPremiereLigne(benchmark::State& state) {
  if (stockfish_absent(state)) return;
  Banc banc;
  for (auto _ : state) {
    QElapsedTimer chrono;
    chrono.start();
    QTest::mouseClick(&banc.bouton(), Qt::LeftButton);
    while (!banc.ligne_montree() && chrono.elapsed() < 10000)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::nanoseconds(chrono.nsecsElapsed())).count());
    if (!banc.ligne_montree()) state.SkipWithError("aucune ligne en 10 s");
    QTest::mouseClick(&banc.bouton(), Qt::LeftButton);
  }
}
BENCHMARK(BM_MoteurJusquALaPremiereLigne)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// range(0): 1 with the engine thinking on the position shown, 0 without.
void BM_ImageDuPlateau(benchmark::State& state) {
  if (stockfish_absent(state)) return;
  Banc banc;
  if (state.range(0) == 1) {
    QTest::mouseClick(&banc.bouton(), Qt::LeftButton);
    while (!banc.ligne_montree()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  }
  // The bishop on c4 chosen, then dropped: each click draws or clears its marks.
  for (auto _ : state) {
    banc.cliquer(34);
    banc.cliquer(34);
    QCoreApplication::processEvents();
  }
  state.counters["moteur"] = banc.echiquier().moteur_en_marche();
}
BENCHMARK(BM_ImageDuPlateau)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The analysis engine as the window runs it: read whenever it writes, so the board never waits on
// it, its new lines announced at most four times a second, its deadlines checked by a timer, and
// the process ended with this object.

#include <QElapsedTimer>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>
#include <memory>
#include <variant>

#include "engine/analyse_continue.h"

namespace pionvert {

class MoteurAnalyse : public QObject {
  Q_OBJECT

 public:
  // Starts executable; a French reason when it cannot be started.
  static std::variant<std::unique_ptr<MoteurAnalyse>, QString> lancer(const std::string& executable,
                                                                      const DemandeAnalyse& demande);
  ~MoteurAnalyse() override;

  // Searches position from now on, unless it is the one searched already.
  void analyser(const Position& position);
  const AnalyseContinue& analyse() const { return analyse_; }

  // Time between two showings of new lines.
  static constexpr int INTERVALLE_MS = 250;

 signals:
  // The lines of analyse() changed since they were last announced.
  void lignes_changees();
  // The engine failed (reason in French) and is stopped; nothing more comes from it.
  void en_panne(const QString& raison);

 private:
  explicit MoteurAnalyse(AnalyseContinue analyse);
  void lire();
  void annoncer();

  AnalyseContinue analyse_;
  QSocketNotifier notifieur_;
  QTimer minuterie_;
  QElapsedTimer depuis_annonce_;
  bool a_annoncer_ = false;
};

}  // namespace pionvert

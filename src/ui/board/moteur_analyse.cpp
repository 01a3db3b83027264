// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/moteur_analyse.h"

namespace pionvert {

std::variant<std::unique_ptr<MoteurAnalyse>, QString> MoteurAnalyse::lancer(const std::string& executable,
                                                                            const DemandeAnalyse& demande) {
  auto lance = AnalyseContinue::lancer(executable, demande);
  if (auto* erreur = std::get_if<std::string>(&lance)) return QString::fromStdString(*erreur);
  return std::unique_ptr<MoteurAnalyse>(new MoteurAnalyse(std::move(std::get<AnalyseContinue>(lance))));
}

MoteurAnalyse::MoteurAnalyse(AnalyseContinue analyse)
    : analyse_(std::move(analyse)), notifieur_(analyse_.descripteur_sortie(), QSocketNotifier::Read) {
  connect(&notifieur_, &QSocketNotifier::activated, this, &MoteurAnalyse::lire);
  // Also when the engine is silent: its deadlines, and the lines held back by the interval.
  minuterie_.setInterval(INTERVALLE_MS);
  connect(&minuterie_, &QTimer::timeout, this, [this] {
    lire();
    if (a_annoncer_) annoncer();
  });
  minuterie_.start();
}

MoteurAnalyse::~MoteurAnalyse() {
  // Before the process closes its pipe under the notifier.
  notifieur_.setEnabled(false);
  analyse_.arreter();
}

void MoteurAnalyse::analyser(const Position& position) {
  if (analyse_.position() == position) return;
  analyse_.analyser(position);
  // The lines of the position left are gone at once; the first of the new one will show at once.
  a_annoncer_ = false;
  depuis_annonce_.invalidate();
  emit lignes_changees();
}

void MoteurAnalyse::lire() {
  if (!notifieur_.isEnabled()) return;
  const AnalyseContinue::Nouvelles nouvelles = analyse_.lire();
  if (nouvelles.erreur) {
    notifieur_.setEnabled(false);
    minuterie_.stop();
    emit en_panne(QString::fromStdString(*nouvelles.erreur));
    return;
  }
  if (!nouvelles.lignes) return;
  a_annoncer_ = true;
  // The first lines of a search show at once; the next ones wait for the interval.
  if (!depuis_annonce_.isValid() || depuis_annonce_.elapsed() >= INTERVALLE_MS) annoncer();
}

void MoteurAnalyse::annoncer() {
  a_annoncer_ = false;
  depuis_annonce_.start();
  emit lignes_changees();
}

}  // namespace pionvert

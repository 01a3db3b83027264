// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/analyse_continue.h"

#include <algorithm>

#include "notation/fen.h"
#include "rules/coups.h"

namespace pionvert {

std::variant<AnalyseContinue, std::string> AnalyseContinue::lancer(const std::string& executable,
                                                                   const DemandeAnalyse& demande,
                                                                   const DelaisMoteur& delais) {
  auto lance = ProcessusMoteur::lancer(executable);
  if (auto* erreur = std::get_if<std::string>(&lance)) return *erreur;
  AnalyseContinue analyse(std::move(std::get<ProcessusMoteur>(lance)), demande, delais);
  if (!analyse.moteur_.ecrire(commande_uci())) return std::string("le moteur s'est arrêté (uci)");
  return analyse;
}

AnalyseContinue::AnalyseContinue(ProcessusMoteur moteur, const DemandeAnalyse& demande, const DelaisMoteur& delais)
    : moteur_(std::move(moteur)), demande_(demande), delais_(delais), echeance_(Horloge::now() + delais.poignee) {
  demande_.lignes = std::clamp(demande_.lignes, 1, LIGNES_MAX);
}

void AnalyseContinue::analyser(const Position& position) {
  voulue_ = position;
  lignes_.clear();
  sans_coup_ = coups_legaux(position).empty();
  if (prete()) chercher(Horloge::now());
}

void AnalyseContinue::chercher(Horloge::time_point maintenant) {
  if (en_recherche_) {
    moteur_.ecrire(commande_stop());
    if (arrets_en_cours_++ == 0) echeance_ = maintenant + delais_.marge;
    en_recherche_ = false;
  }
  if (!voulue_ || sans_coup_) return;
  moteur_.ecrire(commande_position(ecrire_fen(*voulue_), {}));
  moteur_.ecrire(commande_go(SansFin{}));
  en_recherche_ = true;
}

AnalyseContinue::Nouvelles AnalyseContinue::lire(Horloge::time_point maintenant) {
  Nouvelles nouvelles;
  if (etape_ == Etape::finie) return nouvelles;
  std::string ligne;
  for (int lues = 0; lues < LECTURE_MAX; ++lues) {
    const Lecture lu = moteur_.lire(ligne, maintenant);
    if (lu == Lecture::delai) break;
    if (lu == Lecture::fin) return echec("le moteur s'est arrêté");
    if (lu == Lecture::ligne) recevoir(lire_ligne_uci(ligne), maintenant, nouvelles);
  }
  if (maintenant > echeance_) {
    if (etape_ == Etape::uciok) return echec("le moteur n'a pas répondu à temps (uciok)");
    if (etape_ == Etape::readyok) return echec("le moteur n'a pas répondu à temps (readyok)");
    if (arrets_en_cours_ > 0) return echec("le moteur ne répond plus (bestmove)");
  }
  return nouvelles;
}

void AnalyseContinue::recevoir(const LigneUci& ligne, Horloge::time_point maintenant, Nouvelles& nouvelles) {
  if (etape_ == Etape::uciok) {
    if (const auto* id = std::get_if<IdUci>(&ligne); id && id->champ == "name") nom_ = id->valeur;
    if (!std::holds_alternative<UciOk>(ligne)) return;
    for (const std::string& commande : commandes_reglages(demande_)) moteur_.ecrire(commande);
    etape_ = Etape::readyok;
    echeance_ = maintenant + delais_.poignee;
    return;
  }
  if (etape_ == Etape::readyok) {
    if (!std::holds_alternative<ReadyOk>(ligne)) return;
    etape_ = Etape::prete;
    chercher(maintenant);
    return;
  }
  if (std::holds_alternative<MeilleurCoup>(ligne)) {
    // A stopped search's bestmove, or the end of one the engine found no more to say about.
    if (arrets_en_cours_ > 0)
      --arrets_en_cours_;
    else
      en_recherche_ = false;
    return;
  }
  const auto* info = std::get_if<InfoUci>(&ligne);
  if (!info || arrets_en_cours_ > 0 || !en_recherche_) return;
  auto lue = ligne_analyse(*voulue_, *info);
  if (!lue || lue->rang < 1 || lue->rang > demande_.lignes) return;
  // A bound only says the search is not settled: it replaces no exact score already shown.
  const bool borne = lue->score.borne_basse || lue->score.borne_haute;
  auto ancienne = lignes_.find(lue->rang);
  if (borne && ancienne != lignes_.end()) return;
  lignes_.insert_or_assign(lue->rang, std::move(*lue));
  nouvelles.lignes = true;
}

AnalyseContinue::Nouvelles AnalyseContinue::echec(std::string raison) {
  etape_ = Etape::finie;
  en_recherche_ = false;
  moteur_.arreter();
  return {false, std::move(raison)};
}

std::vector<LigneAnalyse> AnalyseContinue::lignes() const {
  std::vector<LigneAnalyse> rangees;
  for (const auto& [rang, ligne] : lignes_) rangees.push_back(ligne);
  return rangees;
}

}  // namespace pionvert

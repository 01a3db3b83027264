// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An endless analysis for a window: the engine shakes hands, then searches the position asked last
// until asked another, each step taken on what it has written so far. Nothing here waits on the
// engine, so its owner stays free while it thinks; deadlines are checked at each read.

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/moteur.h"

namespace pionvert {

class AnalyseContinue {
 public:
  // Starts executable and sends uci; the answer is read by the next calls of lire. A French
  // message when it cannot be started.
  static std::variant<AnalyseContinue, std::string> lancer(const std::string& executable, const DemandeAnalyse& demande,
                                                           const DelaisMoteur& delais = {});

  // From now on the lines are position's: the search under way is stopped and whatever it still
  // says is dropped. Sent at once when the engine is ready, else as soon as it is. A position
  // without a legal move is not searched.
  void analyser(const Position& position);

  struct Nouvelles {
    bool lignes = false;                // lignes() changed
    std::optional<std::string> erreur;  // the engine failed: it is stopped, the session is over
  };
  // Reads what the engine has written, without waiting (at most LECTURE_MAX lines a call, so that
  // a flood cannot hold the owner), and checks the deadlines against maintenant.
  Nouvelles lire(Horloge::time_point maintenant = Horloge::now());

  // Ends the engine ("stop", "quit", then a kill); done once, also by the destructor.
  void arreter() { moteur_.arreter(); }

  bool prete() const { return etape_ == Etape::prete; }
  // The position last asked has no legal move: there is nothing to search.
  bool sans_coup() const { return sans_coup_; }
  const std::string& nom() const { return nom_; }
  const std::optional<Position>& position() const { return voulue_; }
  // The best lines found so far for position(), by rank, at most the lines asked for.
  std::vector<LigneAnalyse> lignes() const;
  int descripteur_sortie() const { return moteur_.descripteur_sortie(); }
  pid_t pid() const { return moteur_.pid(); }

  static constexpr int LECTURE_MAX = 512;

 private:
  enum class Etape { uciok, readyok, prete, finie };
  AnalyseContinue(ProcessusMoteur moteur, const DemandeAnalyse& demande, const DelaisMoteur& delais);
  void recevoir(const LigneUci& ligne, Horloge::time_point maintenant, Nouvelles& nouvelles);
  void chercher(Horloge::time_point maintenant);
  Nouvelles echec(std::string raison);

  ProcessusMoteur moteur_;
  DemandeAnalyse demande_;
  DelaisMoteur delais_;
  Etape etape_ = Etape::uciok;
  Horloge::time_point echeance_;  // of the handshake's step, then of the bestmove after a stop
  std::string nom_;
  std::optional<Position> voulue_;
  bool sans_coup_ = false;
  bool en_recherche_ = false;
  int arrets_en_cours_ = 0;  // bestmoves still owed by stopped searches: their lines are old
  std::map<int, LigneAnalyse> lignes_;
};

}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding an analysis engine and asking it for its best lines on one position.

#include <chrono>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/ligne_analyse.h"
#include "engine/processus.h"
#include "engine/uci.h"
#include "record/position.h"

namespace pionvert {

inline const std::string MOTEUR_ABSENT =
    "Aucun moteur d'analyse trouvé : installez-en un (apt install stockfish) ; Pionvert3 fonctionne sans.";

// The engine to run: explicite when given (it must be an executable file), else `stockfish` on
// PATH, else /usr/games/stockfish. nullopt, with MOTEUR_ABSENT or why explicite is refused in
// erreur, otherwise.
std::optional<std::string> trouver_moteur(const std::optional<std::string>& explicite, std::string& erreur);

struct DelaisMoteur {
  std::chrono::milliseconds poignee{5000};     // for uciok, then for readyok
  std::chrono::milliseconds marge{5000};       // for the bestmove, past the search's time or its stop
  std::chrono::milliseconds recherche{30000};  // a search by depth or endless, stopped then
};

struct DemandeAnalyse {
  Limite limite = Profondeur{18};
  int lignes = 3;  // MultiPV, 1..LIGNES_MAX
  int threads = 1;
  int hash = 16;  // MiB
};
inline constexpr int LIGNES_MAX = 16;

// The options demande sets (Threads, Hash, MultiPV), then isready: what follows the engine's uciok.
std::vector<std::string> commandes_reglages(const DemandeAnalyse& demande);

// An engine that said uciok and readyok, with its name when it gave one.
struct MoteurPret {
  ProcessusMoteur processus;
  std::string nom;
};

// Starts executable and shakes hands: uci / uciok, the options, isready / readyok. A French
// message when it cannot be started, exits, or does not answer in time; the child is then gone.
std::variant<MoteurPret, std::string> demarrer_moteur(const std::string& executable, const DemandeAnalyse& demande,
                                                      const DelaisMoteur& delais = {});

// Analyses position until the engine's bestmove: the last line of each rank, ranks in order. A
// search by depth (or endless) still running at delais.recherche is stopped and gives what it
// found. A French message when the engine exits, does not end in time, or gives no usable line.
std::variant<std::vector<LigneAnalyse>, std::string> analyser_position(MoteurPret& moteur, const Position& position,
                                                                       const DemandeAnalyse& demande,
                                                                       const DelaisMoteur& delais = {});

}  // namespace pionvert

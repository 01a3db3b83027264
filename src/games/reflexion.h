// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The days each side of a game has used, from the dates of its files, as correspondence chess
// counts them: a move's time runs from the arrival of the file it answers to the file written in
// answer, so the opponent's includes the transmission (the postmark rule). Whole days: a move
// made within 24 hours of its arrival uses none, 47 hours use one.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/inventaire.h"
#include "games/premieres_ouvertures.h"

namespace pionvert {

struct TempsReflexion {
  Entier camp_joueur = BLANC;
  // Each side's moves in order, whole days each; nullopt where a missing file hides the arrival
  // or the answer. White's first move counts none when the game has no file before it (the
  // game began with it).
  ParCote<std::vector<std::optional<int>>> coups;
  ParCote<int> jours{};  // the sums of the known moves
  int manquants = 0;     // half-move counts without a file, from the game's first file to its newest
  // Files dated before a file they answer (a copy that took a later date, a clock set wrong):
  // their date is taken as that earlier file's, so that no move counts less than nothing.
  int desordres = 0;
  bool en_cours = false;    // not over: a side's time runs
  Entier au_trait = BLANC;  // whose time runs
  int attente = 0;          // whole days since the newest file, while en_cours
};

// The reflection time of partie at maintenant. For each half-move count the earliest date of
// its copies is kept (a file re-sent or saved twice counts from its first copy); for a file the
// opponent wrote, also its first opening in ouvertures when earlier. Nothing is read or written.
TempsReflexion temps_de_reflexion(const PartieTrouvee& partie, const PremieresOuvertures& ouvertures,
                                  std::chrono::system_clock::time_point maintenant);

// The game of inventaire that ouverte's half-moves begin (the same names in the same colours),
// null when none.
const PartieTrouvee* partie_du_fichier(const Inventaire& inventaire, const Partie& ouverte);

// «0 jour», «1 jour», «12 jours».
std::string texte_jours(int jours);

// «à vous depuis 3 jours», «à l'adversaire depuis aujourd'hui» (within 24 hours); empty when the
// game is over.
std::string texte_attente(const TempsReflexion& temps);

// «incomplet : 3 fichiers manquent», «incomplet : 1 fichier manque»; empty when none is missing.
std::string texte_incomplet(const TempsReflexion& temps);

// For the mail: «Temps de réflexion : vous 12 jours, Bob 9 jours», followed by « (incomplet :
// 1 fichier manque) » when the count is.
std::string texte_temps_de_reflexion(const TempsReflexion& temps, std::string_view adversaire);

// A side's average days per known move, nullopt before its first.
std::optional<double> moyenne_par_coup(const TempsReflexion& temps, Entier camp);
// «1,5 jour», «2,0 jours», one decimal with a comma as French writes it; «-» for none.
std::string texte_moyenne(std::optional<double> moyenne);

}  // namespace pionvert

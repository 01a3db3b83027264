// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The analysis engine's settings, kept in the program's settings file (group "moteur").

#include <QString>
#include <optional>
#include <string>

#include "engine/moteur.h"

namespace pionvert {

struct ReglagesMoteur {
  QString chemin;  // empty: found automatically (stockfish on PATH, then /usr/games)
  int threads = 1;
  int hash = 64;   // MiB
  int lignes = 3;  // 1..LIGNES_MAX
  bool operator==(const ReglagesMoteur&) const = default;
};

inline constexpr int HASH_MAX = 4096;  // MiB
// One thread per core at most, and at least one when the system does not say.
int threads_max();

// The settings as kept, each value checked: a missing, non-numeric or out-of-range value (a
// hand-edited file) gives its default or its nearest bound, never an error.
ReglagesMoteur lire_reglages_moteur();
// Keeps reglages, the path as given, without expansion; false when the settings file cannot be
// written.
bool ecrire_reglages_moteur(const ReglagesMoteur& reglages);

// What the engine layer is asked: the path (nullopt when automatic) and an endless search with
// the chosen threads, hash and lines.
std::optional<std::string> chemin_explicite(const ReglagesMoteur& reglages);
DemandeAnalyse demande_continue(const ReglagesMoteur& reglages);

}  // namespace pionvert

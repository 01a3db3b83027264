#pragma once
// The positions the benchmarks run on, loaded from the perft table like any game file.

#include <stdexcept>
#include <string>

#include "../tests/core/donnees_perft.h"
#include "game/lecture.h"

namespace pionvert::banc {

// The position named nom in tests/data/perft.txt; the initial one is "initiale".
inline Partie position_perft(const std::string& nom) {
  for (const auto& position : essai::lire_positions_perft()) {
    if (position.nom != nom) continue;
    Partie partie;
    if (auto refus = lire_partie(position.fichier, partie)) throw std::runtime_error(refus->message);
    return partie;
  }
  throw std::runtime_error("position absente du tableau perft : " + nom);
}

inline constexpr const char* INITIALE = "initiale";
inline constexpr const char* DEUXIEME = "roques, clouages et promotions";
inline constexpr const char* TROISIEME = "finale de tours et pions, en passant sous clouage";
inline constexpr const char* MILIEU = "milieu de partie symetrique";
inline constexpr const char* BERGER = "mat du berger en un coup";

}  // namespace pionvert::banc

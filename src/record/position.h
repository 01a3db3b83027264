// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the rules work on: a position alone, with no file lines, texts or selection, small enough
// to copy by the thousand (a history, a search tree).

#include <array>
#include <cstdint>

#include "record/vocabulaire.h"

namespace pionvert {

// Check state of the side to move (after a commit: of the side receiving the turn).
inline constexpr Entier ETAT_NORMAL = 0;
inline constexpr Entier ETAT_ECHEC = 1;
inline constexpr Entier ETAT_MAT = 2;
inline constexpr Entier ETAT_PAT = 3;

// The three-digit count of the file holds at most 999 half-moves.
inline constexpr int MAX_COUPS = 999;
inline constexpr int MAX_PRISES = 20;

// An array indexed by side, -1 (white) and 1 (black); the middle index is unused.
template <typename T>
struct ParCote {
  std::array<T, 3> valeurs{};
  constexpr T& operator[](int cote) { return valeurs[static_cast<std::size_t>(cote + 1)]; }
  constexpr const T& operator[](int cote) const { return valeurs[static_cast<std::size_t>(cote + 1)]; }
  bool operator==(const ParCote&) const = default;
};

// A set of squares, bit s for square s.
using MasqueCases = std::uint64_t;

constexpr bool contient(MasqueCases cases, int s) { return s >= 0 && s < 64 && (cases >> s & 1) != 0; }

// One half-move in the view of the side that plays it.
struct Coup {
  Entier depart = 0;
  Entier arrivee = 0;
  Entier promue = 0;  // DAME..CAVALIER for a promotion, 0 otherwise
  bool operator==(const Coup&) const = default;
};

// The board and every stored square are in the view of the side to move (`trait`), which sits
// at the bottom and plays toward row 0; castling rights and captured pieces are held by colour.
// One-based arrays keep index 0 unused.
struct Position {
  Plateau plateau{};
  ParCote<std::array<std::int8_t, MAX_PRISES + 1>> prises{};  // prises[s][1..nbprises[s]]
  ParCote<Entier> nbprises{};
  Entier trait = BLANC;
  Entier etat = ETAT_NORMAL;
  Entier nbcoups = 0;  // half-moves played to reach it
  ParCote<Entier> petit_roque_perdu{};
  ParCote<Entier> grand_roque_perdu{};
  std::array<Entier, 3> en_passant{0, AUCUNE, AUCUNE};  // [1] toward column + 1, [2] toward column - 1

  // The knight's eight jumps as column and row offsets, entries 1..8.
  static constexpr std::array<Entier, 9> saut_cavalier_x{0, -2, -1, 1, 2, 2, 1, -1, -2};
  static constexpr std::array<Entier, 9> saut_cavalier_y{0, -1, -2, -2, -1, 1, 2, 2, 1};

  bool operator==(const Position&) const = default;
};

}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Geometry the rules walk again and again, worked out once: the squares from each square to the
// edge in each direction, the knight's jump squares and the line joining two squares. Sets of
// squares are 64-bit masks, bit s for square s.

#include <array>
#include <bit>
#include <cstdint>

#include "record/position.h"

namespace pionvert::regles {

struct Direction {
  int dx, dy;
};

// Diagonals first, then straight lines, in the generator's order.
inline constexpr std::array<Direction, 8> DIRECTIONS{
    {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
inline constexpr int AUCUNE_DIRECTION = -1;

constexpr bool est_diagonale(int direction) { return direction < 4; }

// The change of square index of one step in each direction.
inline constexpr std::array<int, 8> PAS = [] {
  std::array<int, 8> pas{};
  for (std::size_t d = 0; d < 8; ++d) pas[d] = DIRECTIONS[d].dx + 8 * DIRECTIONS[d].dy;
  return pas;
}();
constexpr int pas(int direction) { return PAS[static_cast<std::size_t>(direction)]; }

constexpr std::uint64_t masque(int s) { return std::uint64_t{1} << s; }

// Of the squares (not none) on one ray in direction d, the nearest to the ray's start. The
// highest square as 63 ^ countl_zero, which the compiler folds into the one bsr instruction
// (63 - countl_zero costs two more).
constexpr int plus_proche(std::uint64_t cases, int direction) {
  return pas(direction) > 0 ? std::countr_zero(cases) : 63 ^ std::countl_zero(cases);
}

// std::popcount is a library call on the x86-64 baseline, and perft counts every piece's moves;
// built for the popcnt instruction (PIONVERT_POPCNT), it is one instruction.
constexpr int nombre_de_cases(std::uint64_t m) {
#ifdef __POPCNT__
  return std::popcount(m);
#else
  m -= m >> 1 & 0x5555555555555555;
  m = (m & 0x3333333333333333) + (m >> 2 & 0x3333333333333333);
  m = (m + (m >> 4)) & 0x0F0F0F0F0F0F0F0F;
  return static_cast<int>((m * 0x0101010101010101) >> 56);
#endif
}

// The squares of a mask in increasing order: for (Entier s : CasesDuMasque{m}).
struct CasesDuMasque {
  struct Iterateur {
    std::uint64_t reste;
    Entier operator*() const { return static_cast<Entier>(std::countr_zero(reste)); }
    Iterateur& operator++() {
      reste &= reste - 1;
      return *this;
    }
    bool operator!=(const Iterateur& autre) const { return reste != autre.reste; }
  };
  std::uint64_t masque;
  Iterateur begin() const { return {masque}; }
  Iterateur end() const { return {0}; }
};

struct Tables {
  std::array<std::array<std::uint64_t, 8>, 64> rayon{};     // from a to the edge, a excluded, per direction
  std::array<std::uint64_t, 64> sauts{};                    // the knight's jump squares
  std::array<std::uint64_t, 64> pas_du_roi{};               // the king's steps
  std::array<std::uint64_t, 64> lignes_diagonales{};        // the four diagonal rays at once
  std::array<std::uint64_t, 64> lignes_droites{};           // and the four straight ones
  std::array<std::uint64_t, 64> pas_diagonaux{};            // the king's steps along the diagonals
  std::array<std::uint64_t, 64> pas_droits{};               // and along the straight lines
  std::array<std::uint64_t, 64> pions_preneurs{};           // whence an opponent's pawn takes on a
  std::array<std::array<std::int8_t, 64>, 64> direction{};  // direction from a to b on one line, or none
};

constexpr Tables construire_tables() {
  Tables t;
  for (int a = 0; a < 64; ++a) {
    const int x = a % 8, y = a / 8;
    t.direction[a].fill(AUCUNE_DIRECTION);
    for (int d = 0; d < 8; ++d) {
      for (int cx = x + DIRECTIONS[d].dx, cy = y + DIRECTIONS[d].dy; cx >= 0 && cx <= 7 && cy >= 0 && cy <= 7;
           cx += DIRECTIONS[d].dx, cy += DIRECTIONS[d].dy) {
        t.rayon[a][d] |= masque(cx + 8 * cy);
        t.direction[a][cx + 8 * cy] = static_cast<std::int8_t>(d);
      }
    }
    for (int d = 0; d < 8; ++d) {
      if (t.rayon[a][d] != 0) t.pas_du_roi[a] |= masque(a + pas(d));
      (est_diagonale(d) ? t.lignes_diagonales : t.lignes_droites)[a] |= t.rayon[a][d];
    }
    t.pas_diagonaux[a] = t.pas_du_roi[a] & t.lignes_diagonales[a];
    t.pas_droits[a] = t.pas_du_roi[a] & t.lignes_droites[a];
    // The opponent's pawns play toward row 7: they take on a from the row above it.
    if (y >= 1 && x >= 1) t.pions_preneurs[a] |= masque(a - 9);
    if (y >= 1 && x <= 6) t.pions_preneurs[a] |= masque(a - 7);
    for (int j = 1; j <= 8; ++j) {
      const int cx = x + Position::saut_cavalier_x[j], cy = y + Position::saut_cavalier_y[j];
      if (cx >= 0 && cx <= 7 && cy >= 0 && cy <= 7) t.sauts[a] |= masque(cx + 8 * cy);
    }
  }
  return t;
}

inline constexpr Tables TABLES = construire_tables();

}  // namespace pionvert::regles

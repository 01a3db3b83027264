#pragma once
// Geometry the rules walk again and again, worked out once: the squares to the edge in each
// direction, the knight's jump squares and the line joining two squares.

#include <array>
#include <cstdint>

#include "game/partie.h"

namespace pionvert::regles {

struct Direction {
  int dx, dy;
};

// Diagonals first, then straight lines, in the generator's order.
inline constexpr std::array<Direction, 8> DIRECTIONS{
    {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
inline constexpr int AUCUNE_DIRECTION = -1;

constexpr bool est_diagonale(int direction) { return direction < 4; }
constexpr int pas(int direction) { return DIRECTIONS[direction].dx + 8 * DIRECTIONS[direction].dy; }

struct Tables {
  std::array<std::array<std::int8_t, 8>, 64> longueur{};  // squares before the edge, per direction
  std::array<std::array<std::int8_t, 8>, 64> saut{};      // knight jump squares, in the knight table's order
  std::array<std::int8_t, 64> nombre_sauts{};
  std::array<std::array<std::int8_t, 64>, 64> direction{};  // direction from a to b on one line, or none
};

constexpr Tables construire_tables() {
  Tables t;
  for (int a = 0; a < 64; ++a) {
    const int x = a % 8, y = a / 8;
    t.direction[a].fill(AUCUNE_DIRECTION);
    for (int d = 0; d < 8; ++d) {
      int n = 0;
      for (int cx = x + DIRECTIONS[d].dx, cy = y + DIRECTIONS[d].dy; cx >= 0 && cx <= 7 && cy >= 0 && cy <= 7;
           cx += DIRECTIONS[d].dx, cy += DIRECTIONS[d].dy) {
        ++n;
        t.direction[a][cx + 8 * cy] = static_cast<std::int8_t>(d);
      }
      t.longueur[a][d] = static_cast<std::int8_t>(n);
    }
    for (int j = 1; j <= 8; ++j) {
      const int cx = x + Partie::saut_cavalier_x[j], cy = y + Partie::saut_cavalier_y[j];
      if (cx >= 0 && cx <= 7 && cy >= 0 && cy <= 7)
        t.saut[a][t.nombre_sauts[a]++] = static_cast<std::int8_t>(cx + 8 * cy);
    }
  }
  return t;
}

inline constexpr Tables TABLES = construire_tables();

}  // namespace pionvert::regles

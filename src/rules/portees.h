// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The squares pieces reach on a board given as masks, inline: the generator's quick case asks
// them for every piece, and perft for every position of its tree.

#include <array>
#include <cstdint>

#include "record/position.h"
#include "rules/tables.h"

namespace pionvert::regles {

inline constexpr std::uint64_t TOUTES_LES_CASES = ~std::uint64_t{0};
inline constexpr std::uint64_t COLONNE_0 = 0x0101010101010101, COLONNE_7 = COLONNE_0 << 7;
inline constexpr std::uint64_t RANGEE_0 = 0xFF, RANGEE_5 = RANGEE_0 << 40;

// The squares the pawns of trait on pions reach toward row 0, en passant aside: one step, two
// from row 6, and the captures toward column - 1 and + 1, kept apart (two pawns may take on one
// square). A pawn on row 0, only in a damaged file, reaches none.
inline std::array<std::uint64_t, 4> pas_des_pions(std::uint64_t pions, std::uint64_t occupees, std::uint64_t adverses) {
  const std::uint64_t un_pas = pions >> 8 & ~occupees;
  return {un_pas, (un_pas & RANGEE_5) >> 8 & ~occupees, (pions & ~COLONNE_0) >> 9 & adverses,
          (pions & ~COLONNE_7) >> 7 & adverses};
}

// The squares of the four rays of directions premiere.. from pos, each up to and with its first
// piece. A ray toward higher squares keeps the bits up to its lowest piece, which the bits that
// b - 1 changes give (all of them without one); toward lower squares a sentinel on square 0 (a
// corner no such ray leaves) stands for the edge. No ray needs a test; given vers, those that
// miss it are left out.
template <int premiere>
std::uint64_t rayons(Entier pos, std::uint64_t occupees, std::uint64_t vers = TOUTES_LES_CASES) {
  std::uint64_t atteintes = 0;
  for (int d = premiere; d < premiere + 4; ++d) {
    const std::uint64_t rayon = TABLES.rayon[pos][d];
    if (vers != TOUTES_LES_CASES && (rayon & vers) == 0) continue;
    const std::uint64_t bloqueurs = rayon & occupees;
    atteintes |= pas(d) > 0 ? rayon & (bloqueurs ^ (bloqueurs - 1))
                            : rayon & ~TABLES.rayon[plus_proche(bloqueurs | masque(0), d)][d];
  }
  return atteintes;
}
inline std::uint64_t diagonales(Entier pos, std::uint64_t occupees, std::uint64_t vers = TOUTES_LES_CASES) {
  return rayons<0>(pos, occupees, vers);
}
inline std::uint64_t droites(Entier pos, std::uint64_t occupees, std::uint64_t vers = TOUTES_LES_CASES) {
  return rayons<4>(pos, occupees, vers);
}

// The squares a queen, rook, bishop or knight (est_piece_promue) on pos reaches, each ray up to
// and with its first piece, whoever it belongs to.
inline std::uint64_t portee(Entier magnitude, Entier pos, std::uint64_t occupees) {
  switch (magnitude) {
    case CAVALIER: return TABLES.sauts[pos];
    case FOU: return diagonales(pos, occupees);
    case TOUR: return droites(pos, occupees);
    default: return diagonales(pos, occupees) | droites(pos, occupees);
  }
}

// The same squares among libres alone. A queen, rook or bishop none of whose steps lands on
// libres, as most are early in a game, is not walked.
inline std::uint64_t portee_dans(Entier magnitude, Entier pos, std::uint64_t occupees, std::uint64_t libres) {
  const std::uint64_t premiers = magnitude == FOU    ? TABLES.pas_diagonaux[pos]
                                 : magnitude == TOUR ? TABLES.pas_droits[pos]
                                                     : TABLES.pas_du_roi[pos];
  if (magnitude != CAVALIER && (premiers & libres) == 0) return 0;
  return portee(magnitude, pos, occupees) & libres;
}

}  // namespace pionvert::regles

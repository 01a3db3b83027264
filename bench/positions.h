// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The positions the benchmarks run on, read by the core's FEN reader.

#include <stdexcept>

#include "rules/fen_verifiee.h"

namespace pionvert::banc {

// The initial position and the second (Kiwipete) to fifth positions of the published perft
// tables; the sixth is MILIEU.
inline constexpr const char* INITIALE = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
inline constexpr const char* DEUXIEME = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
inline constexpr const char* TROISIEME = "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1";
inline constexpr const char* QUATRIEME = "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1";
inline constexpr const char* CINQUIEME = "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8";
// A symmetrical middlegame, both sides castled, and the position before the scholar's mate.
inline constexpr const char* MILIEU = "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 1";
inline constexpr const char* BERGER = "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 0 1";

inline Partie position_de(const char* fen) {
  Partie partie;
  if (auto refus = lire_fen(fen, partie)) throw std::runtime_error(*refus);
  return partie;
}

}  // namespace pionvert::banc

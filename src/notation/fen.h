#pragma once
// Forsyth-Edwards notation of a position, written, in the standard orientation (white at the
// bottom).

#include <string>

#include "game/partie.h"

namespace pionvert {

// The square of the standard board (0 = a8, 63 = h1) in the view of side trait.
constexpr Entier case_du_trait(Entier standard, Entier trait) {
  return trait == BLANC ? standard : case_tournee(standard);
}

// The placement from the eighth rank down, the side to move, the castling rights of the
// record, the en passant target when the record gives one, 0 for the halfmove clock and the
// move number nbcoups / 2 + 1.
std::string ecrire_fen(const Partie& partie);
// The same with the halfmove clock, when the game's history gives it.
std::string ecrire_fen(const Partie& partie, int horloge);

}  // namespace pionvert

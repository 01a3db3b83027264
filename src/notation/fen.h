// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Forsyth-Edwards notation of a position as text, written and read, in the standard orientation
// (white at the bottom). Whether the position read can arise in a game is for the rules to say.

#include <optional>
#include <string>
#include <string_view>

#include "record/partie.h"

namespace pionvert {

// The square of the standard board (0 = a8, 63 = h1) in the view of side trait.
constexpr Entier case_du_trait(Entier standard, Entier trait) {
  return trait == BLANC ? standard : case_tournee(standard);
}

// The placement from the eighth rank down, the side to move, the castling rights of the
// record, the en passant target when the record gives one, 0 for the halfmove clock and the
// move number nbcoups / 2 + 1.
std::string ecrire_fen(const Position& partie);
// The same with the halfmove clock, when the game's history gives it.
std::string ecrire_fen(const Position& partie, int horloge);

// What is wrong with a FEN text.
enum class FauteFen {
  champs,             // not 2 to 6 fields; nombre says how many
  trait,              // the side field, in texte, is neither "w" nor "b"
  rangees,            // the placement has not 8 ranks
  piece,              // texte is a letter that names no piece
  rangee_incomplete,  // rank nombre does not hold 8 squares
  roques,             // the castling field, in texte, is not "-" nor made of K Q k q
  en_passant,         // the en passant field, in texte, is not "-" nor a square of rank nombre
  horloge,            // the halfmove clock is not a whole number
  numero,             // the move number is not 1..MAX_COUPS / 2 + 1
};

struct RefusFen {
  FauteFen faute;
  std::string texte{};  // the part of the text at fault, as given
  int nombre = 0;
};

// Reads placement, side, castling rights and en passant target (the last two may be left out,
// as "-"), then the halfmove clock, which is not kept, and the move number, which sets nbcoups.
// The board and en passant squares land in the view of the side to move, etat is 0. Only the
// text is checked: any placement of pieces is taken. nullopt on success; otherwise the fault and
// partie unchanged.
std::optional<RefusFen> lire_texte_fen(std::string_view fen, Partie& partie);

}  // namespace pionvert

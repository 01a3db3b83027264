#pragma once
// Forsyth-Edwards notation of a position, in the standard orientation (white at the bottom).

#include <optional>
#include <string>
#include <string_view>

#include "game/partie.h"

namespace pionvert {

// The placement from the eighth rank down, the side to move, the castling rights of the
// record, the en passant target when the record gives one, 0 for the halfmove clock and the
// move number nbcoups / 2 + 1.
std::string ecrire_fen(const Position& partie);
// The same with the halfmove clock, when the game's history gives it.
std::string ecrire_fen(const Position& partie, int horloge);

// Reads placement, side, castling rights and en passant target (the last two may be left out,
// as "-"), then the halfmove clock, which is not kept, and the move number, which sets nbcoups.
// The board and en passant squares land in the view of the side to move, etat is 0. Only the text is checked: any
// placement of pieces is taken, as the rules' own tests need. nullopt on success; otherwise a French message and partie
// unchanged.
std::optional<std::string> lire_position_fen(std::string_view fen, Partie& partie);

// The same for a position that can arise in a game, with its true check state in etat: each side
// has one king, no pawn stands on the first or last rank, the side not to move is not in check.
std::optional<std::string> lire_fen(std::string_view fen, Partie& partie);

}  // namespace pionvert

#pragma once
// The replayed game in the PGN standard's export format, for the player's database.

#include <string>

#include "history/rejeu.h"

namespace pionvert {

// "1-0" or "0-1" after a mate, "1/2-1/2" after a stalemate or when the rules draw the game
// (fivefold repetition, 75 moves, insufficient material), "*" while it goes on.
std::string resultat_pgn(const Historique& historique);

// The Seven Tag Roster in its order (Event "Partie par correspondance", Site "?", Date
// "????.??.??", Round "-", White and Black the players' names, Result), an empty line, the move
// numbers and the SAN of every half-move in lines of at most 79 characters, the result, and an
// empty line. UTF-8, lines ended by LF.
std::string texte_pgn(const Historique& historique);

}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The replayed game in the PGN standard's export format, for the player's database.

#include <string>
#include <vector>

#include "history/rejeu.h"
#include "pgn/pgn_lecture.h"

namespace pionvert {

// A tag pair line, [nom "valeur"] with " and \\ escaped, ended by LF.
std::string ligne_etiquette(const std::string& nom, const std::string& valeur);

// Words joined by blanks, a new line before any word that would pass 79 columns; ended by LF.
std::string lignes_de(const std::vector<std::string>& mots);

// "1-0" or "0-1" after a mate, "1/2-1/2" after a stalemate or when the rules draw the game
// (fivefold repetition, 75 moves, insufficient material), "*" while it goes on.
std::string resultat_pgn(const Historique& historique);

// The Seven Tag Roster in its order (Event "Partie par correspondance", Site "?", Date
// "????.??.??", Round "-", White and Black the players' names, Result), an empty line, the move
// numbers and the SAN of every half-move in lines of at most 79 characters, the result, and an
// empty line. UTF-8, lines ended by LF.
// etiquettes, the tags an imported game came with, take the place of the fixed values: the
// roster's Event, Site, Date, Round and Result (the rules' result when they ended the game, the
// names always the game's), the others after it in their order.
std::string texte_pgn(const Historique& historique, const std::vector<EtiquettePgn>& etiquettes = {});

}  // namespace pionvert

#pragma once
// What an imported PGN game holds that its game file cannot: comments, glyphs, variations and
// tags, kept as the game's notebook entry.

#include <istream>
#include <variant>

#include "notebook/lecture_carnet.h"

namespace pionvert {

// The game numero of the PGN text in flux (the one importer_pgn imports) as a notebook entry: its
// tree with comments, NAGs and variations, and of its tags Event, Site, Date, Round, White,
// Black, Result, Termination, WhiteElo and BlackElo, in that order. Moves in English letters.
// The first fault otherwise, as lire_carnet gives it.
std::variant<EntreeCarnet, ErreurPgn> entree_importee(std::istream& flux, int numero);

}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a notebook or a repertoire: PGN games with their variations, comments and NAGs kept,
// each as a tree of variations played by the rules engine.

#include <cstddef>
#include <istream>
#include <string>
#include <variant>
#include <vector>

#include "history/rejeu.h"
#include "notebook/arbre.h"
#include "pgn/pgn_lecture.h"

namespace pionvert {

// One game of a notebook.
struct EntreeCarnet {
  std::vector<EtiquettePgn> etiquettes;  // in their order, White and Black included
  Arbre arbre;
  std::string resultat = "*";  // the termination marker ("*" when the game has none)
};

// More games than a notebook or a repertoire holds: the file is refused beyond.
inline constexpr std::size_t PARTIES_CARNET_MAX = 10'000;

// The value of tag nom, nullptr when the entry has none.
const std::string* valeur_etiquette(const EntreeCarnet& entree, std::string_view nom);
// Sets tag nom (added at the end when missing).
void poser_etiquette(EntreeCarnet& entree, const std::string& nom, const std::string& valeur);

// A game already played from the initial position, whose moves the reader takes instead of
// playing them again: in a line that has followed the game so far, a move written as the game's
// next half-move is written (its SAN, English letters, check suffix included), or as textes says
// it was read, gets its node from historique.
struct CoupsConnus {
  const Historique& historique;
  std::vector<std::string> textes{};  // textes[k], when given, the SAN half-move k + 1 was read from, in English
};

// Every game of the PGN text in flux, from the initial position, the moves in SAN with English
// letters as PGN has them. A comment after a move is that move's; before the first move, the
// root's; at the start of a variation, its first move's. NAGs and the glyphs !, ?, !!, ??, !?,
// ?! become NAGs. Bounded: the lexer's 4,096 bytes a token, the tag section's limits,
// NOEUDS_MAX moves and PARTIES_CARNET_MAX games in all. The first fault otherwise, at its line,
// in French: a move not legal, a variation left open or opened before any move, a set-up
// position (SetUp "1"). With connus, the moves of that game are taken from it.
std::variant<std::vector<EntreeCarnet>, ErreurPgn> lire_carnet(std::istream& flux, const CoupsConnus* connus = nullptr);

// The game numero (1 for the first) of flux as lire_carnet reads it, the games before it read
// and dropped one by one, so that a database of any length can be read for one game.
std::variant<EntreeCarnet, ErreurPgn> lire_entree(std::istream& flux, int numero, const CoupsConnus* connus = nullptr);
// The same from the place of lexique, which keeps the "{...}" comments (or gives again a copy of
// the tokens of one that does).
std::variant<EntreeCarnet, ErreurPgn> lire_entree(LexiquePgn& lexique, int numero, const CoupsConnus* connus = nullptr);

}  // namespace pionvert

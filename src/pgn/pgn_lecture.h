// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game of a PGN file: its tag pairs and the moves of its main line, as written.

#include <istream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "pgn/pgn_lexique.h"

namespace pionvert {

struct EtiquettePgn {
  std::string nom;
  std::string valeur;  // the bytes as written, \" and \\ undone
  int ligne = 0;
};

struct CoupPgn {
  std::string san;  // as written, annotations apart
  int ligne = 0;
};

struct PartiePgn {
  std::vector<EtiquettePgn> etiquettes;
  std::vector<CoupPgn> coups;  // the main line; variations, comments, NAGs and move numbers dropped
  std::string resultat;        // the termination marker, empty when the game has none
  // The first game's tokens, from the text's start to its end, as the notebook's reader reads
  // them (see LexiquePgn::copier); nullopt for another game or a copy dropped.
  std::optional<std::vector<LexemePgn>> lexemes;
};

struct ErreurPgn {
  int ligne = 0;  // the PGN line at fault, 0 for the file as a whole
  std::string message;
};

// A game's tag section: far more than any real game has, and little memory whatever the file.
inline constexpr std::size_t ETIQUETTES_MAX = 256;
inline constexpr std::size_t OCTETS_ETIQUETTES_MAX = 64 * 1024;  // names and values together

// Among the moves, of the import's main line and of the notebook's trees alike: a move number
// ("12" of "12."; its periods are tokens of their own).
bool numero_de_coup(const std::string& symbole);

// Among the moves: the fault of a token that has no place there (a character PGN does not
// allow, a tag's bracket or string); nullopt for any other.
std::optional<ErreurPgn> faute_parmi_les_coups(const LexemePgn& lexeme);

// The tag section at the lexer's place (none when no "[" comes), appended to etiquettes and
// bounded by ETIQUETTES_MAX and OCTETS_ETIQUETTES_MAX, so that a file of nothing but tags holds
// little in memory. The fault at its line otherwise.
std::optional<ErreurPgn> lire_etiquettes(LexiquePgn& lexique, std::vector<EtiquettePgn>& etiquettes);

// The game numero (1 for the first) of the PGN text in flux, read token by token: the games
// before it are skipped without being kept. Stops with an error beyond max_coups half-moves,
// ETIQUETTES_MAX tags or OCTETS_ETIQUETTES_MAX bytes of tags, at the line of the one too many.
std::variant<PartiePgn, ErreurPgn> lire_partie_pgn(std::istream& flux, int numero, std::size_t max_coups);

}  // namespace pionvert

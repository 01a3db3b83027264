// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game brought in from a PGN file, as the game file its players would have sent.

#include <istream>
#include <optional>
#include <string>
#include <variant>

#include "history/rejeu.h"
#include "pgn/pgn_lexique.h"
#include "record/partie.h"

namespace pionvert {

struct OptionsImport {
  int numero = 1;                     // the game's rank in the file, 1 for the first
  std::optional<std::string> blancs;  // names given instead of the White and Black tags
  std::optional<std::string> noirs;
};

enum class FauteImport {
  lecture,         // the PGN text itself, or no such game in the file
  variante,        // a Variant tag of another game than chess
  position_posee,  // a SetUp or FEN tag: the game does not start from the initial position
  noms,            // the names refused as the new-game dialog refuses them
  lettres_melees,  // moves in English letters and moves in French letters
  coup,            // a move unreadable, not SAN, illegal or ambiguous, or played after the end
};

struct ErreurImport {
  int ligne = 0;        // the PGN line at fault, 0 for the file as a whole or the names given
  std::string message;  // French, beginning with "ligne N du PGN" when there is a line
  FauteImport faute = FauteImport::lecture;
};

struct PartieImportee {
  Partie partie;
  Historique historique;  // its moves as rejouer gives them, played once for both
  // The SAN each half-move was read from, when the game is in English letters (empty otherwise):
  // the notebook's reader takes those moves from historique.
  std::vector<std::string> textes;
  // What the player is told beside the file written, each a French line.
  std::optional<std::string> noms_rendus_valides;  // names of the tags changed, see rendre_noms_valides
  std::optional<std::string> partie_coupee;        // the text looks cut off, and how many half-moves were read
  // The game's tokens as the notebook's reader reads them (PartiePgn::lexemes), so that its entry
  // is made without reading the text again.
  std::optional<std::vector<LexemePgn>> lexemes;
};

// The game numero of the PGN text in flux, played move by move from the initial position
// through the same SAN reader and commit as the tool's jouer, the turn passed after the last:
// the record that enregistrer writes into the file the player of the last move sends, byte for
// byte the one jouer gives after the same moves from a new game. Moves in English letters, or
// all in French letters (R D T F C; a game with neither reads as English first); a move in UCI
// form (g1f3) is refused as not SAN. A Variant tag other than "Standard", "chess" or "From
// Position" is refused; a FEN tag of the initial position, with its clocks or without, is no
// set-up. Names from the options, else from the White and Black tags (UTF-8 or Windows-1252)
// made valid by rendre_noms_valides, then checked by verifier_noms. At most MAX_COUPS
// half-moves. The game looks cut off when it neither ends in mate or stalemate nor has its
// termination marker, or when that marker is not the result its Result tag gives.
std::variant<PartieImportee, ErreurImport> importer_pgn(std::istream& flux, const OptionsImport& options);

}  // namespace pionvert

#pragma once
// A game brought in from a PGN file, as the game file its players would have sent.

#include <istream>
#include <optional>
#include <string>
#include <variant>

#include "game/partie.h"

namespace pionvert {

struct OptionsImport {
  int numero = 1;                     // the game's rank in the file, 1 for the first
  std::optional<std::string> blancs;  // names given instead of the White and Black tags
  std::optional<std::string> noirs;
};

enum class FauteImport {
  lecture,         // the PGN text itself, or no such game in the file
  position_posee,  // a SetUp or FEN tag: the game does not start from the initial position
  noms,            // the names refused as the new-game dialog refuses them
  lettres_melees,  // moves in English letters and moves in French letters
  coup,            // a move unreadable, illegal or ambiguous, or played after the end
};

struct ErreurImport {
  int ligne = 0;        // the PGN line at fault, 0 for the file as a whole or the names given
  std::string message;  // French, beginning with "ligne N du PGN" when there is a line
  FauteImport faute = FauteImport::lecture;
};

// The game numero of the PGN text in flux, played move by move from the initial position
// through the same SAN reader and commit as the tool's jouer, the turn passed after the last:
// the record that enregistrer writes into the file the player of the last move sends, byte for
// byte the one jouer gives after the same moves from a new game. Moves in English letters, or
// all in French letters (R D T F C; a game with neither reads as English first). Names from the
// options, else from the White and Black tags (UTF-8 or Windows-1252), checked by
// verifier_noms. At most MAX_COUPS half-moves.
std::variant<Partie, ErreurImport> importer_pgn(std::istream& flux, const OptionsImport& options);

}  // namespace pionvert

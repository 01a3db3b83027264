#pragma once
// Reading a game file into the record.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/partie.h"

namespace pionvert {

// Why a game file was refused: the line at fault (0 when it concerns the whole file, or the
// board as a whole, as for a missing king) and a complete French message naming that line.
struct ErreurLecture {
  int ligne = 0;
  std::string message;
};

// Reads the game file at chemin into partie (board, side, state, rights, captures, names, move
// texts, file lines, plateau_copie, nomfic). On refusal partie is left exactly as it was.
std::optional<ErreurLecture> lecture_fic_entree(const std::filesystem::path& chemin, Partie& partie);

// The same from the file's bytes; nomfic is left as it was.
std::optional<ErreurLecture> lire_partie(std::string_view octets, Partie& partie);

}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a game file into the record.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "record/partie.h"

namespace pionvert {

// What kind of fault a game file was refused for.
enum class FauteLecture {
  fichier,          // not a file, or it cannot be opened or read
  taille,           // over 1 MiB
  ligne_manquante,  // fewer lines than the header and the count announce
  statut,           // line 3: side, check state, castling rights, en passant squares
  compte,           // line 4: the half-move count
  prises,           // lines 5 and 6: the captured pieces
  piece,            // lines 7 to 14: a code that is no piece
  rois,             // not one king of each side
  pions,            // a pawn on the first or last row
  etat,             // the check state of line 3 disagrees with the position
  forme,            // UTF-16, or lines ended by CR alone
  nom,              // lines 1 and 2: a name no program writes (empty, a control character…)
};

// Why a game file was refused: the line at fault (0 when it concerns the whole file; the first
// board line for a king missing), the French message, which names the file and that line as in
// "Alice-Bob_3.sch, ligne 7 : …" (the file's name cut to 60 characters), and the kind of fault.
struct ErreurLecture {
  int ligne = 0;
  std::string message;
  FauteLecture faute = FauteLecture::fichier;
};

// Reads the game file at chemin into partie (board, side, state, rights, captures, names, move
// texts, file lines, nomfic). On refusal partie is left exactly as it was. date, when given, gets
// the file's last write time, read from the file opened.
std::optional<ErreurLecture> lecture_fic_entree(const std::filesystem::path& chemin, Partie& partie,
                                                std::filesystem::file_time_type* date = nullptr);

// The same from the file's bytes; nomfic is left as it was, and the message begins "Ligne 7 : …".
std::optional<ErreurLecture> lire_partie(std::string_view octets, Partie& partie);

}  // namespace pionvert

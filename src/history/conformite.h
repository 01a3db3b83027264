// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a loaded game file is what its moves say: the replay's end compared with the file.

#include <optional>
#include <string>

#include "history/rejeu.h"
#include "record/partie.h"

namespace pionvert {

// Every difference between partie, as loaded, and the end of its history: board, side to move,
// captured pieces, en passant squares, check state, and the castling rights where king and rook
// still stand on their home squares. «Le fichier ne correspond pas à ses coups : …» naming them,
// or nullopt when there is none.
std::optional<std::string> ecart_avec_fichier(const Historique& historique, const Partie& partie);

struct HistoriqueFichier {
  std::optional<Historique> historique;  // set when the file is what its moves give
  std::string ecart;                     // otherwise «Le fichier ne correspond pas à ses coups : …»
};

// The history of a loaded game, for the features that need it. Call it on the game as loaded,
// before any move is committed (a pending move is not part of the file).
HistoriqueFichier historique_du_fichier(const Partie& partie);

// partie as loaded, its position replaced by the end of the replay of its moves (what the opponent
// really played): board, side to move, check state, castling rights, en passant squares and
// captures. Its names, move lines and file name are kept and its file lines rebuilt. nullopt when
// the moves themselves do not replay.
std::optional<Partie> partie_selon_ses_coups(const Partie& partie);

}  // namespace pionvert

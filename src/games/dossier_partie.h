// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// In which folder a save of a game goes. File names hold only the names and the count, so a
// second game between the same players, in the same colours, would take the first one's names:
// it gets a folder of its own inside the game folder, found again at each turn by its moves.

#include <filesystem>

#include "record/partie.h"

namespace pionvert {

// The folder where enregistrer(partie, …) should write, partie.nomfic being the file loaded:
// - a new game (nomfic a template, read only when partie holds at most one half-move): dossier_jeu, unless a game
// between these names has begun
//   there (a file of theirs past the count 0); then a new subfolder of dossier_jeu named
//   "<Blancs>-<Noirs> AAAA-MM-JJ" after today (" (2)", " (3)"… when taken by another game);
// - otherwise the folder of nomfic when it is dossier_jeu or one of its subfolders (not the
//   imported games' one, dossier_des_importees) and holds no file of another game; else
//   dossier_jeu if it holds none; else the subfolder of that name (any date) that holds this
//   game's files, or a new one.
// A file of these names belongs to another game when its moves part from partie's before its
// last half-move, or at its last one and go on further (another move there, nothing after it, is
// another move of this game: the replace question judges it). A file that cannot be read
// belongs to no game. Only reads; the writer makes the folder.
std::filesystem::path dossier_pour_enregistrer(const Partie& partie, const std::filesystem::path& dossier_jeu);

}  // namespace pionvert

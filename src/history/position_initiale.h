// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The position every game starts from, as a new-game template holds it.

#include <filesystem>

#include "record/partie.h"

namespace pionvert {

// White to move at the bottom, every castling right, no en passant square, no half-move.
Partie position_initiale();

// A new-game template, told by its content, never by its file name: no half-move, the initial
// position with white to move, and the template's own names «Blancs» and «Noirs». A file of that
// position with other names is the first file of a game whose player took black.
bool est_modele(const Partie& partie);

// The file at chemin is a template (false when it cannot be read).
bool fichier_modele(const std::filesystem::path& chemin);

}  // namespace pionvert

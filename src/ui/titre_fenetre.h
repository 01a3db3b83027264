// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's caption names the game on screen, so that a player with several games open
// can tell their windows apart.

#include <QString>

#include "history/rejeu.h"

namespace pionvert {

// «Alice – Bob, 12…Cf6 — Pionvert3» with the last half-move of historique; «Alice – Bob — Pionvert3»
// before any move or without a history (historique null: the file is not what its moves give).
QString titre_fenetre(const Partie& partie, const Historique* historique);

// The caption without a game.
QString titre_sans_partie();

}  // namespace pionvert

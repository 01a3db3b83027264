// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Before a save that would replace another game's file, or another move of this game: the
// player's word.

#include "gamefile/remplacement.h"

class QWidget;

namespace pionvert {

// True when the save may go ahead: nothing to lose, or the player chose «Remplacer».
bool remplacement_accepte(QWidget* parent, const ConstatRemplacement& constat);

}  // namespace pionvert

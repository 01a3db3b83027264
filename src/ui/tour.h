// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the main window's turn stands.

namespace pionvert {

enum class Tour {
  aucune_partie,
  a_jouer,       // a game loaded: a move to choose, or none left when the game is over
  joue,          // a move committed and not yet sent
  a_envoyer,     // a new game taken with black: the template goes out as loaded
  envoye,        // the next file is written; the board waits for another load
  vu_seulement,  // a file the player has already answered, only looked at: no move to choose
  finie,         // a game whose end is noted in its notebook, only looked at: no move to choose
};

}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The questions about a game file that is not what its moves give: what the opponent really played
// is the position of the moves, and a file written from the other one carries its damage on.

#include <QString>

class QWidget;

namespace pionvert {

// The box shown once the window is seen, ecart saying what differs. When the moves replay
// (reprise_possible) it offers «Reprendre depuis les coups» beside «Jouer le fichier tel quel», the
// default; true when the player takes the position of the moves.
bool proposer_reprise(QWidget* parent, const QString& ecart, bool reprise_possible);

// Asked before «Envoyer» writes the next file from such a game; true when the player agrees, the
// default being to write nothing.
bool ecrire_malgre_l_ecart(QWidget* parent);

}  // namespace pionvert

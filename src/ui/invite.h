// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the check label says besides the verdict: whose turn it is and what to do next.

#include <QString>

#include "record/partie.h"
#include "ui/tour.h"

namespace pionvert {

// What the prompt may speak of besides the turn and the game.
struct SujetsInvite {
  QString fichier_envoye;     // the player's file: written by the last save, or his answer already made
  QString adversaire;         // to whom the file written goes
  QString nulle;              // the draw the rules give or allow («Nulle possible : …»), empty when none
  QString promotion;          // «5.cxb8=C, promotion» when the last half-move loaded promoted, else empty
  QString temps;              // «Temps restant : vous 3 jours, Bob 12 jours» when a time limit presses
  bool non_conforme = false;  // the file shown is not what its moves give
  QString resultat;           // the end noted in the notebook («Partie nulle par accord (12/03/2027)»)
};

// The prompt of a turn, most urgent first: the file written after a save or already written, then
// a file that is not what its moves give (everything else said of it may be wrong), the button to
// press once a move is committed or a new game waits to be sent; after a load, that the game is over
// by mate or stalemate or can take no more moves, the days left under a time limit, the draw, the
// opponent's promotion, and last the side to move. A finished game's prompt is its noted end.
QString invite(Tour tour, const Partie& partie, const SujetsInvite& sujets);

// The verdict on the position, when there is one, on the line above the prompt.
QString texte_labelechec(const QString& verdict, const QString& invite);

}  // namespace pionvert

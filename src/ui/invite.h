#pragma once
// What the check label says besides the verdict: whose turn it is and what to do next.

#include <QString>

#include "game/partie.h"
#include "ui/tour.h"

namespace pionvert {

// The prompt of a turn, most urgent first: the button to press once a move is committed or a new
// game waits to be sent, the file written after a save; after a load, that the game is over by
// mate or stalemate, then the draw the rules give or allow (nulle, «Nulle possible : …», empty
// when none), and last the side to move.
QString invite(Tour tour, const Partie& partie, const QString& fichier_envoye, const QString& nulle);

// The verdict on the position, when there is one, on the line above the prompt.
QString texte_labelechec(const QString& verdict, const QString& invite);

}  // namespace pionvert

#pragma once
// What the check label says besides the verdict: whose turn it is and what to do next.

#include <QString>

#include "game/partie.h"
#include "ui/tour.h"

namespace pionvert {

// The prompt of a turn: the side to move after a load (or that the game is over), the button to
// press once a move is committed or a new game waits to be sent, the file written after a save.
QString invite(Tour tour, const Partie& partie, const QString& fichier_envoye);

// The verdict on the position, when there is one, on the line above the prompt.
QString texte_labelechec(const QString& verdict, const QString& invite);

}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The questions of an opening, as the core lists them (games/questions_ouverture.h): a newer file
// of the same game exists, or the player has already answered the file he opens.

#include "games/questions_ouverture.h"

class QWidget;

namespace pionvert {

// Asked before the file replaces the game on screen. First «Un fichier plus récent de cette
// partie existe : X. L'ouvrir à la place ?»: «Ouvrir le plus récent» takes X instead (a refusal of
// the reader is said, and the file asked for stays). Then «Vous avez déjà répondu à ce fichier
// (X).»: «Voir seulement», the default, keeps deja_repondu; «Jouer un autre coup» clears it. The
// file to open; whether it is what its moves give is asked once the window shows it.
FichierOuvert poser_questions_ouverture(QWidget* parent, QuestionsOuverture questions);

}  // namespace pionvert

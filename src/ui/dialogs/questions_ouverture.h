#pragma once
// The questions an opening asks from the scan of the player's folders: a newer file of the same
// game exists, or the player has already answered the file he opens.

#include <filesystem>

#include "games/inventaire.h"
#include "record/partie.h"

class QWidget;

namespace pionvert {

struct Ouverture {
  std::filesystem::path chemin;  // the file asked for, or the newer one the player took instead
  Partie partie;                 // as read from chemin
  // The player only looks at a file he has already answered: his answer, else empty.
  std::filesystem::path deja_repondu;
};

// Asked before ouverture replaces the game on screen. First «Un fichier plus récent de cette
// partie existe : X. L'ouvrir à la place ?», unless X is the player's own answer, which the next
// question names: «Ouvrir le plus récent» reads X instead (a refusal of the reader is said, and the
// file asked for stays). Then «Vous avez déjà répondu à ce fichier (X).»: «Voir seulement», the
// default, sets deja_repondu; «Jouer un autre coup» opens it as usual.
void poser_questions_ouverture(QWidget* parent, const Inventaire& inventaire, Ouverture& ouverture);

}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Before a save: would it replace a file that holds something else? File names are made of the
// players' names and the count only, so a second game between the same names, or names such as
// "Jean-Pierre" / "Marie" and "Jean" / "Pierre-Marie", write the same names as another game.
// Everything here only reads; whoever writes asks first and then calls enregistrer.

#include <filesystem>
#include <string>

#include "record/partie.h"

namespace pionvert {

enum class Remplacement {
  aucun,         // nothing to lose: no file of that name, or no content of its own (a symbolic
                 // link, whose target stays; a file with another hard link; a pipe, a device)
  identique,     // the very bytes about to be written: writing again sends the same file again
  autre_coup,    // this game (same names, same earlier half-moves) with another last half-move
  autre_partie,  // any other file: another game, a damaged file, a file that cannot be read
};

struct ConstatRemplacement {
  Remplacement genre = Remplacement::aucun;
  std::filesystem::path chemin;  // the file the save would write
  std::string coup;              // autre_coup: the last half-move of the file there ("Cg1-f3")
};

// What enregistrer(partie, dossier) would do to the file of that name, judged on the bytes it
// would write, octets (texte_fichier(partie).octets). A folder at that name is `aucun` too: the
// writer refuses it with its own message.
ConstatRemplacement remplacement_enregistrer(const Partie& partie, const std::filesystem::path& dossier,
                                             const std::string& octets);

// True for autre_coup and autre_partie: the save may go ahead only with the player's word.
bool accord_necessaire(const ConstatRemplacement& constat);

// The French sentence that says what would be lost, for autre_coup and autre_partie: « Le fichier
// Alice-Bob_3.sch existe déjà et contient une autre partie. », « Le fichier Alice-Bob_3.sch
// contient un autre coup de cette partie (Cg1-f3). ». Empty otherwise.
std::string decrire_remplacement(const ConstatRemplacement& constat);

}  // namespace pionvert

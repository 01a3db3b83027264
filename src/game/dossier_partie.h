#pragma once
// In which folder a save of a game goes. File names hold only the names and the count, so a
// second game between the same players, in the same colours, would take the first one's names:
// it gets a folder of its own inside the game folder, found again at each turn by its moves.

#include <filesystem>

#include "game/partie.h"

namespace pionvert {

// The folder of dossier_jeu where enregistrer(partie, …) should write: dossier_jeu itself unless
// it holds a file of these names that belongs to another game, that is whose moves part from
// partie's before its last half-move, or at its last one and go on further (another move there,
// nothing after it, is another move of this game: the replace question judges it). Otherwise the
// subfolder of dossier_jeu named "<Blancs>-<Noirs> AAAA-MM-JJ" (" (2)", " (3)"… when taken)
// that holds this game's files, or a new one dated today when none does. Only reads; the writer
// makes the folder. A file that cannot be read belongs to no game.
std::filesystem::path dossier_pour_enregistrer(const Partie& partie, const std::filesystem::path& dossier_jeu);

// The same for envoyer(partie, …): the record with the turn passed, as the file holds it.
std::filesystem::path dossier_pour_envoyer(const Partie& partie, const std::filesystem::path& dossier_jeu);

}  // namespace pionvert

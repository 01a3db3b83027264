#pragma once
// The notebook on disk: carnets/<Blancs>-<Noirs>.pgn in the game folder, one PGN game per game
// between them, read whole at the opening of a game and written back after each change.
//
// The window and `pionvert-cli carnet` go through this file alone for the disk: charger_carnet
// when a game is opened (a CarnetAbime is shown, the game goes on without a notebook, and
// mettre_de_cote is offered before a new one is started), entree_suivie (suivi.h) to get the
// game's entry, the tree's operations (arbre.h), then enregistrer_carnet after each change.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "notebook/lecture_carnet.h"

namespace pionvert {

// Far more than years of analysis; a larger file is refused, never read.
inline constexpr std::size_t TAILLE_CARNET_MAX = 8 * 1024 * 1024;

// dossier_jeu/carnets: never read as game files.
std::filesystem::path dossier_des_carnets(const std::filesystem::path& dossier_jeu);
// dossier_jeu/carnets/<white>-<black>.pgn, the names made safe as the game files' are.
std::filesystem::path chemin_carnet(const std::filesystem::path& dossier_jeu, std::string_view blancs,
                                    std::string_view noirs);
// dossier_jeu/carnets/repertoire.pgn.
std::filesystem::path chemin_repertoire(const std::filesystem::path& dossier_jeu);

// What the file was when read, to tell whether someone else wrote it since.
struct EtatFichier {
  bool existe = false;
  std::size_t taille = 0;
  std::size_t empreinte = 0;  // hash of the bytes
  bool operator==(const EtatFichier&) const = default;
};

struct Carnet {
  std::filesystem::path chemin;
  std::vector<EntreeCarnet> entrees;  // empty for a notebook not yet written
  EtatFichier lu;
};

// A notebook that cannot be read: not valid PGN, a link, a FIFO, unreadable, over the limits.
struct CarnetAbime {
  std::filesystem::path chemin;
  std::string message;  // French, naming the file and the line: «Le carnet « Alice-Bruno.pgn » est illisible : ligne 3, …»
};

// The notebook at chemin (a missing file is an empty notebook), or why it cannot be read.
// Reads nothing but chemin and writes nothing.
std::variant<Carnet, CarnetAbime> charger_carnet(const std::filesystem::path& chemin);

// What the file at chemin is now (existe false when there is none), read as charger_carnet reads
// it but not parsed; the French reason when it cannot be read.
std::variant<EtatFichier, std::string> etat_fichier(const std::filesystem::path& chemin);

// Writes every entry of carnet to its file with ecrire_atomiquement (creating carnets/), after
// checking that the file is still what charger_carnet (or the last save) found: when another
// window or program changed, removed or created it since, nothing is written and the French
// reason is returned; so is a failed save. On success carnet.lu is the new file.
std::optional<std::string> enregistrer_carnet(Carnet& carnet);

// Renames the damaged notebook at chemin to <name>.abime-AAAAMMJJ-HHMMSS.pgn beside it (quand in
// UTC; -2, -3... when that name is taken), so that a new notebook can start and the old one is
// kept. A link is moved as a link, never followed. The new path, or the French reason.
std::variant<std::filesystem::path, std::string> mettre_de_cote(const std::filesystem::path& chemin,
                                                                std::chrono::system_clock::time_point quand);

}  // namespace pionvert

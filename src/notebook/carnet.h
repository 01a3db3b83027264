// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The notebook on disk: carnets/<Blancs>-<Noirs>.pgn in the game folder, one PGN game per game
// between them, read whole at the opening of a game and written back after each change.
//
// The window and `pionvert-cli carnet` go through this file alone for the disk, the same way:
//   1. charger_carnet(chemin_carnet(dossier, blancs, noirs)) when a file of the game is opened; a
//      CarnetAbime is shown as plain text, the game goes on without a notebook, and mettre_de_cote
//      is offered before a new notebook is started;
//   2. entree_suivie(carnet.entrees, historique) (suivi.h): the game's entry, its main line made
//      the game's moves; suivre_la_partie gives the node of the game's position, and suivre(racine,
//      the first k moves) that of a history position;
//   3. the tree's operations (arbre.h) on that node: ajouter for a move made on the board,
//      ajouter_ligne (ligne_san.h) for `--ajouter "LIGNE"`, commenter, poser_glyphe,
//      supprimer_depuis, promouvoir;
//   4. enregistrer_carnet after each change (its refusal shown as is: nothing was written);
//   5. reponse_preparee (reponse.h) for the answer to select, with charger_repertoire's repertoire;
//   6. texte_entree (ecriture_carnet.h) for `carnet FICHIER` and `pgn FICHIER --carnet`.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "gamefile/dossier.h"
#include "notebook/lecture_carnet.h"

namespace pionvert {

// Far more than years of analysis; a larger file is refused, never read.
inline constexpr std::size_t TAILLE_CARNET_MAX = 8 * 1024 * 1024;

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
  // French, naming the file and the line: «Le carnet « Alice-Bruno.pgn » est illisible : ligne 3, …»
  std::string message;
};

// The notebook at chemin (a missing file is an empty notebook), or why it cannot be read.
// Reads nothing but chemin and writes nothing. With connus, read as lire_carnet reads it then.
std::variant<Carnet, CarnetAbime> charger_carnet(const std::filesystem::path& chemin,
                                                 const CoupsConnus* connus = nullptr);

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

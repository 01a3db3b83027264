// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the commands share: reading their words, loading the game file, choosing the folder.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/commandes.h"
#include "gamefile/remplacement.h"
#include "history/rejeu.h"
#include "record/partie.h"

namespace pionvert::cli {

struct Syntaxe {
  std::string aide;  // the command's help, its first line the usage
  std::size_t nb_mots = 1;
  std::set<std::string> options{};
  std::set<std::string> drapeaux{};
  bool au_moins = false;  // nb_mots is the fewest words, not the exact count
};

// The words of one command. nullopt when the command ends here, with its exit status in
// sortie: --help prints the help (0); an unknown option, a missing value or a wrong number of
// words prints the fault and the help on standard error (2).
std::optional<Arguments> lire_arguments(const Mots& mots, const Syntaxe& syntaxe, int& sortie);

// Prints "pionvert-cli : <message>" on standard error and returns SORTIE_REFUS.
int refuser(const std::string& message);

// Prints the fault and the help on standard error and returns SORTIE_USAGE.
int mauvais_usage(const std::string& message, const Syntaxe& syntaxe);

// Reads the game file into partie; false, the refusal printed, when the file is refused.
bool charger(const std::string& chemin, Partie& partie);

// The history of the game file at chemin; nullopt, the refusal or the difference printed, when
// the file is refused or is not what its moves say.
std::optional<Historique> historique_de(const std::string& chemin);

// A command of one word, FICHIER, answered from the game's replayed history: repondre prints the
// answer and the status is SORTIE_OK; the status of lire_arguments when the words end it there;
// SORTIE_REFUS, the refusal or the difference printed, when the file is refused or is not what
// its moves say.
int repondre_sur_historique(const Mots& mots, const Syntaxe& syntaxe,
                            const std::function<void(const Historique&)>& repondre);

// texte with its control characters (C0, DEL, C1) shown as '?' and each byte that is not part of
// valid UTF-8 as \xNN (a path's bytes from another system): names, move texts and file names
// come from other people's files and must not drive the terminal.
std::string affichable(const std::string& texte);

// objet kept, never destroyed, until the process ends, for what a command built and is done with
// just before it returns: the system takes its memory back at the exit at once, where its
// destructor would free a tree of a node per half-move node by node. Still reachable then, so the
// leak checkers do not count it.
template <typename T>
void laisser_a_la_sortie(T&& objet) {
  static auto* gardes = new std::vector<const void*>();
  gardes->push_back(new std::decay_t<T>(std::forward<T>(objet)));
}

// --dossier when given, otherwise the default folder.
std::filesystem::path dossier_de_sortie(const Arguments& arguments);

// The help lines of --remplacer, shared by the commands that write a file.
inline const std::string AIDE_REMPLACER =
    "  --remplacer     remplace un fichier du même nom qui contient une autre partie\n"
    "                  ou un autre coup de cette partie ; sans elle, un tel fichier\n"
    "                  est laissé tel quel et rien n'est écrit\n";

// Whether the save may go ahead over what constat found: always, unless another game or another
// move would be lost without --remplacer; the refusal is then printed.
bool remplacement_permis(const ConstatRemplacement& constat, const Arguments& arguments);

}  // namespace pionvert::cli

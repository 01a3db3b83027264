// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's games: every game file of the game folder and of other folders (received files
// often stay in a downloads folder), grouped into games, and the two questions an opening asks.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "history/nulle.h"
#include "record/partie.h"

namespace pionvert {

// The empreintes of coups[1..n] of partie: element k stands for half-moves 1..k.
std::vector<std::uint64_t> empreintes_des_coups(const Partie& partie);

// One game file found.
struct FichierPartie {
  std::filesystem::path chemin;  // the folder as given, joined with the file's name
  std::filesystem::file_time_type date;
  Entier nbcoups = 0;
  Entier trait = BLANC;
  // Outside the game folder, where the program writes the player's own files, or among the
  // imported games (dossier_des_importees), which the player goes on with as if received.
  bool recu = false;
};

// One game: the files of one pair of names in the same colours whose half-moves are each a
// beginning of the newest file's half-moves.
struct PartieTrouvee {
  ParCote<std::string> noms;
  // The newest file's half-moves in a compact form: empreintes[k] stands for half-moves 1..k
  // (empreintes[0] for none), so that any file's moves are compared with a beginning of them.
  std::vector<std::uint64_t> empreintes;
  std::string dernier;                  // the newest file's last half-move text, empty before the first
  std::vector<FichierPartie> fichiers;  // newest first: most half-moves, then latest date
  Entier etat = ETAT_NORMAL;            // the newest file's check state
  ConditionsNulle nulle;                // after the newest file's moves, when they replay
  // The player's side: the side to move of the newest received file, since the opponent sent
  // it; with no received file, the other side of the newest one, which the player wrote.
  Entier camp_joueur = BLANC;

  const FichierPartie& plus_recent() const { return fichiers.front(); }
  bool finie() const { return etat == ETAT_MAT || etat == ETAT_PAT || nulle.partie_nulle(); }
  // The game waits for the player: not over, and his side is to move.
  bool a_vous() const { return !finie() && plus_recent().trait == camp_joueur; }
};

// A file that holds no game, or a folder that could not be read, with the reason in French.
struct FichierEcarte {
  std::filesystem::path chemin;
  std::string raison;
  bool modele = false;  // a new-game template, not a fault
};

struct Inventaire {
  std::vector<PartieTrouvee> parties;  // the games waiting for the player first, then newest first
  std::vector<FichierEcarte> ecartes;  // in the order of their paths
};

// Reads every file that the file chooser offers (*.sch, *.mim, *.txt in any case, hidden files
// apart) in dossier_jeu, in its subfolders one level down (a second game between the same
// players has one, see dossier_partie.h; the notebooks' folder apart), in the imported games' folder and its subfolders
// (their files read as received) and in autres (not their subfolders). A file the
// reader refuses, and a new-game template (told by its content), is set apart with its reason;
// so is a folder that cannot be read. A folder given twice is read once. Nothing is written.
// Each file is read once, and the newest file of each game a second time; what is kept of a
// game is small and bounded (names, one empreinte per half-move, state, dates).
Inventaire inventaire_parties(const std::filesystem::path& dossier_jeu,
                              const std::vector<std::filesystem::path>& autres);

// The state of a game in a few words: "mat", "pat", the draw that ended it («Partie nulle :
// matériel insuffisant»), or "en cours" or "échec" followed by the draws that may be claimed
// ("en cours ; Nulle possible : triple répétition").
std::string texte_etat(const PartieTrouvee& partie);

// Whose turn, for the player: "à vous", "à l'adversaire", or "finie" (mat, pat or a draw).
std::string texte_tour(const PartieTrouvee& partie);

// The newest file's last half-move without the blanks that pad it in the file; "aucun" before
// the first move.
std::string dernier_coup(const PartieTrouvee& partie);

// The newest file of the game of ouverte (the same names in the same colours, ouverte's
// half-moves a beginning of its own) when it holds more half-moves than ouverte; nullopt
// otherwise. Only ouverte's names and its nbcoups half-moves are read.
std::optional<std::filesystem::path> fichier_plus_recent(const Inventaire& inventaire, const Partie& ouverte);

// The player's answer to ouverte when he already wrote one: a file of the game folder with one
// half-move more and ouverte's half-moves before it. nullopt otherwise.
std::optional<std::filesystem::path> reponse_deja_ecrite(const Inventaire& inventaire, const Partie& ouverte);

}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Prepared replies: the move the notebook, or else the repertoire, answers in the game's
// position. Never played by itself: the window selects it and the player validates and sends.
//
// When a file of the game is opened, the window calls reponse_preparee with the game's history,
// its notebook entry and the repertoire, and selects the answer's coup with reponse.message on
// the prompt line; `pionvert-cli carnet FICHIER --reponse` prints texte_fichier, san_francais
// and the source.

#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "history/cle_position.h"
#include "history/rejeu.h"
#include "notebook/carnet.h"

namespace pionvert {

enum class SourceReponse { carnet, repertoire };

struct ReponsePreparee {
  Coup coup;                  // in the view of the side to move, as the window's selection takes it
  std::string san;            // English letters: "Bg5"
  std::string san_francais;   // "Fg5"
  std::string texte_fichier;  // the move as the game file writes it: "Ff4-g5 "
  SourceReponse source = SourceReponse::carnet;
  // «Réponse préparée à 23…Cf6 : 24.Fg5 — Valider pour la jouer», or «Coup du répertoire :
  // 24.Fg5 — Valider pour le jouer».
  std::string message;
};

// The repertoire's moves by position: in each position its files reach, the first move given
// there (the main continuation of the first game that reaches it), whatever the move order.
class Repertoire {
 public:
  Repertoire() = default;
  // lu is what the file was when entrees were read from it.
  explicit Repertoire(std::vector<EntreeCarnet> entrees, EtatFichier lu = {});
  Repertoire(Repertoire&&) noexcept = default;
  Repertoire& operator=(Repertoire&&) noexcept = default;

  // The move for position, nullptr when the repertoire has none.
  const Noeud* coup(const Position& position) const;
  std::size_t taille() const { return coups_.size(); }
  const EtatFichier& lu() const { return lu_; }

 private:
  std::unordered_map<ClePosition, const Noeud*, HachageClePosition> coups_;
  std::vector<EntreeCarnet> entrees_;  // holds the nodes the table points to
  EtatFichier lu_;
};

// The repertoire file at chemin (a missing one is an empty repertoire), read as charger_carnet
// reads. deja, the repertoire a previous call gave for chemin, is given back as it is when the file
// has not changed since: comparing the bytes costs far less than replaying thousands of moves, so
// the window keeps its repertoire from one opened file to the next.
std::variant<Repertoire, CarnetAbime> charger_repertoire(const std::filesystem::path& chemin, Repertoire deja = {});

// The answer to the game's last move: the first move the entry gives from the game's position
// (found by the game's moves, main line or variation), else the repertoire's move for that
// position. nullopt when the game has no move yet, or neither has one. entree and repertoire may
// be null. Meant for the player to move: the caller asks only when the game's side to move is his.
std::optional<ReponsePreparee> reponse_preparee(const Historique& historique, const EntreeCarnet* entree,
                                                const Repertoire* repertoire);

}  // namespace pionvert

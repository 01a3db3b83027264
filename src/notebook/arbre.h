// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tree of variations of the analysis notebook: one node per half-move, its children in
// order, the first being the main continuation and the others its variations. Every move is
// checked and played by the one rules engine.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "history/rejeu.h"
#include "record/position.h"

namespace pionvert {

// The move-assessment glyphs, each with its NAG: "!" 1, "?" 2, "!!" 3, "??" 4, "!?" 5, "?!" 6.
// The tree keeps numbers; the glyph is only for the screen.
std::string_view glyphe_du_nag(int nag);  // "" for a NAG outside 1..6
std::optional<int> nag_du_glyphe(std::string_view glyphe);

struct Noeud {
  Coup coup;                 // in the view of the side that played it; nothing at the root
  std::string san;           // English letters with the check suffix, as PGN writes it: "Nf3+"
  std::string san_francais;  // French letters: "Cf3+"
  Position position;         // after the move (the start at the root), turn passed
  std::string commentaire;   // one line, blanks folded
  std::vector<int> nags;     // in the order given, each once
  Noeud* parent = nullptr;
  std::vector<std::unique_ptr<Noeud>> enfants;  // [0] the main continuation

  // The half-move's number in the game: 1 for white's first, 0 at the root.
  int demi_coup() const { return position.nbcoups; }
};

// More nodes than any analysis: a file that asks for more is refused rather than held.
inline constexpr std::size_t NOEUDS_MAX = 100'000;

// The tree of one game, from the initial position.
class Arbre {
 public:
  Arbre();
  Arbre(Arbre&&) noexcept = default;
  Arbre& operator=(Arbre&&) noexcept = default;

  Noeud& racine() { return *racine_; }
  const Noeud& racine() const { return *racine_; }
  std::size_t taille() const { return noeuds_; }  // nodes, the root apart

  // The child of noeud for coup, played by valider_coup on noeud's position: the existing child
  // when that move is already there (nothing changes), a new last child otherwise. The French
  // reason (texte_du_refus's wording) when the move is not legal there or NOEUDS_MAX is reached.
  std::variant<Noeud*, std::string> ajouter(Noeud& noeud, const Coup& coup);
  // The same for a move in SAN, read by lire_san in the letters of langues ("Nf3", "Cf3").
  std::variant<Noeud*, std::string> ajouter_san(Noeud& noeud, std::string_view san, bool francais = false);
  // The same for half-move demi of a history, noeud holding the position before it: the child
  // ajouter would make, taken from what the history played instead of playing it again.
  std::variant<Noeud*, std::string> ajouter_joue(Noeud& noeud, const DemiCoupJoue& demi);

  // Removes noeud and everything after it; the root stays. Returns its parent (the root for the root).
  Noeud& supprimer_depuis(Noeud& noeud);
  // Makes noeud's line the main line: noeud, and each of its ancestors, first among its siblings.
  void promouvoir(Noeud& noeud);

  bool operator==(const Arbre& autre) const;  // same moves, comments and NAGs, in the same order

 private:
  // What ajouter answers before any move is played: noeud's child for coup when there is one,
  // the refusal when the tree is full; nullopt when a new child may be made.
  std::optional<std::variant<Noeud*, std::string>> place_pour(Noeud& noeud, const Coup& coup) const;
  Noeud* accrocher(Noeud& noeud, std::unique_ptr<Noeud> nouveau);

  std::unique_ptr<Noeud> racine_;
  std::size_t noeuds_ = 0;
};

// Sets the comment, its blanks (line ends included) folded to single spaces and trimmed, and any
// "}" made ")" since a PGN comment cannot hold it.
void commenter(Noeud& noeud, std::string_view texte);
// Sets a move-assessment glyph (NAG 1..6), replacing any other; 0 removes it. Other NAGs stay.
void poser_glyphe(Noeud& noeud, int nag);
// Adds a NAG (0..255) unless already there.
void ajouter_nag(Noeud& noeud, int nag);

// The main line below noeud (its first child, that one's first child...), noeud apart.
std::vector<const Noeud*> ligne_principale(const Noeud& noeud);
// The node reached from noeud by moves, each the Coup of a child; nullptr when one is missing.
const Noeud* suivre(const Noeud& noeud, const std::vector<Coup>& coups);

}  // namespace pionvert

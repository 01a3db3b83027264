// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole game replayed from the initial position, half-move after half-move, through the
// same generator and commit as play: what the file's move lines say, position by position.

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "record/partie.h"
#include "rules/commit.h"
#include "rules/coups.h"
#include "rules/generateur.h"

namespace pionvert {

struct PositionJouee {
  // As the side to move holds it after a load: board and en passant squares in its view, its
  // check state, rights and captures, nbcoups.
  Position position;
  int horloge = 0;                // half-moves since the last capture or pawn move
  bool prise_en_passant = false;  // whether the side to move has a legal en passant capture
};

struct DemiCoupJoue {
  Entier camp = BLANC;  // the side that played it
  Coup coup;            // in that side's view; castling as the king's move
  bool prise = false;   // en passant included
  bool pion = false;
  std::string texte;         // the move line as the file holds it: " e2-e4 ", "Cg1-f3+", "0-0#"
  std::string san;           // English letters, as PGN writes it: "Nf3+"
  std::string san_francais;  // French letters: "Cf3+"
  PositionJouee apres;
};

struct Historique {
  ParCote<std::string> noms;  // the players, as the game names them
  PositionJouee depart;
  std::vector<DemiCoupJoue> demi_coups;  // half-move k is demi_coups[k - 1]

  // The position after k half-moves, 0 being the start; k at most demi_coups.size().
  const PositionJouee& position(std::size_t k) const { return k == 0 ? depart : demi_coups[k - 1].apres; }
  // The position after the last half-move.
  const PositionJouee& finale() const { return position(demi_coups.size()); }
};

// Why the moves do not replay: the first line that does not (15 + i for half-move i), and why.
struct RefusRejeu {
  int ligne = 0;
  std::string message;  // French, beginning with "ligne N"
};

// Replays coups[1..nbcoups] of partie from the initial position. Each text must be the one the
// commit writes for exactly one legal move: piece letter, departure, "-" or "x" as the move
// captures or not, arrival, "0-0" or "0-0-0", a promotion by its piece's letter, and the suffix
// the commit gives (" ", "+", "#", or none after stalemate). The names are kept once, from partie.
std::variant<Historique, RefusRejeu> rejouer(const Partie& partie);

// The history of the game between noms before its first half-move.
Historique historique_sans_coups(const ParCote<std::string>& noms);

// coup played on travail through the commit, as rejouer plays each half-move, and recorded at
// the end of historique, the history of travail's moves. contexte, the generator's context of
// travail (regles::contexte_trait before the first move), is carried to the next position. The
// commit's result; nothing recorded and travail and contexte unchanged when it refuses.
ResultatCoup jouer_dans_l_historique(Partie& travail, const Coup& coup, Historique& historique,
                                     regles::ContexteTrait& contexte);

// Whether the side to move of position has a legal en passant capture, as etoile decides.
bool prise_en_passant_possible(const Position& position);

// The square case_ of the view of side vue, in the view of side camp.
constexpr Entier case_vue_par(Entier case_, Entier vue, Entier camp) {
  return vue == camp ? case_ : case_tournee(case_);
}

// The board of a position as side camp sees it, camp at the bottom.
Plateau plateau_vu_par(const Position& position, Entier camp);

// "12.Cf3" for white's half-move 23, "12…Cf6" for black's half-move 24: the move number and
// texte, trimmed of its blanks.
std::string texte_numerote(std::size_t demi_coup, const std::string& texte);

}  // namespace pionvert

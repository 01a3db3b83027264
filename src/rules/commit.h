// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Committing a half-move: on a position alone, or on the game record with its move text.

#include <optional>
#include <string>

#include "notation/notation.h"
#include "record/partie.h"
#include "rules/coup_sur_plateau.h"
#include "rules/generateur.h"

namespace pionvert {

enum class Verdict { aucun, echec, mat, pat };

// Why a move was not made.
enum class RefusCoup {
  partie_finie,            // etat says mate or stalemate
  limite_atteinte,         // the game already holds MAX_COUPS half-moves
  case_hors_plateau,       // the departure or arrival is not 0..63
  pas_une_piece_au_trait,  // the departure holds no piece of trait
  piece_promue_invalide,   // a promoting move without DAME..CAVALIER
  destination_illegale,    // the arrival is not a legal destination of that piece
};

// What valider_coup did: the refusal, or the verdict of the move made and what its text says.
struct ResultatCoup {
  std::optional<RefusCoup> refus;
  Verdict verdict = Verdict::aucun;
  CoupJoue ecrit;
};

// The refusal that concerns the game rather than the move (game over, MAX_COUPS reached).
std::optional<RefusCoup> refus_de_la_partie(const Position& position);

// Plays the move with all its consequences (promotion to trait * coup.promue, capture record, castling rook and
// rights, corner rights, en passant removal, en passant squares for the opponent, check test, mate test). trait and
// nbcoups do not change. coup.promue (DAME..CAVALIER) is read only for a promotion. Returns the refusal and changes
// nothing when the game is over, already holds MAX_COUPS half-moves, or the move is not a legal move of trait (a
// promoting move needs coup.promue DAME..CAVALIER).
ResultatCoup valider_coup(Position& position, const Coup& coup);

// The same on the record, which also gets the move's text in coups[nbcoups + 1], with its suffix.
ResultatCoup valider_coup(Partie& partie, const Coup& coup);

// valider_coup for a caller that commits move after move, passer_trait after each (the replay,
// an import): contexte, the generator's context of the position on entry
// (regles::contexte_trait), is on return that of the position the move leaves as the next side
// sees it, so that each position's is worked out once. Unchanged when the move is refused.
ResultatCoup valider_coup(Partie& partie, const Coup& coup, regles::ContexteTrait& contexte);

// The board change of valider_coup alone, for a move known to be legal: everything but the
// check test and the mate test. etat is left to the caller (perft takes it from the next
// position's context, which looks at that king anyway). Returns what the move's text says.
inline CoupJoue jouer_sur_plateau(Position& position, const Coup& coup) {
  const CoupJoue ecrit = regles::preparer_coup(position, coup);
  regles::deplacer_piece(position, coup);
  return ecrit;
}

// The check label after a commit: "Echec au Roi", "Echec et Mat!", "Pat!" or "".
std::string texte_verdict(Verdict verdict);

// Why valider_coup refused, in French, lower case and without a final stop: "la partie est finie"...
// One wording per refusal, for the tool and the window alike.
std::string texte_du_refus(RefusCoup refus);

}  // namespace pionvert

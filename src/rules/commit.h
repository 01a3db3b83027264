#pragma once
// Committing the selected half-move case_depart -> case_arrivee.

#include <optional>
#include <string>

#include "game/partie.h"

namespace pionvert {

enum class Verdict { aucun, echec, mat, pat };

// Why a move was not made.
enum class RefusCoup {
  partie_finie,            // etat says mate or stalemate
  limite_atteinte,         // the game already holds MAX_COUPS half-moves
  case_hors_plateau,       // case_depart or case_arrivee is not 0..63
  pas_une_piece_au_trait,  // case_depart holds no piece of trait
  piece_promue_invalide,   // a promoting move without DAME..CAVALIER
  destination_illegale,    // case_arrivee is not a legal destination of that piece
};

// What valider_coup did: the refusal, or the verdict of the move made.
struct ResultatCoup {
  std::optional<RefusCoup> refus;
  Verdict verdict = Verdict::aucun;
};

// The refusal that concerns the game rather than the move (game over, MAX_COUPS reached).
std::optional<RefusCoup> refus_de_la_partie(const Partie& partie);

// True when the piece on case_depart is a pawn leaving row 1, so the move promotes. Inline:
// perft asks it for every piece.
inline bool est_promotion(const Partie& partie) {
  return valeur_absolue(partie.plateau[partie.case_depart]) == PION && zj(partie.case_depart) == 1;
}

// Plays the move with all its consequences (promotion to trait * piece_promue, capture record, castling rook and
// rights, corner rights, en passant removal, en passant squares for the opponent, check test, notation in
// coups[nbcoups + 1] with its suffix, mate test). trait and nbcoups do not change; case_depart and case_arrivee still
// name the move and no target is marked. piece_promue (DAME..CAVALIER) is read only for a promotion.
// Returns the refusal and changes nothing when the game is over, already holds MAX_COUPS half-moves, or the move is
// not a legal move of trait (a promoting move needs piece_promue DAME..CAVALIER).
ResultatCoup valider_coup(Partie& partie, Entier piece_promue);

// The board change of valider_coup alone, for a move known to be legal: everything but the
// check test, the notation and the mate test. etat is left to the caller (perft takes it from
// the next position's context, which looks at that king anyway).
void jouer_sur_plateau(Partie& partie, Entier piece_promue);

// The check label after a commit: "Echec au Roi", "Echec et Mat!", "Pat!" or "".
std::string texte_verdict(Verdict verdict);

// Why valider_coup refused, in French, lower case and without a final stop: "la partie est finie"...
// One wording per refusal, for the tool and the window alike.
std::string texte_du_refus(RefusCoup refus);

}  // namespace pionvert

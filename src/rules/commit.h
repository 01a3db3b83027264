#pragma once
// Committing the selected half-move case_depart -> case_arrivee.

#include <optional>
#include <string>

#include "game/partie.h"

namespace pionvert {

enum class Verdict { aucun, echec, mat, pat };

// True when the piece on case_depart is a pawn leaving row 1, so the move promotes.
bool est_promotion(const Partie& partie);

// Plays the move with all its consequences (promotion to trait * piece_promue, capture record, castling rook and
// rights, corner rights, en passant removal, en passant squares for the opponent, check test, notation in
// coups[nbcoups + 1] with its suffix, mate test). trait and nbcoups do not change; case_depart and case_arrivee still
// name the move and no target is marked. piece_promue (DAME..CAVALIER) is read only for a promotion.
// Returns nullopt and changes nothing when case_arrivee is not a legal destination of the piece on case_depart, when
// piece_promue is not a promotion piece for a promoting move, or when the game is over (etat 2 or 3) or already holds
// MAX_COUPS half-moves.
std::optional<Verdict> valider_coup(Partie& partie, Entier piece_promue);

// The board change of valider_coup alone, for a move known to be legal: everything but the
// notation and the mate test. etat becomes the other side's check state (0 or 1).
void jouer_sur_plateau(Partie& partie, Entier piece_promue);

// The check label after a commit: "Echec au Roi", "Echec et Mat!", "Pat!" or "".
std::string texte_verdict(Verdict verdict);

}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board change of a half-move, inline: the commit makes it once per move, perft once per
// node of its tree.

#include "notation/notation.h"
#include "record/position.h"

namespace pionvert {

// True when the piece on depart is a pawn leaving row 1, so the move promotes. Inline: perft
// asks it for every piece.
inline bool est_promotion(const Position& position, Entier depart) {
  return valeur_absolue(position.plateau[depart]) == PION && zj(depart) == 1;
}

namespace regles {

inline void perdre(Entier& droit) { droit = AUCUNE; }

inline void noter_prise(Position& position, Entier piece, CoupJoue& ecrit) {
  ecrit.prise = true;
  Entier& nombre = position.nbprises[position.trait];
  if (nombre >= MAX_PRISES) return;  // only a damaged file can get here
  ++nombre;
  position.prises[position.trait][static_cast<std::size_t>(nombre)] = piece;
}

inline Roque roquer(Position& position, Entier depart, Entier arrivee) {
  const Entier trait = position.trait;
  const Entier d = static_cast<Entier>(zi(arrivee) > zi(depart) ? 1 : -1);
  const bool petit = d == -trait;
  const Entier coin = petit ? coin_petit_roque(trait) : coin_grand_roque(trait);
  position.plateau[coin] = 0;
  position.plateau[depart + d] = piece_du_camp(trait, TOUR);
  return petit ? Roque::petit : Roque::grand;
}

inline void droits_des_coins(Position& position, Entier depart, Entier arrivee) {
  const Entier trait = position.trait, autre = adverse(trait);
  if (depart == coin_petit_roque(trait)) perdre(position.petit_roque_perdu[trait]);
  if (depart == coin_grand_roque(trait)) perdre(position.grand_roque_perdu[trait]);
  // A capture on the opponent's corner takes that rook's right with it.
  if (arrivee == case_tournee(coin_petit_roque(autre))) perdre(position.petit_roque_perdu[autre]);
  if (arrivee == case_tournee(coin_grand_roque(autre))) perdre(position.grand_roque_perdu[autre]);
}

// After a double step, the squares beside the pawn from which the opponent may take it, in
// the opponent's view (the board turned 180 degrees).
inline void en_passant_pour_l_adversaire(Position& position, Entier depart, Entier arrivee) {
  position.en_passant[1] = position.en_passant[2] = AUCUNE;
  if (zj(depart) - zj(arrivee) != 2 || position.plateau[depart] != piece_du_camp(position.trait, PION)) return;
  const Entier x = zi(depart), y = zj(arrivee);
  if (x != 7) position.en_passant[1] = case_tournee(pionvert::position(static_cast<Entier>(x + 1), y));
  if (x != 0) position.en_passant[2] = case_tournee(pionvert::position(static_cast<Entier>(x - 1), y));
}

// Everything before the check test: promotion, capture record, castling rook and rights, en
// passant removal and squares. Returns what the move's text says. Only a pawn and the king have
// moves of their own, so the others skip their tests.
inline CoupJoue preparer_coup(Position& position, const Coup& coup) {
  auto& plateau = position.plateau;
  const Entier trait = position.trait, depart = coup.depart, arrivee = coup.arrivee;
  CoupJoue ecrit{0, depart, arrivee, false, Roque::aucun};
  const bool prise = plateau[arrivee] != 0;
  if (prise) noter_prise(position, plateau[arrivee], ecrit);
  const Entier piece = plateau[depart];
  if (piece == piece_du_camp(trait, PION)) {
    const int dx = zi(arrivee) - zi(depart);
    if (zj(depart) == 1) {
      plateau[depart] = static_cast<Entier>(trait * coup.promue);
    } else if (!prise &&
               ((dx == 1 && depart == position.en_passant[1]) || (dx == -1 && depart == position.en_passant[2]))) {
      const Entier prise_en_passant = pionvert::position(zi(arrivee), zj(depart));
      noter_prise(position, plateau[prise_en_passant], ecrit);
      plateau[prise_en_passant] = 0;
    }
  } else if (piece == piece_du_camp(trait, ROI)) {
    perdre(position.petit_roque_perdu[trait]);
    perdre(position.grand_roque_perdu[trait]);
    const int colonnes = zi(arrivee) - zi(depart);
    if (colonnes == 2 || colonnes == -2) ecrit.roque = roquer(position, depart, arrivee);
  }
  droits_des_coins(position, depart, arrivee);
  en_passant_pour_l_adversaire(position, depart, arrivee);
  ecrit.piece = plateau[depart];
  return ecrit;
}

inline void deplacer_piece(Position& position, const Coup& coup) {
  position.plateau[coup.arrivee] = position.plateau[coup.depart];
  position.plateau[coup.depart] = 0;
}

}  // namespace regles
}  // namespace pionvert

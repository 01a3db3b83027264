// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The generator's working form, for the callers that walk every piece of a side (the mate test,
// the move list, perft): what concerns the side's king is worked out once per position.

#include <cstdint>

#include "record/position.h"
#include "rules/portees.h"
#include "rules/tables.h"

namespace pionvert::regles {

// The pieces as one side sees the board; bits s stand for squares s.
struct MasquesPieces {
  std::uint64_t pieces = 0;      // the squares of that side's pieces
  std::uint64_t adverses = 0;    // and of the other side's
  std::uint64_t rois = 0;        // of both kings (more than two only in a damaged file)
  std::uint64_t pions = 0;       // of both sides' pawns
  std::uint64_t cavaliers = 0;   // knights
  std::uint64_t diagonales = 0;  // bishops and queens
  std::uint64_t droites = 0;     // rooks and queens
  bool operator==(const MasquesPieces&) const = default;
};

// The masks of trait's view, and the opponent's own, kept up to date beside them so that the
// context after a move starts from them with no mask turned.
struct ContexteTrait : MasquesPieces {
  MasquesPieces vues_de_l_adversaire;
  Entier roi = -1;                            // the square of trait's king, when it has exactly one
  bool roi_unique = false;                    // otherwise every candidate goes through the full attack tests
  bool en_echec = false;                      // a king of trait attacked as test_echec sees it (kings never attack)
  std::uint64_t clouees = 0;                  // the pieces pinned to that one king
  std::uint64_t parades = ~std::uint64_t{0};  // where another piece may answer its check (all out of check)
  bool operator==(const ContexteTrait&) const = default;
};

ContexteTrait contexte_trait(const Position& position);

// The context after the move depart -> arrivee (squares of the view it was played in) and
// passer_trait, from the one before it. A move changes only its two squares, and the row of its
// departure when it castles or takes en passant, so only those are read again.
ContexteTrait contexte_apres(const ContexteTrait& avant, const Position& position, Entier depart, Entier arrivee);

// The squares etoile(z, pos) gives, for a position whose context is given, from the attack
// tests. The board is tried on in place and left as it was.
MasqueCases generer(Position& position, Entier z, Entier pos, const ContexteTrait& contexte);

// The same squares. A queen, rook, bishop or knight that is not pinned needs no trial: the
// generator would only mask its reach with the answers to a check, so it is done here, inline
// for the callers that ask it for every piece. So does a pawn that is not pinned and takes
// nothing en passant.
inline MasqueCases etoile_dans(Position& position, Entier z, Entier pos, const ContexteTrait& contexte) {
  const Entier magnitude = valeur_absolue(z);
  if (contexte.roi_unique && position.plateau[pos] == position.trait * magnitude &&
      (contexte.clouees & masque(pos)) == 0) {
    const std::uint64_t occupees = contexte.pieces | contexte.adverses;
    if (est_piece_promue(magnitude)) return portee_dans(magnitude, pos, occupees, ~contexte.pieces) & contexte.parades;
    if (magnitude == PION && pos != position.en_passant[1] && pos != position.en_passant[2]) {
      const auto [un_pas, deux_pas, prises_a, prises_b] = pas_des_pions(masque(pos), occupees, contexte.adverses);
      return (un_pas | deux_pas | prises_a | prises_b) & contexte.parades;
    }
  }
  return generer(position, z, pos, contexte);
}

// The number of legal moves of trait (a promotion once per piece), what etoile_dans gives for
// each of its pieces, counted without listing them: perft's last half-move.
std::uint64_t nombre_de_coups(Position& position, const ContexteTrait& contexte);

// The same number for the position after the move depart -> arrivee of the side whose context
// was avant, just played and the turn passed, position.etat set from the check its context
// finds, as the commit would: perft's next to last half-move. That context is made without the
// opponent's view, which only a move played from it would read.
std::uint64_t nombre_de_coups_apres(const ContexteTrait& avant, Position& position, Entier depart, Entier arrivee);

// Whether the side to move has a legal move, trying its pieces in square order.
bool a_un_coup_legal(Position& position);
// The same for a position whose context is given.
bool a_un_coup_legal(Position& position, const ContexteTrait& contexte);

}  // namespace pionvert::regles

#pragma once
// The generator's working form, for the callers that walk every piece of a side (the mate test,
// the move list, perft): what concerns the side's king is worked out once per position.

#include <cstdint>

#include "game/partie.h"
#include "rules/tables.h"

namespace pionvert::regles {

// Bits s stand for squares s.
struct ContexteTrait {
  std::uint64_t pieces = 0;    // the squares of trait's pieces
  std::uint64_t adverses = 0;  // and of the opponent's
  std::uint64_t rois = 0;      // of both kings (more than two only in a damaged file)
  Entier roi = -1;             // the square of trait's king, when it has exactly one
  bool roi_unique = false;     // otherwise every candidate goes through the full attack tests
  bool en_echec = false;       // a king of trait attacked as test_echec sees it (kings never attack)
  std::uint64_t clouees = 0;   // the pieces pinned to that one king, when it is not attacked
  bool operator==(const ContexteTrait&) const = default;
};

ContexteTrait contexte_trait(const Partie& partie);

// The context after the move depart -> arrivee (squares of the view it was played in) and
// passer_trait, from the one before it. A move changes only the rows of its two squares
// (castling rook, pawn taken en passant, promotion included), so only those are read again.
ContexteTrait contexte_apres(const ContexteTrait& avant, const Partie& partie, Entier depart, Entier arrivee);

// The squares etoile(z, pos) marks, as a mask, for a position whose context is given;
// cible_possible is left as it is.
std::uint64_t etoile_dans(Partie& partie, Entier z, Entier pos, const ContexteTrait& contexte);

// Whether the side to move has a legal move, trying its pieces in square order.
bool a_un_coup_legal(Partie& partie);

}  // namespace pionvert::regles

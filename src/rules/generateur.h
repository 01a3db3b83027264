#pragma once
// The generator's working form, for the callers that walk every piece of a side (the mate test,
// the move list, perft): what concerns the side's king is worked out once per position.

#include <array>
#include <cstdint>

#include "game/partie.h"

namespace pionvert::regles {

// The squares etoile marked, in the order it marked them, and as a mask (bit s for square s).
struct Cibles {
  std::array<Entier, 32> cases{};
  int nombre = 0;
  std::uint64_t marquees = 0;
};

struct ContexteTrait {
  Entier roi = -1;          // the square of trait's king, when it has exactly one
  bool roi_unique = false;  // otherwise every candidate goes through the full attack tests
  bool en_echec = false;    // a king of trait attacked as test_echec sees it (kings never attack)
};

ContexteTrait contexte_trait(const Partie& partie);

// etoile(z, pos) for a position whose context is given, the marked squares listed in cibles
// instead of cible_possible, which is left as it is.
void etoile_dans(Partie& partie, Entier z, Entier pos, const ContexteTrait& contexte, Cibles& cibles);

// Whether the side to move has a legal move, trying its pieces in square order.
bool a_un_coup_legal(Partie& partie);

}  // namespace pionvert::regles

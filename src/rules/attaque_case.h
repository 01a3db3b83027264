#pragma once
// The look outward from one square on which both attack tests, the generator and the loader's
// check are built.

#include <array>
#include <cstdint>

#include "record/position.h"

namespace pionvert::regles {

struct Attaquants {
  Entier camp;    // the side whose pieces attack
  int sens_pion;  // row step from the square to a pawn attacking it: +1 for the pawns of trait
                  // (they take toward row 0), -1 for the opponent's
  int portee;     // longest distance at which a queen, rook or bishop counts
  bool avec_roi;  // whether the attacking king counts, next to the square
};

// The squares of plateau that hold a piece, and those that hold a piece of side camp (bit s for
// square s).
std::uint64_t cases_occupees(const std::array<Entier, 64>& plateau);
std::uint64_t cases_du_camp(const std::array<Entier, 64>& plateau, Entier camp);

// Whether a piece of attaquants.camp attacks cible, occupees and depuis being the squares of
// plateau that hold a piece and a piece of that side (the generator keeps them, the others ask
// the two functions above); depuis may leave that side's pawns out, which are read from the
// board. Jumps and rays never wrap around an edge.
bool case_attaquee(const std::array<Entier, 64>& plateau, std::uint64_t occupees, std::uint64_t depuis, Entier cible,
                   const Attaquants& attaquants);

// The squares of those pieces, every one of them.
std::uint64_t attaquants_de_case(const std::array<Entier, 64>& plateau, std::uint64_t occupees, std::uint64_t depuis,
                                 Entier cible, const Attaquants& attaquants);

// The attackers test_echec(cl) counts: every piece of cl but its king, pawns taking the way cl's
// pawns go.
constexpr Attaquants attaquants_echec(Entier cl, Entier trait) { return {cl, cl == trait ? 1 : -1, 7, false}; }

// test_echec(coup, cl) on a trial move that also empties retiree (the pawn taken en passant).
Entier test_echec_sans(Position& position, const Coup& coup, Entier cl, Entier retiree);

// Whether a king of side camp stands attacked, as the board is, by any piece of the other side
// (its king included).
bool camp_en_echec(const Position& position, Entier camp);

}  // namespace pionvert::regles

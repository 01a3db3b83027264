// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/attaques.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "rules/attaque_case.h"
#include "rules/coup_provisoire.h"
#include "rules/tables.h"

namespace pionvert {
namespace regles {
namespace {

struct Attaquants {
  Entier camp;    // the side whose pieces attack
  int sens_pion;  // row step from the square to a pawn attacking it: +1 for the pawns of trait
                  // (they take toward row 0), -1 for the opponent's
  int portee;     // longest distance at which a queen, rook or bishop counts
  bool avec_roi;  // whether the attacking king counts, next to the square
};

// The attackers test_echec(cl) counts: every piece of cl but its king, pawns taking the way cl's
// pawns go.
constexpr Attaquants attaquants_echec(Entier cl, Entier trait) { return {cl, cl == trait ? 1 : -1, 7, false}; }

// The number of king steps from a to b, two squares on one line.
int distance(int a, int b) { return std::max(std::abs(a % 8 - b % 8), std::abs(a / 8 - b / 8)); }

// The squares of plateau that hold a piece, and those that hold a piece of side camp (bit s for
// square s).
std::uint64_t cases_occupees(const Plateau& plateau) {
  std::uint64_t occupees = 0;
  for (int s = 0; s < 64; ++s) occupees |= std::uint64_t{plateau[s] != 0} << s;
  return occupees;
}

std::uint64_t cases_du_camp(const Plateau& plateau, Entier camp) {
  std::uint64_t cases = 0;
  for (int s = 0; s < 64; ++s) cases |= std::uint64_t{signe(plateau[s]) == camp} << s;
  return cases;
}

// Whether a piece of attaquants.camp attacks cible, occupees and depuis being the squares of
// plateau that hold a piece and a piece of that side. Jumps and rays never wrap around an edge.
bool case_attaquee(const Plateau& plateau, std::uint64_t occupees, std::uint64_t depuis, Entier cible,
                   const Attaquants& attaquants) {
  const Entier camp = attaquants.camp;
  const Entier dame = piece_du_camp(camp, DAME), roi = piece_du_camp(camp, ROI);
  for (int d = 0; d < 8; ++d) {
    const std::uint64_t rayon = TABLES.rayon[cible][d];
    if ((rayon & depuis) == 0) continue;
    const int s = plus_proche(rayon & occupees, d);
    const Entier piece = plateau[s];
    if (piece == dame || piece == camp * (est_diagonale(d) ? FOU : TOUR)) {
      if (attaquants.portee >= 7 || distance(cible, s) <= attaquants.portee) return true;
    } else if (piece == roi && attaquants.avec_roi && s == cible + pas(d)) {
      return true;
    }
  }
  for (const Entier s : CasesDuMasque{TABLES.sauts[cible] & depuis}) {
    if (plateau[s] == piece_du_camp(camp, CAVALIER)) return true;
  }
  const int x = zi(cible);
  const int y = zj(cible) + attaquants.sens_pion;
  if (y < 0 || y > 7) return false;
  const Entier pion = piece_du_camp(camp, PION);
  if (x >= 1 && plateau[position(x - 1, y)] == pion) return true;
  return x <= 6 && plateau[position(x + 1, y)] == pion;
}

}  // namespace

Entier test_echec_sans(Position& position, const Coup& coup, Entier cl, Entier retiree) {
  const auto& plateau = position.plateau;
  const CoupProvisoire essai(position.plateau, coup.depart, coup.arrivee, retiree);
  const Attaquants attaquants = attaquants_echec(cl, position.trait);
  const std::uint64_t occupees = cases_occupees(plateau), depuis = cases_du_camp(plateau, cl);
  const Entier roi = piece_du_camp(adverse(cl), ROI);
  for (Entier k = 0; k < 64; ++k) {
    if (plateau[k] == roi && case_attaquee(plateau, occupees, depuis, k, attaquants)) return VRAI;
  }
  return FAUX;
}

bool camp_en_echec(const Position& position, Entier camp) {
  const auto& plateau = position.plateau;
  const Entier autre = adverse(camp);
  const Attaquants attaquants{autre, autre == position.trait ? 1 : -1, 7, true};
  const std::uint64_t occupees = cases_occupees(plateau), depuis = cases_du_camp(plateau, autre);
  for (Entier k = 0; k < 64; ++k) {
    if (plateau[k] == piece_du_camp(camp, ROI) && case_attaquee(plateau, occupees, depuis, k, attaquants)) return true;
  }
  return false;
}

}  // namespace regles

Entier test_echec(Position& position, const Coup& coup, Entier cl) {
  return regles::test_echec_sans(position, coup, cl, regles::SANS_CASE);
}

// Looks only up to six squares along the lines; the generator's test_echec covers the seventh.
Entier test_roi(Position& position, const Coup& coup) {
  const regles::CoupProvisoire essai(position.plateau, coup.depart, coup.arrivee);
  const regles::Attaquants adverses{adverse(position.trait), -1, 6, true};
  const auto& plateau = position.plateau;
  return regles::case_attaquee(plateau, regles::cases_occupees(plateau), regles::cases_du_camp(plateau, adverses.camp),
                               coup.arrivee, adverses)
             ? VRAI
             : FAUX;
}

}  // namespace pionvert

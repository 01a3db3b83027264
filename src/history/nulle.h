// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The draw rules of FIDE's Laws (9.2, 9.3, 9.6, 5.2.2), told to the players from the replayed
// history. The game file holds no draw state: nothing here is ever written into it.

#include <string>
#include <vector>

#include "history/rejeu.h"

namespace pionvert {

struct ConditionsNulle {
  bool triple_repetition = false;      // a draw may be claimed (9.2)
  bool quintuple_repetition = false;   // the game is drawn (9.6.1)
  bool cinquante_coups = false;        // a draw may be claimed (9.3)
  bool soixante_quinze_coups = false;  // the game is drawn (9.6.2)
  bool materiel_insuffisant = false;   // the game is drawn (5.2.2)

  bool partie_nulle() const { return quintuple_repetition || soixante_quinze_coups || materiel_insuffisant; }
  bool operator==(const ConditionsNulle&) const = default;
};

// Whether two positions count as the same for repetition: the same side to move, the same
// pieces on the same squares, the same castling rights, and the same en passant capture when
// either side to move has a legal one.
bool meme_position(const PositionJouee& a, const PositionJouee& b);

// Whether neither side can mate whatever is played, in the cases the Laws' examples name: king
// against king, a king with one bishop or one knight against a lone king, and kings with bishops
// only, all on squares of one colour.
bool materiel_insuffisant(const Position& position);

// The conditions that hold after k half-moves (0..demi_coups.size()). A position that is mate
// holds none: the mate ends the game first.
ConditionsNulle conditions_nulle(const Historique& historique, std::size_t k);

// The tool's names: "triple-repetition", "quintuple-repetition", "50-coups", "75-coups",
// "materiel-insuffisant", in that order.
std::vector<std::string> noms_conditions(const ConditionsNulle& conditions);

// The players' texts, most urgent first: «Partie nulle : matériel insuffisant»,
// «Partie nulle : quintuple répétition», «Partie nulle : 75 coups», «Nulle possible : triple
// répétition», «Nulle possible : 50 coups sans prise ni coup de pion».
// A condition implied by a stronger one is not told again.
std::vector<std::string> textes_nulle(const ConditionsNulle& conditions);

}  // namespace pionvert

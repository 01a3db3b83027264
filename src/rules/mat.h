// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the side that moves next has any legal move.

#include "record/position.h"
#include "rules/generateur.h"

namespace pionvert {

// Called after a move is on the board, trait still the side that has just moved, etat the
// other side's check state. -1 when the other side has no legal move, 0 otherwise. The position
// is as on entry.
Entier test_du_mat(Position& position);

// The same for coup, just on the board, from contexte, the generator's context of the side that
// played it before it: contexte becomes the other side's, as passer_trait will show it, and etat
// that side's check state, which its context finds as test_echec does.
Entier test_du_mat(Position& position, const Coup& coup, regles::ContexteTrait& contexte);

}  // namespace pionvert

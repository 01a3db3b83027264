// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The attack tests on the board that the generator's full path and the loader's check share
// with test_echec (the generator's fast path reads its context's masks instead).

#include "record/position.h"

namespace pionvert::regles {

// test_echec(coup, cl) on a trial move that also empties retiree (the pawn taken en passant).
Entier test_echec_sans(Position& position, const Coup& coup, Entier cl, Entier retiree);

// Whether a king of side camp stands attacked, as the board is, by any piece of the other side
// (its king included).
bool camp_en_echec(const Position& position, Entier camp);

}  // namespace pionvert::regles

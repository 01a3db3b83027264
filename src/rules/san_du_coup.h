// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Standard algebraic notation (SAN) of a legal move: "Nf3", "exd5", "Rad1", "e8=Q", "O-O", "Qh4#".

#include <string>

#include "notation/san.h"
#include "record/partie.h"
#include "rules/commit.h"
#include "rules/coups.h"
#include "rules/generateur.h"

namespace pionvert {

// The SAN of coup, a legal move of the side to move, without its check suffix. The rivals that
// make ecrire_san name the departure are the other pieces of the kind that etoile lets reach the
// same square.
std::string san_sans_suffixe(Partie& partie, const Coup& coup, Langue langue);
// What ecrire_san needs to write it, for a caller that writes it in both letter sets; contexte,
// when the caller carries it, is the position's.
CoupSan coup_san(Partie& partie, const Coup& coup, const regles::ContexteTrait* contexte = nullptr);

// "+" after a check, "#" after a mate, "" otherwise.
std::string suffixe_san(Verdict verdict);

}  // namespace pionvert

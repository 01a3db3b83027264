#pragma once
// Standard algebraic notation (SAN) of a legal move: "Nf3", "exd5", "Rad1", "e8=Q", "O-O", "Qh4#".

#include <string>

#include "game/partie.h"
#include "rules/commit.h"
#include "rules/coups.h"

namespace pionvert {

// English letters (K Q R B N, castling "O-O") as PGN writes them, or French letters (R D T F C,
// castling "0-0") as FIDE's notation and the player read them.
enum class Langue { anglais, francais };

// The letter of a piece magnitude (ROI..CAVALIER) in langue; '\0' for a pawn or anything else.
char lettre_san(Entier magnitude, Langue langue);

// The SAN of coup, a legal move of the side to move, without its check suffix. The departure is
// named only when another piece of the same kind could go to the same square: by its file, else
// its rank, else both.
std::string san_sans_suffixe(Partie& partie, const Coup& coup, Langue langue);

// "+" after a check, "#" after a mate, "" otherwise.
std::string suffixe_san(Verdict verdict);

}  // namespace pionvert

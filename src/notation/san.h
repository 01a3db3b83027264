// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Standard algebraic notation (SAN) as text: "Nf3", "exd5", "Rad1", "e8=Q", "O-O", written from
// what the caller knows of the move and split back into what it names. Which moves are legal,
// and which other pieces reach the same square, is for the rules to say.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "notation/notation.h"
#include "record/partie.h"

namespace pionvert {

// English letters (K Q R B N, castling "O-O") as PGN writes them, or French letters (R D T F C,
// castling "0-0") as FIDE's notation and the player read them.
enum class Langue { anglais, francais };

// The letter of a piece magnitude (ROI..CAVALIER) in langue; '\0' for a pawn or anything else.
constexpr char lettre_san(Entier magnitude, Langue langue) {
  if (magnitude < ROI || magnitude > CAVALIER) return '\0';
  return lettre_piece_dans(langue == Langue::anglais ? LETTRES_ANGLAISES : LETTRES_FRANCAISES, magnitude);
}

// A move as SAN writes it. Squares are named as on a real board ("e4").
struct CoupSan {
  Roque roque = Roque::aucun;
  Entier piece = PION;  // magnitude of the piece that moves
  std::string depart;
  std::string arrivee;
  bool prise = false;                // en passant included
  Entier promue = 0;                 // DAME..CAVALIER for a promotion
  std::vector<std::string> rivales;  // departures of the other pieces of the kind that reach arrivee
};

// The SAN of coup without its check suffix. The departure is named only when there are rivals:
// by its file, else its rank, else both.
std::string ecrire_san(const CoupSan& coup, Langue langue);

// A SAN text split into what it names. Files and ranks are those of a real board ('a'..'h',
// '1'..'8'), whichever side is to move.
struct SanLu {
  Entier piece = PION;  // magnitude ROI..PION
  char colonne = 0;     // departure file when given, 0 otherwise
  char rangee = 0;      // departure rank when given, 0 otherwise
  std::string arrivee;  // "e4"; empty for castling
  Entier promue = 0;    // DAME..CAVALIER when a promotion piece is named
  Roque roque = Roque::aucun;
  bool operator==(const SanLu&) const = default;
};

// texte without its surrounding blanks, its check and mate signs, "!" and "?" marks and an en
// passant mark.
std::string_view sans_annotations(std::string_view texte);

// "Nf3", "Nbd7", "R1e2", "exd5", "e8=Q" or "e8Q", "O-O", "0-0-0", with "x" or ":" for a capture
// (not checked), any "+", "#", "!", "?" after it and "e.p." ignored. nullopt when the text is
// not of that form in langue.
std::optional<SanLu> decouper_san(std::string_view texte, Langue langue);

}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's move text, written and read: French piece letter, departure, separator, arrival
// ("Cg1-f3", " e4xd5" with the pawn's blank), or "0-0" / "0-0-0"; then the verdict suffix the
// commit appends (" ", "+", "#", or none after stalemate).

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "record/partie.h"

namespace pionvert {

enum class Roque { aucun, petit, grand };

// What a move text says. Squares are named as on a real board ("e2"), whichever side moves.
struct CoupEcrit {
  Roque roque = Roque::aucun;
  Entier piece = PION;  // magnitude of the letter; for a promotion, the piece chosen
  std::string depart;   // empty for castling
  std::string arrivee;  // empty for castling
  bool prise = false;
  std::string suffixe;  // what follows the move itself
  bool operator==(const CoupEcrit&) const = default;
};

// Letter of a piece magnitude: R D T F C, a blank for the pawn, "" otherwise.
std::string_view lettre_piece(Entier piece);
// "x" when bol is -1, "-" otherwise.
std::string_view sep(Entier bol);

// The text of ecrit, its suffix last.
std::string ecrire_texte_coup(const CoupEcrit& ecrit);
// Reads a text that begins as ecrire_texte_coup writes it: "0-0-0", "0-0", or one of R D T F C
// or the pawn's blank, a square, "-" or "x", a square. Whatever follows is the suffix, not
// checked. nullopt when the text does not begin so.
std::optional<CoupEcrit> lire_texte_coup(std::string_view texte);

// The same as a player types it and the tool shows it: without the pawn's leading blank.
std::string ecrire_texte_tape(const CoupEcrit& ecrit);
// Reads such a text, or one with the pawn's blank.
std::optional<CoupEcrit> lire_texte_tape(std::string_view texte);

// A king going two columns from depart to arrivee: castling.
constexpr bool est_roque(Entier piece, Entier depart, Entier arrivee) {
  const int ecart = zi(arrivee) - zi(depart);
  return valeur_absolue(piece) == ROI && (ecart == 2 || ecart == -2);
}

// Whether the move depart -> arrivee on plateau, before it is played, takes: onto a piece, or by
// a pawn changing column (en passant onto an empty square).
constexpr bool est_prise(const Plateau& plateau, Entier depart, Entier arrivee) {
  return plateau[arrivee] != 0 || (valeur_absolue(plateau[depart]) == PION && zi(arrivee) != zi(depart));
}

// A committed half-move as the commit knows it, squares in the view of the side that moved.
struct CoupJoue {
  Entier piece = 0;  // the piece that moves, the promoted one for a promotion
  Entier depart = 0;
  Entier arrivee = 0;
  bool prise = false;  // en passant included
  Roque roque = Roque::aucun;
};

// The text of that half-move, without its verdict suffix: " e2-e4", "Cg1-f3", "0-0".
std::string texte_du_coup(const CoupJoue& coup, Entier trait);

// Writes coups[nbcoups + 1] with that text.
void ecrire_coup(Partie& partie, const CoupJoue& coup);

}  // namespace pionvert

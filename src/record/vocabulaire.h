// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small vocabulary every part of the program shares: numbers, sides, pieces, squares and
// their names, the board's half-turn, the characters a name or a file name may not hold.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace pionvert {

// Every number of the game record is a 16-bit signed integer.
using Entier = std::int16_t;

// The 64 squares of a board, each a piece (its sign its side) or 0: a byte a square, as positions
// are kept by the thousand (a game's history, a notebook's tree).
using Plateau = std::array<std::int8_t, 64>;

// Sides: a piece belongs to the side of its sign.
inline constexpr Entier BLANC = -1;
inline constexpr Entier NOIR = 1;

constexpr Entier adverse(Entier camp) { return static_cast<Entier>(-camp); }

// Flags hold -1 for true and 0 for false.
inline constexpr Entier VRAI = -1;
inline constexpr Entier FAUX = 0;

// A lost castling right, or no en passant square.
inline constexpr Entier AUCUNE = 99;

// Piece magnitudes; the sign of a code is its side.
inline constexpr Entier ROI = 1;
inline constexpr Entier DAME = 2;
inline constexpr Entier TOUR = 3;
inline constexpr Entier FOU = 4;
inline constexpr Entier CAVALIER = 5;
inline constexpr Entier PION = 6;

// Side of a piece code: -1, 0 (empty) or 1.
constexpr Entier signe(Entier piece) { return static_cast<Entier>((piece > 0) - (piece < 0)); }
constexpr Entier valeur_absolue(Entier piece) { return piece < 0 ? static_cast<Entier>(-piece) : piece; }
// The code of camp's piece of that magnitude.
constexpr Entier piece_du_camp(Entier camp, Entier magnitude) { return static_cast<Entier>(camp * magnitude); }
constexpr bool est_piece_promue(Entier magnitude) { return magnitude >= DAME && magnitude <= CAVALIER; }

// The letters of the magnitudes ROI..PION: French in move texts and the board print, English
// in FEN and UCI.
inline constexpr std::string_view LETTRES_FRANCAISES = "RDTFCP";
inline constexpr std::string_view LETTRES_ANGLAISES = "KQRBNP";

// The letter of a piece code (not 0) in lettres, upper case whatever its side.
constexpr char lettre_piece_dans(std::string_view lettres, Entier piece) {
  return lettres[static_cast<std::size_t>(valeur_absolue(piece) - 1)];
}
// The same, upper case for white and lower case for black, as FEN and the board print write it.
constexpr char lettre_du_camp(std::string_view lettres, Entier piece) {
  const char lettre = lettre_piece_dans(lettres, piece);
  return piece > 0 ? static_cast<char>(lettre - 'A' + 'a') : lettre;
}
// The magnitude whose upper-case letter in lettres is lettre, or 0.
constexpr Entier magnitude_de_lettre(std::string_view lettres, char lettre) {
  const auto rang = lettres.find(lettre);
  return rang == std::string_view::npos ? Entier{0} : static_cast<Entier>(rang + 1);
}

// A square is column + 8 * row, row 0 at the top of the board as the side to move sees it; the
// same square is 63 - i in the other side's view.

// Row of n, with floor semantics: zj(-1) = -1 (C++20 shifts a negative number arithmetically).
constexpr Entier zj(Entier n) { return static_cast<Entier>(n >> 3); }
// Column of n, with floor semantics for any input: zi(-1) = 7.
constexpr Entier zi(Entier n) { return static_cast<Entier>(n & 7); }
// Square of column x, row y; no range check, callers test the bounds first.
constexpr Entier position(Entier x, Entier y) { return static_cast<Entier>(x + 8 * y); }
// The same square seen from the other side.
constexpr Entier case_tournee(Entier i) { return static_cast<Entier>(63 - i); }
constexpr bool sur_plateau(int x, int y) { return x >= 0 && x <= 7 && y >= 0 && y <= 7; }

// plateau turned 180 degrees, into the other side's view, written into tourne: eight squares at
// a time, each word's bytes swapped and the words taken from the end (square by square costs
// several times more, the processor's baseline having no byte shuffle).
inline void copie_tournee(const Plateau& plateau, Plateau& tourne) {
  for (std::size_t i = 0; i < 64; i += 8) {
    std::uint64_t mot = 0;
    std::memcpy(&mot, plateau.data() + i, sizeof mot);
    mot = __builtin_bswap64(mot);
    std::memcpy(tourne.data() + (56 - i), &mot, sizeof mot);
  }
}

// The board turned 180 degrees, into the other side's view.
inline void demi_tour(Plateau& plateau) {
  const Plateau avant = plateau;
  copie_tournee(avant, plateau);
}

// The letter of the file seen in column x, and the digit of the rank seen in row y, by side camp.
constexpr char lettre_colonne(int x, Entier camp) { return static_cast<char>(camp == BLANC ? 'a' + x : 'h' - x); }
constexpr char chiffre_rangee(int y, Entier camp) { return static_cast<char>(camp == BLANC ? '8' - y : '1' + y); }

// Name of square intt ("e4") as a real board names it, intt being in the view of side trait;
// "" off the board.
inline std::string transf(Entier intt, Entier trait) {
  if (!sur_plateau(zi(intt), zj(intt))) return "";
  return {lettre_colonne(zi(intt), trait), chiffre_rangee(zj(intt), trait)};
}

// The file letters and rank digits of a real board, and the names of its squares ("e4").
constexpr bool est_lettre_de_colonne(char c) { return c >= 'a' && c <= 'h'; }
constexpr bool est_chiffre_de_rangee(char c) { return c >= '1' && c <= '8'; }
constexpr bool est_nom_de_case(std::string_view nom) {
  return nom.size() == 2 && est_lettre_de_colonne(nom[0]) && est_chiffre_de_rangee(nom[1]);
}

// The square a real board names nom (a1..h8), in the view of side camp: transf's inverse.
constexpr Entier case_nommee(std::string_view nom, Entier camp) {
  const int x = camp == BLANC ? nom[0] - 'a' : 'h' - nom[0];
  const int y = camp == BLANC ? '8' - nom[1] : nom[1] - '1';
  return position(static_cast<Entier>(x), static_cast<Entier>(y));
}

// texte without the characters of au_debut at its start and of a_la_fin at its end: by default,
// without its surrounding blanks.
constexpr std::string_view sans_blancs(std::string_view texte, std::string_view au_debut = " ",
                                       std::string_view a_la_fin = " ") {
  const auto debut = texte.find_first_not_of(au_debut);
  if (debut == std::string_view::npos) return {};
  texte.remove_prefix(debut);
  const auto fin = texte.find_last_not_of(a_la_fin);
  return texte.substr(0, fin == std::string_view::npos ? 0 : fin + 1);
}

// The home squares of the kings and rooks in white's view (a8 = 0, h1 = 63).
inline constexpr Entier CASE_A8 = 0;
inline constexpr Entier CASE_E8 = 4;
inline constexpr Entier CASE_H8 = 7;
inline constexpr Entier CASE_A1 = 56;
inline constexpr Entier CASE_E1 = 60;
inline constexpr Entier CASE_H1 = 63;

// The same for camp's king and rooks, in camp's own view.
constexpr Entier case_du_roi(Entier camp) { return camp == BLANC ? CASE_E1 : case_tournee(CASE_E8); }
constexpr Entier coin_petit_roque(Entier camp) { return camp == BLANC ? CASE_H1 : case_tournee(CASE_H8); }
constexpr Entier coin_grand_roque(Entier camp) { return camp == BLANC ? CASE_A1 : case_tournee(CASE_A8); }

// What a file name can never hold, besides the control characters.
inline constexpr std::string_view CARACTERES_INTERDITS = "/\\:*?\"<>|";

// The length in bytes of the control character starting at byte i of a UTF-8 text: 1 for C0 and
// DEL, 2 for C1 (U+0080..U+009F, bytes C2 80..C2 9F), 0 when the character there is no control.
constexpr std::size_t longueur_controle(std::string_view texte, std::size_t i) {
  const auto octet = static_cast<unsigned char>(texte[i]);
  if (octet < 0x20 || octet == 0x7F) return 1;
  const bool c1 = octet == 0xC2 && i + 1 < texte.size() && static_cast<unsigned char>(texte[i + 1]) >= 0x80 &&
                  static_cast<unsigned char>(texte[i + 1]) <= 0x9F;
  return c1 ? 2 : 0;
}

// The same for a character a file name cannot hold: a control or one of CARACTERES_INTERDITS.
constexpr std::size_t longueur_interdite(std::string_view nom, std::size_t i) {
  if (CARACTERES_INTERDITS.find(nom[i]) != std::string_view::npos) return 1;
  return longueur_controle(nom, i);
}

}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layout of the game file's lines and its fixed-width number fields.

#include <cstddef>
#include <string>
#include <string_view>

namespace pionvert {

// The lines before the move texts: names, status, count, captures, then the board's 8 rows.
inline constexpr int LIGNES_ENTETE = 14;
inline constexpr int PREMIERE_LIGNE_PLATEAU = 7;

// No game file comes near this (14 header lines and 999 half-moves of a few characters): the
// reader refuses a bigger file, and so the writer never writes one.
inline constexpr std::size_t TAILLE_FICHIER_MAX = 1024 * 1024;

// How a text editor's "Unicode" (UTF-16) file begins: the reader tells it apart, so no game file
// may begin so.
inline constexpr std::string_view MARQUE_UTF16_LE = "\xFF\xFE";
inline constexpr std::string_view MARQUE_UTF16_BE = "\xFE\xFF";
// The UTF-8 byte order mark some programs put first: the reader drops it, so no game file may
// begin with it either.
inline constexpr std::string_view MARQUE_UTF8 = "\xEF\xBB\xBF";

// The two-character form: the last two characters of "00" followed by the decimal text, so -1
// gives "-1", 3 gives "03" and -12 gives "12" (no field holds a value below -9).
std::string champ2(int valeur);
// The same in three characters after "000", for the half-move count: 12 gives "012".
std::string champ3(int valeur);

// The number a field's text reads as: blanks are ignored, an optional minus sign and the digits
// after it are taken, the first other character ends it; no digits reads 0. Values far beyond
// any field (more than six digits) are held at +-1000000.
int lire_nombre(std::string_view texte);

// The field of largeur characters starting at position debut (0-based) of ligne; a line that
// ends early gives fewer characters, or none.
int lire_champ(std::string_view ligne, std::size_t debut, std::size_t largeur);

}  // namespace pionvert

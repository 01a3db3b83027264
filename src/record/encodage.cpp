// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/encodage.h"

#include <array>
#include <cstdint>

namespace pionvert {

namespace {

// Code points of bytes 0x80..0x9F; the unassigned bytes keep their own number.
constexpr std::array<char32_t, 32> CP1252_80_9F{0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

unsigned char octet(std::string_view texte, std::size_t i) { return static_cast<unsigned char>(texte[i]); }

// Enough for the code page's characters, all below U+10000.
void ajouter_utf8(std::string& sortie, char32_t c) {
  if (c < 0x80) {
    sortie += static_cast<char>(c);
  } else if (c < 0x800) {
    sortie += static_cast<char>(0xC0 | (c >> 6));
    sortie += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    sortie += static_cast<char>(0xE0 | (c >> 12));
    sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    sortie += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::optional<unsigned char> octet_1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  for (std::size_t k = 0; k < CP1252_80_9F.size(); ++k) {
    if (CP1252_80_9F[k] == c) return static_cast<unsigned char>(0x80 + k);
  }
  return std::nullopt;
}

bool ascii(std::string_view texte) {
  for (std::size_t i = 0; i < texte.size(); ++i) {
    if (octet(texte, i) >= 0x80) return false;
  }
  return true;
}

}  // namespace

std::size_t sequence_utf8(std::string_view texte, std::size_t i, char32_t& c) {
  const unsigned char premier = octet(texte, i);
  if (premier < 0x80) {
    c = premier;
    return 1;
  }
  std::size_t longueur = 0;
  char32_t minimum = 0;
  if (premier >= 0xC2 && premier <= 0xDF) {
    longueur = 2, minimum = 0x80, c = premier & 0x1F;
  } else if (premier >= 0xE0 && premier <= 0xEF) {
    longueur = 3, minimum = 0x800, c = premier & 0x0F;
  } else if (premier >= 0xF0 && premier <= 0xF4) {
    longueur = 4, minimum = 0x10000, c = premier & 0x07;
  } else {
    return 0;
  }
  if (texte.size() - i < longueur) return 0;
  for (std::size_t k = 1; k < longueur; ++k) {
    const unsigned char suite = octet(texte, i + k);
    if ((suite & 0xC0) != 0x80) return 0;
    c = (c << 6) | (suite & 0x3F);
  }
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return longueur;
}

bool utf8_valide(std::string_view octets) {
  char32_t c = 0;
  for (std::size_t i = 0; i < octets.size();) {
    const std::size_t longueur = sequence_utf8(octets, i, c);
    if (longueur == 0) return false;
    i += longueur;
  }
  return true;
}

std::string windows1252_vers_utf8(std::string_view octets) {
  std::string sortie;
  sortie.reserve(octets.size());
  for (std::size_t i = 0; i < octets.size(); ++i) {
    const unsigned char b = octet(octets, i);
    ajouter_utf8(sortie, b >= 0x80 && b <= 0x9F ? CP1252_80_9F[b - 0x80] : char32_t{b});
  }
  return sortie;
}

std::optional<std::string> utf8_vers_windows1252(std::string_view texte) {
  std::string sortie;
  sortie.reserve(texte.size());
  char32_t c = 0;
  for (std::size_t i = 0; i < texte.size();) {
    const std::size_t longueur = sequence_utf8(texte, i, c);
    if (longueur == 0) return std::nullopt;
    const auto b = octet_1252(c);
    if (!b) return std::nullopt;
    sortie += static_cast<char>(*b);
    i += longueur;
  }
  return sortie;
}

std::string encoder_texte(std::string_view texte) {
  if (ascii(texte)) return std::string(texte);
  const auto cp1252 = utf8_vers_windows1252(texte);
  if (cp1252 && !utf8_valide(*cp1252)) return *cp1252;
  return std::string(texte);
}

std::string decoder_texte(std::string_view octets) {
  return utf8_valide(octets) ? std::string(octets) : windows1252_vers_utf8(octets);
}

}  // namespace pionvert

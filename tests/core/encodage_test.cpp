// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/encodage.h"

#include <gtest/gtest.h>

namespace pionvert {
namespace {

TEST(Encodage, Utf8Valide) {
  struct Cas {
    const char* nom;
    std::string octets;
    bool valide;
  };
  for (const Cas& cas : {Cas{"ascii", "Alice", true},
                         {"accents", "H\xC3\xA9l\xC3\xA8ne", true},
                         {"euro", "\xE2\x82\xAC", true},
                         {"quatre octets", "\xF0\x9F\x98\x80", true},
                         {"octet 1252 seul", "H\xE9l\xE8ne", false},
                         {"suite coupee", "\xE2\x82", false},
                         {"forme trop longue", "\xC0\xAF", false},
                         {"forme trop longue sur trois", "\xE0\x80\xAF", false},
                         {"demi-code UTF-16", "\xED\xA0\x80", false},
                         {"au-dela de U+10FFFF", "\xF4\x90\x80\x80", false},
                         {"suite sans tete", "\x80", false}}) {
    EXPECT_EQ(utf8_valide(cas.octets), cas.valide) << cas.nom;
  }
}

TEST(Encodage, TableWindows1252) {
  struct Cas {
    std::string octet, utf8;
  };
  for (const Cas& cas : {Cas{"\x80", "\xE2\x82\xAC"},
                         {"\x81", "\xC2\x81"},
                         {"\x8C", "\xC5\x92"},
                         {"\x92", "\xE2\x80\x99"},
                         {"\x9F", "\xC5\xB8"},
                         {"\xA0", "\xC2\xA0"},
                         {"\xE9", "\xC3\xA9"},
                         {"\xFF", "\xC3\xBF"}}) {
    EXPECT_EQ(windows1252_vers_utf8(cas.octet), cas.utf8);
    EXPECT_EQ(utf8_vers_windows1252(cas.utf8), cas.octet);
  }
}

TEST(Encodage, ChaqueOctetFaitLAllerRetour) {
  std::string tous;
  for (int b = 0; b < 256; ++b) tous += static_cast<char>(b);
  const std::string texte = windows1252_vers_utf8(tous);
  EXPECT_TRUE(utf8_valide(texte));
  EXPECT_EQ(utf8_vers_windows1252(texte), tous);
}

TEST(Encodage, CaractereAbsentDeWindows1252) {
  EXPECT_EQ(utf8_vers_windows1252("\xC5\x81ukasz"), std::nullopt);  // Ł
  EXPECT_EQ(utf8_vers_windows1252("H\xE9l"), std::nullopt);         // not UTF-8 at all
}

// What is written must decode to the same text on reading.
TEST(Encodage, ChoixALEcriture) {
  struct Cas {
    const char* nom;
    std::string texte, octets;
  };
  for (const Cas& cas : {Cas{"ascii", "Alice", "Alice"},
                         {"accents en Windows-1252", "H\xC3\xA9l\xC3\xA8ne", "H\xE9l\xE8ne"},
                         {"hors Windows-1252 en UTF-8", "\xC5\x81ukasz", "\xC5\x81ukasz"},
                         {"Windows-1252 qui passerait pour de l'UTF-8", "\xC3\x83\xC2\xA9", "\xC3\x83\xC2\xA9"}}) {
    EXPECT_EQ(encoder_texte(cas.texte), cas.octets) << cas.nom;
    EXPECT_EQ(decoder_texte(encoder_texte(cas.texte)), cas.texte) << cas.nom;
  }
}

}  // namespace
}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/citation.h"

#include <gtest/gtest.h>

namespace pionvert {
namespace {

TEST(Citation, SoixanteCaracteresSansControle) {
  struct Cas {
    const char* nom;
    std::string texte;
    std::string citation;
  };
  for (const Cas& cas : {Cas{"court", "Alice-Bob_3.sch", "Alice-Bob_3.sch"},
                         {"soixante tout juste", std::string(60, 'a'), std::string(60, 'a')},
                         {"coupe", std::string(100000, 'a'), std::string(60, 'a') + "…"},
                         {"coupe entre deux lettres accentuees",
                          [] {
                            std::string texte;
                            for (int i = 0; i < 61; ++i) texte += "é";
                            return texte;
                          }(),
                          [] {
                            std::string texte;
                            for (int i = 0; i < 60; ++i) texte += "é";
                            return texte + "…";
                          }()},
                         {"controles C0, DEL et C1",
                          "a\x1b]0;x\x07"
                          "b\x7F"
                          "c\xC2\x9B",
                          "a?]0;x?b?c?"},
                         {"octets hors UTF-8", "No\xEBl\xFF", "No?l?"},
                         {"marques invisibles", "Bob\u202Egpj.sch\u2066x\uFEFF", "Bob?gpj.sch?x?"}}) {
    EXPECT_EQ(citer(cas.texte), cas.citation) << cas.nom;
  }
}

}  // namespace
}  // namespace pionvert

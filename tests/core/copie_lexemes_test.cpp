// SPDX-License-Identifier: GPL-3.0-or-later
// The tokens a lexer copies while it skips comments are those a lexer keeping them gives, and
// the notebook's entry read from them is the one read from the text again.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "notebook/ecriture_carnet.h"
#include "notebook/import_carnet.h"
#include "pgn/importation.h"
#include "pgn/pgn_lexique.h"

namespace pionvert {
namespace {

// Every token up to fin, fin included.
std::vector<LexemePgn> lexemes(LexiquePgn& lexique) {
  std::vector<LexemePgn> lus;
  do lus.push_back(lexique.suivant());
  while (lus.back().sorte != SortePgn::fin);
  return lus;
}

void comparer(const std::vector<LexemePgn>& attendus, const std::vector<LexemePgn>& lus) {
  ASSERT_EQ(attendus.size(), lus.size());
  for (std::size_t i = 0; i < lus.size(); ++i) {
    EXPECT_EQ(attendus[i].sorte, lus[i].sorte) << i;
    EXPECT_EQ(attendus[i].texte, lus[i].texte) << i;
    EXPECT_EQ(attendus[i].ligne, lus[i].ligne) << i;
  }
}

class CopieLexemes : public testing::TestWithParam<std::string> {};

TEST_P(CopieLexemes, CommeUnLecteurQuiGardeLesCommentaires) {
  std::istringstream texte(GetParam()), autre(GetParam());
  LexiquePgn sans(texte);
  sans.copier();
  lexemes(sans);
  const auto copie = sans.copie();
  ASSERT_TRUE(copie.has_value());
  LexiquePgn avec(autre, true);
  const std::vector<LexemePgn> attendus = lexemes(avec);
  comparer(attendus, *copie);
  LexiquePgn rejoue(*copie);
  comparer(attendus, lexemes(rejoue));
  EXPECT_EQ(rejoue.suivant().sorte, SortePgn::fin);
}

INSTANTIATE_TEST_SUITE_P(Textes, CopieLexemes,
                         testing::Values("[White \"A\"]\n{avant}\n1. e4 {un\ncoup} e5 $1 (1... c5 {b}) 2. Nf3 !? *",
                                         "\xEF\xBB\xBF; ligne\n%echap\n1. e4 {a}{b} e5 1-0\n\n[Event \"x\"] 1. d4 *",
                                         "1. e4 {" + std::string(5000, 'x') +
                                             "} e5 *",  // skipped, but too long to keep
                                         "1. e4 e5 {jamais fermé", "1. e4 a6 2. e5 d5 3. exd6 e {c} .p. *"));

TEST(CopieLexemes, AbandonneeAuDelaDeSaLimite) {
  std::string texte = "1. e4";
  while (texte.size() < COPIE_MAX) texte += " $1";
  std::istringstream flux(texte + " *");
  LexiquePgn lexique(flux);
  lexique.copier();
  lexemes(lexique);
  EXPECT_FALSE(lexique.copie().has_value());
}

// The import copies the first game only, and within the limit: the entry read from its copy is
// the one read from the text.
TEST(CopieLexemes, EntreeDeLImportCommeDuTexte) {
  const std::string pgn =
      "[White \"A\"]\n[Black \"B\"]\n\n1. e4 {x} e5 (1... c5 2. Nf3) 2. Nf3 $14 *\n\n[White \"C\"]\n1. d4 *\n";
  for (const int numero : {1, 2}) {
    std::istringstream flux(pgn);
    auto importee = importer_pgn(flux, {numero, std::nullopt, std::nullopt});
    ASSERT_TRUE(std::holds_alternative<PartieImportee>(importee));
    PartieImportee& partie = std::get<PartieImportee>(importee);
    EXPECT_EQ(partie.lexemes.has_value(), numero == 1);
    const CoupsConnus connus{partie.historique, partie.textes};
    std::istringstream texte(pgn);
    const auto attendue = entree_importee(texte, numero, &connus);
    ASSERT_TRUE(std::holds_alternative<EntreeCarnet>(attendue));
    if (!partie.lexemes) continue;
    LexiquePgn lexique(*partie.lexemes);
    const auto lue = lire_entree(lexique, 1, &connus);
    ASSERT_TRUE(std::holds_alternative<EntreeCarnet>(lue));
    EXPECT_EQ(texte_des_coups(std::get<EntreeCarnet>(attendue).arbre, "*"),
              texte_des_coups(std::get<EntreeCarnet>(lue).arbre, "*"));
  }
}

}  // namespace
}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/notation.h"

#include <gtest/gtest.h>

#include "notation/san.h"

namespace pionvert {
namespace {

struct CasTexte {
  const char* nom;
  CoupEcrit ecrit;
  const char* texte;
};

void PrintTo(const CasTexte& cas, std::ostream* flux) { *flux << cas.nom; }

class TexteDuCoup : public ::testing::TestWithParam<CasTexte> {};

// The writer and the reader agree both ways, suffix included.
TEST_P(TexteDuCoup, EcritPuisRelu) {
  const CasTexte& cas = GetParam();
  EXPECT_EQ(ecrire_texte_coup(cas.ecrit), cas.texte);
  EXPECT_EQ(lire_texte_coup(cas.texte), cas.ecrit);
}

CoupEcrit roque(Roque sens, const char* suffixe) { return {sens, ROI, "", "", false, suffixe}; }

INSTANTIATE_TEST_SUITE_P(
    Coups, TexteDuCoup,
    ::testing::Values(CasTexte{"pion_avec_son_blanc", {Roque::aucun, PION, "e2", "e4", false, " "}, " e2-e4 "},
                      CasTexte{"pion_qui_prend_avec_echec", {Roque::aucun, PION, "e4", "d5", true, "+"}, " e4xd5+"},
                      CasTexte{"cavalier", {Roque::aucun, CAVALIER, "g1", "f3", false, " "}, "Cg1-f3 "},
                      CasTexte{"roi", {Roque::aucun, ROI, "e1", "f1", false, " "}, "Re1-f1 "},
                      CasTexte{"dame_qui_mate", {Roque::aucun, DAME, "h5", "f7", true, "#"}, "Dh5xf7#"},
                      CasTexte{"tour_qui_pate_sans_suffixe", {Roque::aucun, TOUR, "a1", "a8", false, ""}, "Ta1-a8"},
                      CasTexte{"fou_qui_prend", {Roque::aucun, FOU, "c4", "f7", true, " "}, "Fc4xf7 "},
                      CasTexte{
                          "promotion_par_la_piece_choisie", {Roque::aucun, DAME, "e7", "e8", false, "+"}, "De7-e8+"},
                      CasTexte{"petit_roque", roque(Roque::petit, " "), "0-0 "},
                      CasTexte{"grand_roque_qui_mate", roque(Roque::grand, "#"), "0-0-0#"},
                      CasTexte{"petit_roque_sans_suffixe", roque(Roque::petit, ""), "0-0"}),
    [](const auto& info) { return std::string(info.param.nom); });

// A player's text leaves the pawn's blank out; the reader takes it with or without.
TEST(TexteTape, SansLeBlancDuPion) {
  const CoupEcrit pion{Roque::aucun, PION, "e2", "e4", false, ""};
  EXPECT_EQ(ecrire_texte_tape(pion), "e2-e4");
  EXPECT_EQ(lire_texte_tape("e2-e4"), pion);
  EXPECT_EQ(lire_texte_tape(" e2-e4"), pion);
  const CoupEcrit cavalier{Roque::aucun, CAVALIER, "g1", "f3", false, ""};
  EXPECT_EQ(ecrire_texte_tape(cavalier), "Cg1-f3");
  EXPECT_EQ(lire_texte_tape(" Cg1-f3"), std::nullopt);
}

// The pieces of a move text: either side's piece gives its letter, the pawn a blank, anything
// else nothing; only -1 is a capture.
TEST(MorceauxDuTexte, LettreEtSeparateur) {
  EXPECT_EQ(lettre_piece(ROI), "R");
  EXPECT_EQ(lettre_piece(-CAVALIER), "C");
  EXPECT_EQ(lettre_piece(PION), " ");
  EXPECT_EQ(lettre_piece(0), "");
  EXPECT_EQ(lettre_piece(PION + 1), "");
  EXPECT_EQ(sep(VRAI), "x");
  EXPECT_EQ(sep(FAUX), "-");
  EXPECT_EQ(sep(1), "-");
}

struct CasIllisible {
  const char* nom;
  const char* texte;
};

class TexteIllisible : public ::testing::TestWithParam<CasIllisible> {};

TEST_P(TexteIllisible, Refuse) { EXPECT_EQ(lire_texte_coup(GetParam().texte), std::nullopt) << GetParam().texte; }

INSTANTIATE_TEST_SUITE_P(
    Textes, TexteIllisible,
    ::testing::Values(CasIllisible{"vide", ""}, CasIllisible{"pion_sans_son_blanc", "e2-e4 "},
                      CasIllisible{"lettre_du_pion", "Pe2-e4"}, CasIllisible{"lettre_anglaise", "Ng1-f3"},
                      CasIllisible{"case_hors_echiquier", "Cg1-f9"}, CasIllisible{"separateur_inconnu", "Cg1:f3"},
                      CasIllisible{"trop_court", " e2-e"}, CasIllisible{"roque_en_lettres", "O-O"}),
    [](const auto& info) { return std::string(info.param.nom); });

struct CasSan {
  const char* nom;
  CoupSan coup;
  const char* anglais;
};

class SanEcrit : public ::testing::TestWithParam<CasSan> {};

// The departure is named by what tells it from its rivals, and only when there are any.
TEST_P(SanEcrit, NommeLeDepartSelonLesRivales) {
  EXPECT_EQ(ecrire_san(GetParam().coup, Langue::anglais), GetParam().anglais);
}

INSTANTIATE_TEST_SUITE_P(
    Rivales, SanEcrit,
    ::testing::Values(
        CasSan{"sans_rivale", {Roque::aucun, CAVALIER, "g1", "f3", false, 0, {}}, "Nf3"},
        CasSan{"rivale_d_une_autre_colonne", {Roque::aucun, CAVALIER, "b1", "d2", false, 0, {"f1"}}, "Nbd2"},
        CasSan{"rivale_de_la_colonne", {Roque::aucun, TOUR, "a1", "a3", false, 0, {"a5"}}, "R1a3"},
        CasSan{"rivales_des_deux", {Roque::aucun, DAME, "a1", "b2", true, 0, {"a3", "c1"}}, "Qa1xb2"},
        CasSan{"pion_qui_prend_et_promeut", {Roque::aucun, PION, "e7", "d8", true, CAVALIER, {}}, "exd8=N"},
        CasSan{"grand_roque", {Roque::grand, ROI, "e1", "c1", false, 0, {}}, "O-O-O"}),
    [](const auto& info) { return std::string(info.param.nom); });

struct CasDecoupe {
  const char* nom;
  const char* texte;
  Langue langue;
  std::optional<SanLu> attendu;
};

void PrintTo(const CasDecoupe& cas, std::ostream* flux) { *flux << cas.nom; }

class DecoupageSan : public ::testing::TestWithParam<CasDecoupe> {};

TEST_P(DecoupageSan, NommeCeQueDitLeTexte) {
  EXPECT_EQ(decouper_san(GetParam().texte, GetParam().langue), GetParam().attendu) << GetParam().texte;
}

INSTANTIATE_TEST_SUITE_P(
    Textes, DecoupageSan,
    ::testing::Values(
        CasDecoupe{"cavalier_par_sa_colonne", "Nbd7", Langue::anglais, SanLu{CAVALIER, 'b', 0, "d7", 0, Roque::aucun}},
        CasDecoupe{"tour_francaise_par_sa_rangee", "T1e2", Langue::francais,
                   SanLu{TOUR, 0, '1', "e2", 0, Roque::aucun}},
        CasDecoupe{"prise_de_pion_annotee", " exd5+!? ", Langue::anglais, SanLu{PION, 'e', 0, "d5", 0, Roque::aucun}},
        CasDecoupe{"promotion_sans_egal", "e8Q", Langue::anglais, SanLu{PION, 0, 0, "e8", DAME, Roque::aucun}},
        CasDecoupe{"prise_en_passant_marquee", "exd6 e.p.", Langue::anglais,
                   SanLu{PION, 'e', 0, "d6", 0, Roque::aucun}},
        CasDecoupe{"grand_roque_en_zeros", "0-0-0#", Langue::anglais, SanLu{ROI, 0, 0, "", 0, Roque::grand}},
        CasDecoupe{"lettre_d_une_autre_langue", "Cf3", Langue::anglais, std::nullopt},
        CasDecoupe{"promotion_en_roi", "e8=K", Langue::anglais, std::nullopt},
        CasDecoupe{"case_hors_echiquier", "Nf9", Langue::anglais, std::nullopt}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace pionvert

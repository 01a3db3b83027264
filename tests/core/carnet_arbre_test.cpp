// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>

#include "carnet_essai.h"
#include "notebook/arbre.h"
#include "notebook/ligne_san.h"

namespace pionvert {
namespace {

using essai::coups_ecrits;
using essai::jouer_ligne;

struct CasArbre {
  const char* nom;
  std::function<void(Arbre&)> operations;
  const char* attendu;  // the movetext written afterwards
  std::size_t taille;
};

class OperationsArbre : public testing::TestWithParam<CasArbre> {};

TEST_P(OperationsArbre, ArbreEcrit) {
  Arbre arbre;
  GetParam().operations(arbre);
  EXPECT_EQ(coups_ecrits(arbre), GetParam().attendu);
  EXPECT_EQ(arbre.taille(), GetParam().taille);
}

Noeud& racine(Arbre& a) { return a.racine(); }

INSTANTIATE_TEST_SUITE_P(
    Carnet, OperationsArbre,
    testing::Values(CasArbre{"une_ligne",
                             [](Arbre& a) {
                               jouer_ligne(a, racine(a), {"e4", "e5", "Nf3"});
                             },
                             "1. e4 e5 2. Nf3", 3},
                    CasArbre{"le_meme_coup_rend_l_enfant_qui_existe",
                             [](Arbre& a) {
                               Noeud& e4 = jouer_ligne(a, racine(a), {"e4"});
                               EXPECT_EQ(&jouer_ligne(a, racine(a), {"e4"}), &e4);
                             },
                             "1. e4", 1},
                    CasArbre{"variante_blanche",
                             [](Arbre& a) {
                               jouer_ligne(a, racine(a), {"e4"});
                               jouer_ligne(a, racine(a), {"d4", "d5"});
                             },
                             "1. e4 (1. d4 d5)", 3},
                    CasArbre{"variante_noire_renumerotee",
                             [](Arbre& a) {
                               Noeud& e4 = jouer_ligne(a, racine(a), {"e4", "e5", "Nf3"});
                               jouer_ligne(a, *e4.parent->parent, {"c5", "Nf3"});
                             },
                             "1. e4 e5 (1... c5 2. Nf3) 2. Nf3", 5},
                    CasArbre{"variantes_imbriquees",
                             [](Arbre& a) {
                               Noeud& e5 = jouer_ligne(a, racine(a), {"e4", "e5"});
                               Noeud& c5 = jouer_ligne(a, *e5.parent, {"c5", "Nf3"});
                               jouer_ligne(a, *c5.parent, {"c3"});
                             },
                             "1. e4 e5 (1... c5 2. Nf3 (2. c3))", 5},
                    CasArbre{"supprimer_depuis_un_coup",
                             [](Arbre& a) {
                               Noeud& f3 = jouer_ligne(a, racine(a), {"e4", "e5", "Nf3"});
                               // Read before the deletion frees f3.
                               Noeud* const e4 = f3.parent->parent;
                               EXPECT_EQ(&a.supprimer_depuis(*f3.parent), e4);
                             },
                             "1. e4", 1},
                    CasArbre{"supprimer_depuis_la_racine",
                             [](Arbre& a) {
                               jouer_ligne(a, racine(a), {"e4", "e5"});
                               a.supprimer_depuis(racine(a));
                             },
                             "", 0},
                    CasArbre{"promouvoir_une_variante_profonde",
                             [](Arbre& a) {
                               Noeud& e5 = jouer_ligne(a, racine(a), {"e4", "e5"});
                               a.promouvoir(jouer_ligne(a, *e5.parent, {"c5", "Nf3", "d6"}));
                             },
                             "1. e4 c5 (1... e5) 2. Nf3 d6", 5},
                    CasArbre{"commentaire_replie",
                             [](Arbre& a) {
                               commenter(jouer_ligne(a, racine(a), {"e4"}), "  le meilleur\n coup {selon} Fischer  ");
                             },
                             "1. e4 {le meilleur coup {selon) Fischer}", 1},
                    CasArbre{"glyphe_remplace_et_nag_garde",
                             [](Arbre& a) {
                               Noeud& e4 = jouer_ligne(a, racine(a), {"e4"});
                               ajouter_nag(e4, 18);
                               poser_glyphe(e4, 5);
                               poser_glyphe(e4, 1);
                               ajouter_nag(e4, 18);
                             },
                             "1. e4 $1 $18", 1},
                    CasArbre{"glyphe_retire",
                             [](Arbre& a) {
                               Noeud& e4 = jouer_ligne(a, racine(a), {"e4"});
                               poser_glyphe(e4, 4);
                               poser_glyphe(e4, 0);
                             },
                             "1. e4", 1},
                    CasArbre{"roque_prise_en_passant_et_promotion",
                             [](Arbre& a) {
                               jouer_ligne(
                                   a, racine(a),
                                   {"e4", "Nf6", "e5", "d5", "exd6", "e6", "dxc7", "Be7", "cxb8=Q", "O-O", "Qxa7"});
                             },
                             "1. e4 Nf6 2. e5 d5 3. exd6 e6 4. dxc7 Be7 5. cxb8=Q O-O 6. Qxa7", 11}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(ArbreCarnet, CoupsEnLettresFrancaisesEtSuffixes) {
  Arbre arbre;
  const Noeud& mat = essai::jouer_ligne(arbre, arbre.racine(), {"f3", "e5", "g4", "Qh4#"});
  EXPECT_EQ(mat.san, "Qh4#");
  EXPECT_EQ(mat.san_francais, "Dh4#");
  EXPECT_EQ(mat.demi_coup(), 4);
  EXPECT_EQ(mat.position.etat, ETAT_MAT);
  auto francais = arbre.ajouter_san(*mat.parent, "Fc5", true);
  ASSERT_TRUE(std::holds_alternative<Noeud*>(francais));
  EXPECT_EQ(std::get<Noeud*>(francais)->san, "Bc5");
}

TEST(ArbreCarnet, CoupRefuseSansRienAjouter) {
  Arbre arbre;
  Noeud& e4 = essai::jouer_ligne(arbre, arbre.racine(), {"e4"});
  for (const Coup& coup : {Coup{52, 20, 0}, Coup{0, 99, 0}, Coup{36, 28, 0}}) {
    // A pawn three squares forward, a square off the board, a pawn that is not there.
    EXPECT_TRUE(std::holds_alternative<std::string>(arbre.ajouter(e4, coup))) << coup.depart << "-" << coup.arrivee;
  }
  const auto illisible = arbre.ajouter_san(e4, "Ke7");
  ASSERT_TRUE(std::holds_alternative<std::string>(illisible));
  EXPECT_FALSE(std::get<std::string>(illisible).empty());
  EXPECT_TRUE(e4.enfants.empty());
  EXPECT_EQ(arbre.taille(), 1u);
}

TEST(ArbreCarnet, GlyphesEtNags) {
  const std::vector<std::pair<const char*, int>> table{{"!", 1}, {"?", 2}, {"!!", 3}, {"??", 4}, {"!?", 5}, {"?!", 6}};
  for (const auto& [glyphe, nag] : table) {
    EXPECT_EQ(glyphe_du_nag(nag), glyphe);
    EXPECT_EQ(nag_du_glyphe(glyphe), nag);
  }
  EXPECT_EQ(glyphe_du_nag(0), "");
  EXPECT_EQ(glyphe_du_nag(7), "");
  EXPECT_EQ(nag_du_glyphe("!!!"), std::nullopt);
}

struct CasLigne {
  const char* nom;
  const char* ligne;
  const char* attendu;  // the movetext, or a part of the refusal
  bool acceptee;
};

class LigneTapee : public testing::TestWithParam<CasLigne> {};

TEST_P(LigneTapee, AjouteeEntiereOuPasDuTout) {
  Arbre arbre;
  Noeud& e5 = essai::jouer_ligne(arbre, arbre.racine(), {"e4", "e5"});
  auto ajoutee = ajouter_ligne(arbre, e5, GetParam().ligne);
  if (GetParam().acceptee) {
    ASSERT_TRUE(std::holds_alternative<Noeud*>(ajoutee)) << std::get<std::string>(ajoutee);
    EXPECT_EQ(essai::coups_ecrits(arbre), GetParam().attendu);
  } else {
    ASSERT_TRUE(std::holds_alternative<std::string>(ajoutee));
    EXPECT_NE(std::get<std::string>(ajoutee).find(GetParam().attendu), std::string::npos)
        << std::get<std::string>(ajoutee);
    EXPECT_EQ(arbre.taille(), 2u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Carnet, LigneTapee,
    testing::Values(CasLigne{"lettres_anglaises_et_numeros", "2. Nf3 Nc6 3.Bb5", "1. e4 e5 2. Nf3 Nc6 3. Bb5", true},
                    CasLigne{"lettres_francaises_et_points_de_suspension", "2.Cf3 2...Cc6 3. Fc4 3… Fc5",
                             "1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5", true},
                    CasLigne{"ligne_vide", "  ", "1. e4 e5", true},
                    CasLigne{"coup_illegal_au_milieu", "2. Nf3 Nc6 3. Bb6", "« Bb6 »", false},
                    CasLigne{"coup_ambigu", "2. Nf3 d6 3. d4 Nd7 4. Nc3 Nf6", "ambigu", false},
                    CasLigne{"nombre_seul", "2. Nf3 12", "« 12 »", false}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace pionvert

#include "notebook/arbre.h"

#include <gtest/gtest.h>

#include <functional>

#include "carnet_essai.h"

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
    testing::Values(
        CasArbre{"une_ligne", [](Arbre& a) { jouer_ligne(a, racine(a), {"e4", "e5", "Nf3"}); }, "1. e4 e5 2. Nf3", 3},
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
                   EXPECT_EQ(&a.supprimer_depuis(*f3.parent), f3.parent->parent);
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
                 [](Arbre& a) { commenter(jouer_ligne(a, racine(a), {"e4"}), "  le meilleur\n coup {selon} Fischer  "); },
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
                   jouer_ligne(a, racine(a), {"e4", "Nf6", "e5", "d5", "exd6", "e6", "dxc7", "Be7", "cxb8=Q", "O-O", "Qxa7"});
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

}  // namespace
}  // namespace pionvert

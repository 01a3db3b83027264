// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/etoile.h"

#include <gtest/gtest.h>

#include <bit>
#include <set>
#include <string>

#include "notation/notation.h"
#include "position_fen.h"
#include "rules/generateur.h"

namespace pionvert {
namespace {

using essai::case_nommee;
using essai::jouable;

std::set<std::string> destinations(Partie& partie, const std::string& depart) {
  const Entier pos = case_nommee(partie, depart);
  const MasqueCases cibles = etoile(partie, partie.plateau[pos], pos);
  std::set<std::string> noms;
  for (Entier s = 0; s < 64; ++s) {
    if (contient(cibles, s)) noms.insert(transf(s, partie.trait));
  }
  return noms;
}

struct CasCibles {
  const char* nom;
  const char* fen;
  const char* piece;
  std::set<std::string> attendues;
};

void PrintTo(const CasCibles& cas, std::ostream* flux) { *flux << cas.nom; }

class Cibles : public testing::TestWithParam<CasCibles> {};

TEST_P(Cibles, ExactementLesCoupsLegaux) {
  const CasCibles& cas = GetParam();
  Partie partie = jouable(cas.fen);
  const auto plateau = partie.plateau;
  EXPECT_EQ(destinations(partie, cas.piece), cas.attendues) << cas.fen;
  EXPECT_EQ(partie.plateau, plateau);
}

INSTANTIATE_TEST_SUITE_P(
    Roques, Cibles,
    testing::Values(
        CasCibles{
            "deux_roques_libres", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "e1", {"d1", "d2", "e2", "f2", "f1", "g1", "c1"}},
        CasCibles{"en_echec_pas_de_roque", "4k3/4r3/8/8/8/8/8/R3K2R w KQ -", "e1", {"d1", "d2", "f1", "f2"}},
        CasCibles{"roques_noirs_dans_la_vue_des_noirs",
                  "r3k2r/8/8/8/8/8/8/4K3 b kq -",
                  "e8",
                  {"d8", "d7", "e7", "f7", "f8", "g8", "c8"}},
        CasCibles{"f1_vu_par_un_fou", "4k3/8/b7/8/8/8/8/R3K2R w KQ -", "e1", {"d1", "d2", "f2", "c1"}},
        CasCibles{"f1_vu_par_une_tour", "4kr2/8/8/8/8/8/8/R3K2R w KQ -", "e1", {"d1", "d2", "e2", "c1"}},
        CasCibles{"f1_vu_par_une_dame", "4k3/8/8/8/8/7q/8/R3K2R w KQ -", "e1", {"d1", "d2", "e2", "f2", "c1"}},
        CasCibles{"g1_vu_par_un_cavalier", "4k3/8/8/8/8/7n/8/R3K2R w KQ -", "e1", {"d1", "d2", "e2", "f1", "c1"}},
        CasCibles{"g1_vu_par_un_pion", "4k3/8/8/8/8/8/7p/R3K2R w KQ -", "e1", {"d1", "d2", "e2", "f2", "f1", "c1"}},
        CasCibles{"f1_vu_par_le_roi_adverse", "8/8/8/8/8/8/6k1/R3K2R w KQ -", "e1", {"d1", "d2", "e2", "c1"}},
        CasCibles{"b1_seul_vu_grand_roque_permis",
                  "4k3/8/8/8/4b3/8/8/R3K2R w KQ -",
                  "e1",
                  {"d1", "d2", "e2", "f2", "f1", "g1", "c1"}},
        CasCibles{
            "coin_vide_malgre_le_droit", "4k3/8/8/8/8/8/8/R3K3 w KQ -", "e1", {"d1", "d2", "e2", "f2", "f1", "c1"}},
        CasCibles{
            "coin_tenu_par_un_cavalier", "4k3/8/8/8/8/8/8/R3K2N w KQ -", "e1", {"d1", "d2", "e2", "f2", "f1", "c1"}},
        CasCibles{"droit_sans_droit_sans_perte", "4k3/8/8/8/8/8/8/R3K2R w - -", "e1", {"d1", "d2", "e2", "f2", "f1"}},
        // A damaged file may claim a right the position cannot have: only the home square castles.
        CasCibles{"roi_hors_de_sa_case_tour_a_trois_colonnes",
                  "7k/8/8/8/8/8/8/1K2R3 w K -",
                  "b1",
                  {"a1", "a2", "b2", "c2", "c1"}},
        CasCibles{
            "roi_hors_de_sa_case_pres_du_bord", "4k3/8/8/8/8/8/8/5K1R w K -", "f1", {"e1", "e2", "f2", "g2", "g1"}},
        CasCibles{"roques_noirs", "r3k2r/8/8/8/8/8/8/4K3 b kq -", "e8", {"d8", "d7", "e7", "f7", "f8", "g8", "c8"}},
        CasCibles{"roques_noirs_f8_vu", "r3k2r/8/8/8/8/8/8/4KR2 b kq -", "e8", {"d8", "d7", "e7", "c8"}}),
    [](const auto& info) { return std::string(info.param.nom); });

INSTANTIATE_TEST_SUITE_P(
    Clouages, Cibles,
    testing::Values(
        CasCibles{
            "tour_clouee_sur_sa_colonne", "4r1k1/8/8/8/8/8/4R3/4K3 w - -", "e2", {"e3", "e4", "e5", "e6", "e7", "e8"}},
        CasCibles{"fou_cloue_par_une_tour", "4r1k1/8/8/8/8/8/4B3/4K3 w - -", "e2", {}},
        CasCibles{"cavalier_cloue_par_un_fou", "6k1/8/8/b7/8/8/3N4/4K3 w - -", "d2", {}},
        CasCibles{"cavalier_cloue_par_une_dame", "6k1/8/8/8/q7/8/2N5/3K4 w - -", "c2", {}},
        CasCibles{"pion_cloue_prend_son_cloueur", "6k1/8/8/8/8/5b2/4P3/3K4 w - -", "e2", {"f3"}},
        CasCibles{"tour_en_diagonale_ne_cloue_pas",
                  "6k1/8/8/8/r7/8/2N5/3K4 w - -",
                  "c2",
                  {"a1", "a3", "b4", "d4", "e3", "e1"}},
        CasCibles{"noirs_fou_cloue_garde_sa_diagonale", "4k3/5b2/8/7B/8/8/8/4K3 b - -", "f7", {"g6", "h5"}}),
    [](const auto& info) { return std::string(info.param.nom); });

// The king attacked by a knight or a pawn: a move that does not take the attacker is refused.
INSTANTIATE_TEST_SUITE_P(
    Echecs, Cibles,
    testing::Values(CasCibles{"echec_de_cavalier_seule_la_prise", "4k3/8/8/8/8/3n4/8/3RK3 w - -", "d1", {"d3"}},
                    CasCibles{"echec_de_pion_seule_la_prise", "4k3/8/8/8/8/8/3p4/3RK3 w - -", "d1", {"d2"}},
                    CasCibles{"echec_de_cavalier_la_tour_ne_peut_rien", "4k3/8/8/8/8/3n4/8/R3K3 w - -", "a1", {}},
                    CasCibles{"echec_de_pion_noir_par_un_pion_blanc", "8/8/8/2k5/3P4/8/K7/7r b - -", "h1", {}},
                    CasCibles{"echec_de_tour_interposition", "4r1k1/8/8/8/8/8/8/2B1K3 w - -", "c1", {"e3"}},
                    CasCibles{
                        "roi_en_echec_de_cavalier", "4k3/8/8/8/8/3n4/8/4K3 w - -", "e1", {"d1", "d2", "e2", "f1"}}),
    [](const auto& info) { return std::string(info.param.nom); });

INSTANTIATE_TEST_SUITE_P(
    EnPassant, Cibles,
    testing::Values(CasCibles{"blancs_vers_la_colonne_d", "4k3/8/8/3pP3/8/8/8/4K3 w - d6", "e5", {"e6", "d6"}},
                    CasCibles{"blancs_vers_la_colonne_f", "4k3/8/8/4Pp2/8/8/8/4K3 w - f6", "e5", {"e6", "f6"}},
                    CasCibles{"noirs_vers_la_colonne_d", "4k3/8/8/8/3Pp3/8/8/4K3 b - d3", "e4", {"e3", "d3"}},
                    CasCibles{"noirs_vers_la_colonne_f", "4k3/8/8/8/4pP2/8/8/4K3 b - f3", "e4", {"e3", "f3"}},
                    CasCibles{"bord_a_blancs", "4k3/8/8/Pp6/8/8/8/4K3 w - b6", "a5", {"a6", "b6"}},
                    CasCibles{"bord_h_blancs", "4k3/8/8/6pP/8/8/8/4K3 w - g6", "h5", {"h6", "g6"}},
                    CasCibles{"bord_a_noirs", "4k3/8/8/8/pP6/8/8/4K3 b - b3", "a4", {"a3", "b3"}},
                    CasCibles{"bord_h_noirs", "4k3/8/8/8/6Pp/8/8/4K3 b - g3", "h4", {"h3", "g3"}},
                    // Both pawns leave the row: the rook then sees the king.
                    CasCibles{"clouage_le_long_de_la_rangee", "8/8/8/KpP4r/8/8/8/7k w - b6", "c5", {"c6"}},
                    CasCibles{"clouage_le_long_de_la_rangee_noirs", "7K/8/8/8/R2Pp2k/8/8/8 b - d3", "e4", {"e3"}},
                    CasCibles{"la_prise_pare_l_echec", "8/8/8/2k5/3Pp3/8/8/4K3 b - d3", "e4", {"d3"}},
                    CasCibles{"case_sans_pion_a_prendre", "4k3/8/8/4P3/8/8/8/4K3 w - d6", "e5", {"e6"}}),
    [](const auto& info) { return std::string(info.param.nom); });

INSTANTIATE_TEST_SUITE_P(
    Pieces, Cibles,
    testing::Values(
        CasCibles{"pion_bloque_des_le_premier_pas", "4k3/8/8/8/8/4n3/4P3/4K3 w - -", "e2", {}},
        CasCibles{"pion_bloque_au_second_pas", "4k3/8/8/8/4n3/8/4P3/4K3 w - -", "e2", {"e3"}},
        CasCibles{
            "pion_ne_prend_qu_en_diagonale_l_adversaire", "4k3/8/8/8/8/3b1N2/4P3/4K3 w - -", "e2", {"e3", "e4", "d3"}},
        CasCibles{"pion_noir_avance_vers_le_rang_un", "4k3/4p3/8/8/8/8/8/4K3 b - -", "e7", {"e6", "e5"}},
        CasCibles{"pion_promu_sur_toute_case", "3r3k/4P3/8/8/8/8/8/4K3 w - -", "e7", {"e8", "d8"}},
        CasCibles{"tour_entre_ses_bloqueurs",
                  "4k3/8/P7/8/R7/8/p7/4K3 w - -",
                  "a4",
                  {"a5", "a3", "a2", "b4", "c4", "d4", "e4", "f4", "g4", "h4"}},
        CasCibles{
            "roi_ne_touche_pas_le_roi_adverse", "8/8/8/8/3k4/8/3K4/8 w - -", "d2", {"c1", "d1", "e1", "c2", "e2"}}),
    [](const auto& info) { return std::string(info.param.nom); });

struct CasNombre {
  const char* nom;
  const char* fen;
  const char* piece;
  int attendu;
};

void PrintTo(const CasNombre& cas, std::ostream* flux) { *flux << cas.nom; }

class NombreDeCibles : public testing::TestWithParam<CasNombre> {};

TEST_P(NombreDeCibles, DansUnCoin) {
  Partie partie = jouable(GetParam().fen);
  EXPECT_EQ(static_cast<int>(destinations(partie, GetParam().piece).size()), GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(Coins, NombreDeCibles,
                         testing::Values(CasNombre{"dame", "8/8/7k/8/8/3K4/8/Q7 w - -", "a1", 21},
                                         CasNombre{"cavalier", "8/8/7k/8/8/3K4/8/N7 w - -", "a1", 2},
                                         CasNombre{"roi", "8/8/7k/8/8/8/8/K7 w - -", "a1", 3}),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(Etoile, CodeSansPieceNeMarqueRien) {
  Partie partie = jouable("4k3/8/8/8/8/8/4P3/4K3 w - -");
  for (const Entier z : {Entier{0}, Entier{7}}) EXPECT_EQ(etoile(partie, z, 52), MasqueCases{0}) << z;
}

// Only the magnitude of z counts: a rook's square asked as a bishop moves like a bishop, and the
// pin on the rook's line still holds.
TEST(Etoile, LaPieceDemandeeCommandeLesCoups) {
  Partie partie = jouable("4r1k1/8/8/8/8/8/4R3/4K3 w - -");
  const Entier e2 = essai::case_nommee(partie, "e2");
  EXPECT_EQ(etoile(partie, FOU, e2), MasqueCases{0});
  EXPECT_EQ(std::popcount(etoile(partie, DAME, e2)), 6);  // e3 to e8
  Partie libre = jouable("6k1/8/8/8/8/8/4R3/4K3 w - -");
  const MasqueCases fou = etoile(libre, FOU, e2);
  EXPECT_TRUE(contient(fou, essai::case_nommee(libre, "a6")));
  EXPECT_TRUE(contient(fou, essai::case_nommee(libre, "f1")));
}

// The generator tries its moves on the board in place: every one is put back.
TEST(Etoile, PositionIntacte) {
  Position position = jouable("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -");
  const Position avant = position;
  const regles::ContexteTrait contexte = regles::contexte_trait(position);
  for (Entier pos = 0; pos < 64; ++pos) {
    if (signe(position.plateau[pos]) != position.trait) continue;
    regles::etoile_dans(position, position.plateau[pos], pos, contexte);
    EXPECT_EQ(position, avant) << pos;
  }
}

}  // namespace
}  // namespace pionvert

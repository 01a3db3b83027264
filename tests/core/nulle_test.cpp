// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/nulle.h"

#include <gtest/gtest.h>

#include "historique_joue.h"
#include "position_fen.h"

namespace pionvert {
namespace {

using essai::fois;
using essai::historique_de;

std::vector<std::string> puis(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The half-moves after which a repetition at least threefold holds.
std::vector<std::size_t> triples(const Historique& historique) {
  std::vector<std::size_t> apres;
  for (std::size_t k = 0; k <= historique.demi_coups.size(); ++k) {
    if (conditions_nulle(historique, k).triple_repetition) apres.push_back(k);
  }
  return apres;
}

const std::vector<std::string> va_et_vient{"Nf3", "Nf6", "Ng1", "Ng8"};

TEST(Repetition, TroisPuisCinqFois) {
  const Historique historique = historique_de(fois(4, va_et_vient));
  EXPECT_EQ(triples(historique), (std::vector<std::size_t>{8, 9, 10, 11, 12, 13, 14, 15, 16}));
  EXPECT_FALSE(conditions_nulle(historique, 15).quintuple_repetition);
  const ConditionsNulle seize = conditions_nulle(historique, 16);
  EXPECT_TRUE(seize.quintuple_repetition);
  EXPECT_TRUE(seize.partie_nulle());
  EXPECT_EQ(noms_conditions(seize), (std::vector<std::string>{"triple-repetition", "quintuple-repetition"}));
  EXPECT_EQ(textes_nulle(seize), (std::vector<std::string>{"Partie nulle : quintuple répétition"}));
  EXPECT_EQ(textes_nulle(conditions_nulle(historique, 8)),
            (std::vector<std::string>{"Nulle possible : triple répétition"}));
}

// The rook's trip costs white's kingside right: the start position, seen again after 8, 12 and
// 16 half-moves, is not counted with them.
TEST(Repetition, UnDroitDeRoquePerduChangeLaPosition) {
  const Historique historique =
      historique_de(puis({"Nf3", "Nf6", "Rg1", "Ng8", "Rh1", "Nf6", "Ng1", "Ng8"}, fois(2, va_et_vient)));
  EXPECT_EQ(historique.position(8).position.plateau, historique.position(0).position.plateau);
  EXPECT_EQ(triples(historique), (std::vector<std::size_t>{13, 14, 15, 16}));
}

// After 2...d5 white may take en passant; the same board after 8, 12 and 16 half-moves, without
// that capture, is another position.
TEST(Repetition, UnePriseEnPassantPossibleChangeLaPosition) {
  const Historique historique = historique_de(puis({"e4", "Nf6", "e5", "d5"}, fois(3, {"Nf3", "Ng8", "Ng1", "Nf6"})));
  ASSERT_TRUE(historique.position(4).prise_en_passant);
  EXPECT_EQ(triples(historique), (std::vector<std::size_t>{13, 14, 15, 16}));
}

// After 1.e4 the file names en passant squares, but no black pawn can use them.
TEST(Repetition, DesCasesDePriseEnPassantInutilisablesNeComptentPas) {
  const Historique historique = historique_de(puis({"e4"}, fois(2, {"Nf6", "Nf3", "Ng8", "Ng1"})));
  EXPECT_EQ(triples(historique), (std::vector<std::size_t>{9}));
}

// The queen's rook goes out and back: white's queenside right lost, the start position seen
// again after 8, 12 and 16 half-moves is not counted with it.
TEST(Repetition, UnGrandRoquePerduChangeLaPosition) {
  const Historique historique =
      historique_de(puis({"Nc3", "Nc6", "Rb1", "Nb8", "Ra1", "Nc6", "Nb1", "Nb8"}, fois(2, va_et_vient)));
  EXPECT_EQ(historique.position(8).position.plateau, historique.position(0).position.plateau);
  EXPECT_EQ(triples(historique), (std::vector<std::size_t>{16}));
}

// After 8...e5 the d5 pawn could take en passant but is pinned by the b7 bishop against the king
// on h1: no legal capture, so the position comes back after 20 and 24 half-moves.
TEST(Repetition, UnePriseEnPassantClouteeNeChangePasLaPosition) {
  const Historique historique = historique_de(
      puis({"d4", "b6", "d5", "Bb7", "g3", "Nf6", "Bh3", "Ng8", "Nf3", "Nf6", "Nh4", "Ng8", "O-O", "Nf6", "Kh1", "e5"},
           fois(2, {"Kg1", "Ng8", "Kh1", "Nf6"})));
  ASSERT_EQ(historique.demi_coups.size(), 24u);
  EXPECT_FALSE(historique.position(16).prise_en_passant);
  EXPECT_EQ(triples(historique), (std::vector<std::size_t>{24}));
}

// The same board with an en passant capture on c6, on e6, or none: three positions.
TEST(Repetition, PrisesEnPassantDifferentesSurLeMemePlateau) {
  PositionJouee c6, e6, sans;
  c6.position = essai::depuis_fen("4k3/8/8/2pPp3/8/8/8/4K3 w - c6");
  e6.position = essai::depuis_fen("4k3/8/8/2pPp3/8/8/8/4K3 w - e6");
  sans.position = essai::depuis_fen("4k3/8/8/2pPp3/8/8/8/4K3 w - -");
  c6.prise_en_passant = e6.prise_en_passant = true;
  EXPECT_TRUE(meme_position(c6, c6));
  EXPECT_FALSE(meme_position(c6, e6));
  EXPECT_FALSE(meme_position(sans, c6));
  EXPECT_FALSE(meme_position(c6, sans));
}

TEST(CinquanteCoups, CentDemiCoupsSansPriseNiCoupDePion) {
  const Historique historique = historique_de(puis({"e4", "e5"}, fois(25, va_et_vient)));
  EXPECT_EQ(historique.position(101).horloge, 99);
  EXPECT_FALSE(conditions_nulle(historique, 101).cinquante_coups);
  const ConditionsNulle cent = conditions_nulle(historique, 102);
  EXPECT_TRUE(cent.cinquante_coups);
  EXPECT_FALSE(cent.soixante_quinze_coups);
  EXPECT_EQ(textes_nulle(cent), (std::vector<std::string>{"Partie nulle : quintuple répétition",
                                                          "Nulle possible : 50 coups sans prise ni coup de pion"}));
}

TEST(SoixanteQuinzeCoups, CentCinquanteDemiCoups) {
  const Historique historique = historique_de(puis({"e4", "e5"}, fois(38, va_et_vient)));
  EXPECT_FALSE(conditions_nulle(historique, 151).soixante_quinze_coups);
  const ConditionsNulle fin = conditions_nulle(historique, 152);
  EXPECT_TRUE(fin.soixante_quinze_coups);
  EXPECT_EQ(noms_conditions(fin),
            (std::vector<std::string>{"triple-repetition", "quintuple-repetition", "50-coups", "75-coups"}));
  EXPECT_EQ(textes_nulle(fin),
            (std::vector<std::string>{"Partie nulle : quintuple répétition", "Partie nulle : 75 coups"}));
}

// The fool's mate given after 150 quiet half-moves: at the mate, neither the 75 moves nor the
// fivefold repetition of the move before it counts.
TEST(Mat, PasseAvantToutesLesNulles) {
  const Historique historique =
      historique_de(puis(puis({"f3", "e5", "g4"}, fois(37, {"Nc6", "Nc3", "Nb8", "Nb1"})), {"Nc6", "Nc3", "Qh4#"}));
  const ConditionsNulle avant = conditions_nulle(historique, 153);
  EXPECT_TRUE(avant.soixante_quinze_coups);
  EXPECT_TRUE(avant.quintuple_repetition);
  EXPECT_EQ(historique.position(154).position.etat, ETAT_MAT);
  EXPECT_EQ(conditions_nulle(historique, 154), ConditionsNulle{});
}

struct CasMateriel {
  const char* nom;
  const char* fen;
  bool insuffisant;
};

class Materiel : public ::testing::TestWithParam<CasMateriel> {};

TEST_P(Materiel, AucunMatPossible) {
  EXPECT_EQ(materiel_insuffisant(essai::depuis_fen(GetParam().fen)), GetParam().insuffisant);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, Materiel,
    ::testing::Values(CasMateriel{"roi_contre_roi", "8/8/4k3/8/8/3K4/8/8 w -", true},
                      CasMateriel{"fou_seul", "8/8/4k3/8/8/3KB3/8/8 b -", true},
                      CasMateriel{"cavalier_seul", "8/8/4k3/2n5/8/3K4/8/8 w -", true},
                      CasMateriel{"fous_sur_cases_claires", "8/8/4k3/1b6/8/3K4/6B1/5B2 w -", true},
                      CasMateriel{"fous_sur_cases_des_deux_couleurs", "8/8/4k3/2b5/8/3K4/6B1/8 w -", false},
                      CasMateriel{"deux_cavaliers", "8/8/4k3/8/8/3K4/8/1N4N1 w -", false},
                      CasMateriel{"cavalier_contre_fou", "8/8/4k3/8/2b5/3K4/8/1N6 w -", false},
                      CasMateriel{"un_pion", "8/8/4k3/8/8/3K4/4P3/8 w -", false},
                      CasMateriel{"une_tour", "8/8/4k3/8/8/3K4/8/7r w -", false},
                      CasMateriel{"depart", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq", false},
                      CasMateriel{"cavalier_contre_fou_sur_case_foncee", "8/8/4k3/2b5/8/3K4/8/1N6 w -", false}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace pionvert

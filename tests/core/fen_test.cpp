// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "donnees_perft.h"
#include "gamefile/lecture.h"
#include "rules/fen_verifiee.h"

namespace pionvert {
namespace {

// Every perft position, loaded from its game file: its FEN reads back to the same position and
// is written again the same.
TEST(Fen, AllerRetourSurLesPositionsPerft) {
  for (const auto& position : essai::lire_positions_perft()) {
    Partie chargee;
    ASSERT_FALSE(lire_partie(position.fichier, chargee)) << position.nom;
    const std::string fen = ecrire_fen(chargee);
    Partie relue;
    ASSERT_EQ(lire_fen(fen, relue), std::nullopt) << position.nom << " : " << fen;
    EXPECT_EQ(ecrire_fen(relue), fen) << position.nom;
    EXPECT_EQ(relue.plateau, chargee.plateau) << position.nom;
    EXPECT_EQ(relue.trait, chargee.trait) << position.nom;
    EXPECT_EQ(relue.etat, chargee.etat) << position.nom;
    EXPECT_EQ(relue.petit_roque_perdu, chargee.petit_roque_perdu) << position.nom;
    EXPECT_EQ(relue.grand_roque_perdu, chargee.grand_roque_perdu) << position.nom;
  }
}

TEST(Fen, EnPassantEtNumeroDuCoupDesNoirs) {
  constexpr const char* fen = "rnbqkbnr/pppp1ppp/8/8/3Pp3/8/PPP1PPPP/RNBQKBNR b KQkq d3 0 3";
  Partie partie;
  ASSERT_EQ(lire_fen(fen, partie), std::nullopt);
  EXPECT_EQ(partie.trait, NOIR);
  EXPECT_EQ(partie.nbcoups, 5);
  // The squares beside the pawn that passed over d3, as the commit leaves them.
  EXPECT_EQ(transf(partie.en_passant[1], NOIR) + transf(partie.en_passant[2], NOIR), "e4c4");
  EXPECT_EQ(ecrire_fen(partie), fen);
}

TEST(Fen, VerdictDesRegles) {
  Partie partie;
  ASSERT_EQ(lire_fen("rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq -", partie), std::nullopt);
  EXPECT_EQ(partie.etat, ETAT_MAT);
  ASSERT_EQ(lire_fen("k7/8/1Q6/8/8/8/8/K7 b - -", partie), std::nullopt);
  EXPECT_EQ(partie.etat, ETAT_PAT);
}

struct CasRefus {
  const char* nom;
  const char* fen;
};

class FenRefusee : public testing::TestWithParam<CasRefus> {};

TEST_P(FenRefusee, MessageEtPartieIntacte) {
  Partie partie;
  partie.nbcoups = 7;
  const Partie avant = partie;
  const auto refus = lire_fen(GetParam().fen, partie);
  ASSERT_TRUE(refus) << GetParam().fen;
  EXPECT_EQ(refus->rfind("FEN : ", 0), 0u) << *refus;
  EXPECT_EQ(partie, avant);
}

INSTANTIATE_TEST_SUITE_P(Fen, FenRefusee,
                         testing::Values(CasRefus{"vide", ""}, CasRefus{"sans_trait", "4k3/8/8/8/8/8/8/4K3"},
                                         CasRefus{"trait_inconnu", "4k3/8/8/8/8/8/8/4K3 x - -"},
                                         CasRefus{"sept_rangees", "4k3/8/8/8/8/8/4K3 w - -"},
                                         CasRefus{"neuf_rangees", "4k3/8/8/8/8/8/8/8/4K3 w - -"},
                                         CasRefus{"rangee_de_neuf_cases", "4k3/8/8/8/8/8/8/4K4 w - -"},
                                         CasRefus{"rangee_de_sept_cases", "4k3/8/8/8/8/8/8/4K2 w - -"},
                                         CasRefus{"huit_et_huit_sur_une_rangee", "4k3/8/8/8/8/8/88/4K3 w - -"},
                                         CasRefus{"piece_inconnue", "4k3/8/8/8/8/8/8/4K2X w - -"},
                                         CasRefus{"roque_inconnu", "4k3/8/8/8/8/8/8/4K3 w KX -"},
                                         CasRefus{"en_passant_sur_la_mauvaise_rangee", "4k3/8/8/8/3Pp3/8/8/4K3 b - d4"},
                                         CasRefus{"compteur_illisible", "4k3/8/8/8/8/8/8/4K3 w - - x 1"},
                                         CasRefus{"numero_nul", "4k3/8/8/8/8/8/8/4K3 w - - 0 0"},
                                         CasRefus{"numero_au_dela_de_999_demi_coups",
                                                  "4k3/8/8/8/8/8/8/4K3 b - - 0 501"},
                                         CasRefus{"sept_champs", "4k3/8/8/8/8/8/8/4K3 w - - 0 1 encore"},
                                         CasRefus{"sans_roi_noir", "8/8/8/8/8/8/8/4K3 w - -"},
                                         CasRefus{"deux_rois_blancs", "4k3/8/8/8/8/8/8/3KK3 w - -"},
                                         CasRefus{"pion_sur_la_derniere_rangee", "P3k3/8/8/8/8/8/8/4K3 w - -"},
                                         CasRefus{"le_camp_sans_le_trait_en_echec", "4k3/8/8/8/8/8/8/4RK2 w - -"}),
                         [](const auto& info) { return std::string(info.param.nom); });

struct CasTexteRefuse {
  const char* nom;
  const char* fen;
  FauteFen faute;
};

void PrintTo(const CasTexteRefuse& cas, std::ostream* flux) { *flux << cas.nom; }

class TexteFenRefuse : public testing::TestWithParam<CasTexteRefuse> {};

// The text alone says what is wrong, and the record is left as it was.
TEST_P(TexteFenRefuse, NommeLaFaute) {
  Partie partie;
  partie.nbcoups = 7;
  const Partie avant = partie;
  const auto refus = lire_texte_fen(GetParam().fen, partie);
  ASSERT_TRUE(refus) << GetParam().fen;
  EXPECT_EQ(refus->faute, GetParam().faute);
  EXPECT_EQ(partie, avant);
}

INSTANTIATE_TEST_SUITE_P(
    Fen, TexteFenRefuse,
    testing::Values(CasTexteRefuse{"un_seul_champ", "4k3/8/8/8/8/8/8/4K3", FauteFen::champs},
                    CasTexteRefuse{"trait_inconnu", "4k3/8/8/8/8/8/8/4K3 x", FauteFen::trait},
                    CasTexteRefuse{"sept_rangees", "4k3/8/8/8/8/8/4K3 w", FauteFen::rangees},
                    CasTexteRefuse{"piece_inconnue", "4k3/8/8/8/8/8/8/4K2X w", FauteFen::piece},
                    CasTexteRefuse{"rangee_de_neuf_cases", "4k3/8/8/8/8/8/8/4K4 w", FauteFen::rangee_incomplete},
                    CasTexteRefuse{"roque_inconnu", "4k3/8/8/8/8/8/8/4K3 w KX", FauteFen::roques},
                    CasTexteRefuse{"en_passant_du_mauvais_camp", "4k3/8/8/8/8/8/8/4K3 w - d3", FauteFen::en_passant},
                    CasTexteRefuse{"compteur_negatif", "4k3/8/8/8/8/8/8/4K3 w - - -1 1", FauteFen::horloge},
                    CasTexteRefuse{"numero_nul", "4k3/8/8/8/8/8/8/4K3 w - - 0 0", FauteFen::numero}),
    [](const auto& info) { return std::string(info.param.nom); });

struct CasMessage {
  const char* nom;
  const char* fen;
  const char* message;
};

class MessageFen : public testing::TestWithParam<CasMessage> {};

// The French wording, the player's text quoted and its control characters shown as '?'.
TEST_P(MessageFen, CiteLeTexte) {
  Partie partie;
  EXPECT_EQ(lire_position_fen(GetParam().fen, partie), std::string(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Fen, MessageFen,
    testing::Values(CasMessage{"trait_avec_un_controle", "4k3/8/8/8/8/8/8/4K3 x\x01",
                               "FEN : le trait « x? » doit être « w » ou « b »."},
                    CasMessage{"rangee_comptee_depuis_la_huitieme", "4k3/8/8/8/8/8/8/4K2 w",
                               "FEN : la rangée 1 du placement n'a pas 8 cases."},
                    CasMessage{"en_passant_des_noirs", "4k3/8/8/8/8/8/8/4K3 b - e6",
                               "FEN : la case de prise en passant « e6 » doit être « - » ou une case de la rangée 3."},
                    CasMessage{"trop_de_champs", "4k3/8/8/8/8/8/8/4K3 w - - 0 1 x",
                               "FEN : il faut de 2 à 6 champs séparés par des blancs, pas 7."}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace pionvert

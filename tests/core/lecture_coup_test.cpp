// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/lecture_coup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "notation/texte_coup.h"
#include "position_fen.h"
#include "rules/commit.h"

namespace pionvert {
namespace {

using essai::depuis_fen;

const std::string depart_blancs = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq";
const std::string depart_noirs = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq";
const std::string roques_blancs = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq";
const std::string roques_noirs = "r3k2r/8/8/8/8/8/8/R3K2R b KQkq";
const std::string sans_roque = "r3k2r/8/8/8/8/8/8/R3K2R w -";
const std::string promotion = "3r3k/4P3/8/8/8/8/8/4K3 w -";
const std::string promotion_noirs = "4k3/8/8/8/8/8/3p4/K6R b -";
const std::string en_passant_blancs = "4k3/8/8/3pP3/8/8/8/4K3 w - d6";  // e5 is square 28
const std::string en_passant_noirs = "4k3/8/8/8/3pP3/8/8/4K3 b - e3";   // d4 is square 28 in black's view

struct CasLecture {
  const char* nom;
  std::string fen;
  const char* texte;
  Coup attendu;
};

class LectureCoup : public ::testing::TestWithParam<CasLecture> {};

TEST_P(LectureCoup, TrouveLeCoupLegal) {
  Partie partie = depuis_fen(GetParam().fen);
  std::string erreur;
  const std::optional<Coup> coup = lire_coup(partie, GetParam().texte, erreur);
  ASSERT_TRUE(coup) << erreur;
  EXPECT_EQ(*coup, GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Formes, LectureCoup,
    ::testing::Values(CasLecture{"pion", depart_blancs, "e2-e4", {52, 36, 0}},
                      CasLecture{"pion_avec_blanc_de_tete", depart_blancs, " e2-e4", {52, 36, 0}},
                      CasLecture{"pion_comme_dans_le_fichier", depart_blancs, " e2-e4 ", {52, 36, 0}},
                      CasLecture{"pion_uci", depart_blancs, "e2e4", {52, 36, 0}},
                      CasLecture{"cavalier", depart_blancs, "Cg1-f3", {62, 45, 0}},
                      CasLecture{"cavalier_uci", depart_blancs, "g1f3", {62, 45, 0}},
                      CasLecture{"noirs_pion", depart_noirs, "e7-e5", {51, 35, 0}},
                      CasLecture{"noirs_cavalier_uci", depart_noirs, "g8f6", {57, 42, 0}},
                      CasLecture{"petit_roque_blanc", roques_blancs, "0-0", {60, 62, 0}},
                      CasLecture{"petit_roque_lettre_o", roques_blancs, "O-O", {60, 62, 0}},
                      CasLecture{"petit_roque_uci", roques_blancs, "e1g1", {60, 62, 0}},
                      CasLecture{"grand_roque_blanc", roques_blancs, "0-0-0", {60, 58, 0}},
                      CasLecture{"grand_roque_uci", roques_blancs, "e1c1", {60, 58, 0}},
                      CasLecture{"petit_roque_noir", roques_noirs, "0-0", {59, 57, 0}},
                      CasLecture{"petit_roque_noir_uci", roques_noirs, "e8g8", {59, 57, 0}},
                      CasLecture{"grand_roque_noir", roques_noirs, "0-0-0+", {59, 61, 0}},
                      CasLecture{"promotion_dame", promotion, "De7-e8", {12, 4, DAME}},
                      CasLecture{"promotion_avec_suffixe", promotion, "De7-e8+", {12, 4, DAME}},
                      CasLecture{"promotion_cavalier", promotion, "Ce7-e8", {12, 4, CAVALIER}},
                      CasLecture{"promotion_tour_uci", promotion, "e7e8r", {12, 4, TOUR}},
                      CasLecture{"promotion_en_prenant", promotion, "Fe7xd8", {12, 3, FOU}},
                      CasLecture{"promotion_en_prenant_uci", promotion, "e7d8q", {12, 3, DAME}},
                      CasLecture{"en_passant_blancs", en_passant_blancs, " e5xd6", {28, 19, 0}},
                      CasLecture{"en_passant_noirs", en_passant_noirs, "d4xe3", {28, 19, 0}},
                      CasLecture{"en_passant_noirs_uci", en_passant_noirs, "d4e3", {28, 19, 0}},
                      CasLecture{"san_pion", depart_blancs, "e4", {52, 36, 0}},
                      CasLecture{"san_cavalier_anglais", depart_blancs, "Nf3", {62, 45, 0}},
                      CasLecture{"san_cavalier_francais", depart_blancs, "Cf3", {62, 45, 0}},
                      CasLecture{"san_noirs", depart_noirs, "Nf6", {57, 42, 0}},
                      CasLecture{"san_promotion_anglaise", promotion, "e8=Q+", {12, 4, DAME}},
                      CasLecture{"san_promotion_francaise", promotion, "exd8=C", {12, 3, CAVALIER}},
                      CasLecture{"san_en_passant", en_passant_blancs, "exd6", {28, 19, 0}}),
    [](const auto& info) { return std::string(info.param.nom); });

struct CasRefus {
  const char* nom;
  std::string fen;
  const char* texte;
  const char* extrait;  // part of the French message
};

class RefusCoup : public ::testing::TestWithParam<CasRefus> {};

TEST_P(RefusCoup, DitPourquoi) {
  Partie partie = depuis_fen(GetParam().fen);
  std::string erreur;
  EXPECT_FALSE(lire_coup(partie, GetParam().texte, erreur));
  EXPECT_NE(erreur.find(GetParam().extrait), std::string::npos) << erreur;
}

INSTANTIATE_TEST_SUITE_P(
    Erreurs, RefusCoup,
    ::testing::Values(CasRefus{"case_hors_de_portee", depart_blancs, "e2-e5", "n'est pas légal"},
                      CasRefus{"separateur_de_prise_sans_prise", depart_blancs, "e2xe4", "n'est pas légal"},
                      CasRefus{"mauvaise_lettre_de_piece", depart_blancs, "Fg1-f3", "n'est pas légal"},
                      CasRefus{"coup_de_l_autre_camp", depart_noirs, "e2-e4", "n'est pas légal"},
                      CasRefus{"roque_sans_droit", sans_roque, "0-0", "n'est pas légal"},
                      CasRefus{"texte_vide", depart_blancs, "", "illisible"},
                      CasRefus{"charabia", depart_blancs, "zz", "illisible"},
                      CasRefus{"majuscules_de_cases", depart_blancs, "E2-E4", "illisible"},
                      CasRefus{"piece_uci_inconnue", promotion, "e7e8k", "illisible"},
                      CasRefus{"promotion_sans_piece", promotion, "e7-e8", "De7-e8"},
                      CasRefus{"promotion_uci_sans_piece", promotion, "e7e8", "e7e8q"},
                      CasRefus{"san_illegal", depart_blancs, "Nf4", "le coup « Nf4 » n'est pas légal"},
                      CasRefus{"san_ambigu_roi_ou_tour", roques_blancs, "Rf1",
                               "le coup « Rf1 » est ambigu : il peut désigner Th1-f1 ou Re1-f1"},
                      CasRefus{"san_promotion_sans_piece", promotion, "e8", "par exemple e8=Q"}),
    [](const auto& info) { return std::string(info.param.nom); });

// Positions that hold every kind of move, both sides to move.
std::vector<std::string> positions_variees() {
  return {depart_blancs,     depart_noirs,     roques_blancs,
          roques_noirs,      promotion,        promotion_noirs,
          en_passant_blancs, en_passant_noirs, "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq"};
}

// Each text names its own move back, and the program's text is the one the commit records.
TEST(TexteCoup, RelitChaqueCoupEtSuitLaNotationDuCoupJoue) {
  for (const std::string& fen : positions_variees()) {
    SCOPED_TRACE(fen);
    Partie partie = depuis_fen(fen);
    const Partie origine = partie;
    const std::vector<Coup> legaux = coups_legaux(partie);
    ASSERT_FALSE(legaux.empty());
    for (const Coup& coup : legaux) {
      const std::string programme = texte_programme(origine, coup);
      const std::string uci = texte_uci(origine, coup);
      std::string erreur;
      Partie lecteur = origine;
      EXPECT_EQ(lire_coup(lecteur, programme, erreur), coup) << programme << ' ' << erreur;
      EXPECT_EQ(lire_coup(lecteur, uci, erreur), coup) << uci << ' ' << erreur;

      Partie jouee = origine;
      ASSERT_FALSE(valider_coup(jouee, coup).refus) << programme;
      std::string note = jouee.coups[static_cast<std::size_t>(jouee.nbcoups + 1)];
      if (note.front() == ' ') note.erase(0, 1);
      while (!note.empty() && (note.back() == ' ' || note.back() == '+' || note.back() == '#')) note.pop_back();
      EXPECT_EQ(programme, note);
    }
  }
}

TEST(TexteCoup, CoupsDeLaPositionDeDepart) {
  Partie partie = depuis_fen(depart_blancs);
  std::vector<std::string> programme;
  std::vector<std::string> uci;
  for (const Coup& coup : coups_legaux(partie)) {
    programme.push_back(texte_programme(partie, coup));
    uci.push_back(texte_uci(partie, coup));
  }
  std::sort(programme.begin(), programme.end());
  std::sort(uci.begin(), uci.end());
  EXPECT_EQ(programme, (std::vector<std::string>{"Cb1-a3", "Cb1-c3", "Cg1-f3", "Cg1-h3", "a2-a3", "a2-a4", "b2-b3",
                                                 "b2-b4",  "c2-c3",  "c2-c4",  "d2-d3",  "d2-d4", "e2-e3", "e2-e4",
                                                 "f2-f3",  "f2-f4",  "g2-g3",  "g2-g4",  "h2-h3", "h2-h4"}));
  EXPECT_EQ(uci,
            (std::vector<std::string>{"a2a3", "a2a4", "b1a3", "b1c3", "b2b3", "b2b4", "c2c3", "c2c4", "d2d3", "d2d4",
                                      "e2e3", "e2e4", "f2f3", "f2f4", "g1f3", "g1h3", "g2g3", "g2g4", "h2h3", "h2h4"}));
}

TEST(TexteCoup, RoquesEtPromotionsDesNoirs) {
  const Partie roque = depuis_fen(roques_noirs);
  const Partie promue = depuis_fen(promotion_noirs);
  EXPECT_EQ(texte_programme(roque, {59, 57, 0}), "0-0");
  EXPECT_EQ(texte_uci(roque, {59, 57, 0}), "e8g8");
  EXPECT_EQ(texte_programme(roque, {59, 61, 0}), "0-0-0");
  EXPECT_EQ(texte_uci(roque, {59, 61, 0}), "e8c8");
  // d2 in black's view is column 4, row 1; d1 is column 4, row 0.
  EXPECT_EQ(texte_programme(promue, {12, 4, TOUR}), "Td2-d1");
  EXPECT_EQ(texte_uci(promue, {12, 4, CAVALIER}), "d2d1n");
}

}  // namespace
}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/commit.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "donnees_perft.h"
#include "gamefile/lecture.h"
#include "position_fen.h"
#include "rules/coups.h"
#include "rules/etoile.h"
#include "rules/generateur.h"
#include "rules/trait.h"

namespace pionvert {
namespace {

using essai::case_nommee;
using essai::jouable;

// A move written "e2e4", with the promoted piece's letter after it ("e7e8q").
Coup coup_de(const Position& position, const std::string& coup) {
  const std::string lettres = "qrbn";
  const Entier promue = coup.size() > 4 ? static_cast<Entier>(DAME + lettres.find(coup[4])) : Entier{0};
  return {case_nommee(position, coup.substr(0, 2)), case_nommee(position, coup.substr(2, 2)), promue};
}

// What the last commit's text was made from, for the tests that look at it.
CoupJoue dernier_ecrit;

std::optional<Verdict> jouer(Partie& partie, const std::string& coup) {
  const ResultatCoup resultat = valider_coup(partie, coup_de(partie, coup));
  if (resultat.refus) return std::nullopt;
  dernier_ecrit = resultat.ecrit;
  return resultat.verdict;
}

const std::string& texte_joue(const Partie& partie) {
  return partie.coups[static_cast<std::size_t>(partie.nbcoups + 1)];
}

struct CasCoup {
  const char* nom;
  const char* fen;
  const char* coup;
  const char* texte;
  Verdict verdict;
};

void PrintTo(const CasCoup& cas, std::ostream* flux) { *flux << cas.nom; }

struct CasRefus {
  const char* nom;
  const char* fen;
  const char* coup;
  RefusCoup refus = RefusCoup::destination_illegale;
};

class Validation : public testing::TestWithParam<CasCoup> {};

TEST_P(Validation, TexteEtVerdict) {
  const CasCoup& cas = GetParam();
  Partie partie = jouable(cas.fen);
  const Partie avant = partie;
  const auto verdict = jouer(partie, cas.coup);
  ASSERT_TRUE(verdict) << cas.fen;
  EXPECT_EQ(*verdict, cas.verdict);
  EXPECT_EQ(texte_joue(partie), cas.texte);
  const Entier etats[] = {ETAT_NORMAL, ETAT_ECHEC, ETAT_MAT, ETAT_PAT};
  EXPECT_EQ(partie.etat, etats[static_cast<int>(cas.verdict)]);
  EXPECT_EQ(partie.trait, avant.trait);
  EXPECT_EQ(partie.nbcoups, avant.nbcoups);
}

// The position alone goes through the same commit: the same position after it, the same verdict
// and what the record's text is made of.
TEST_P(Validation, SurLaPositionSeule) {
  const CasCoup& cas = GetParam();
  Partie partie = jouable(cas.fen);
  Position seule = partie;
  ASSERT_TRUE(jouer(partie, cas.coup));
  const ResultatCoup resultat = valider_coup(seule, coup_de(seule, cas.coup));
  ASSERT_FALSE(resultat.refus);
  EXPECT_EQ(seule, static_cast<const Position&>(partie));
  EXPECT_EQ(resultat.verdict, cas.verdict);
  EXPECT_EQ(texte_joue(partie).rfind(texte_du_coup(resultat.ecrit, seule.trait), 0), 0u) << texte_joue(partie);
}

// Committed with the context carried from move to move, as the replay does: the same record and
// result, and the context left is the one read from the whole board after passer_trait.
void comparer_avec_le_contexte(const Partie& partie, const Coup& coup, const std::string& nom) {
  Partie seul = partie, reporte = partie;
  regles::ContexteTrait contexte = regles::contexte_trait(reporte);
  const regles::ContexteTrait avant = contexte;
  const ResultatCoup attendu = valider_coup(seul, coup);
  const ResultatCoup resultat = valider_coup(reporte, coup, contexte);
  EXPECT_EQ(resultat.refus, attendu.refus) << nom;
  EXPECT_EQ(resultat.verdict, attendu.verdict) << nom;
  EXPECT_EQ(texte_du_coup(resultat.ecrit, partie.trait), texte_du_coup(attendu.ecrit, partie.trait)) << nom;
  EXPECT_EQ(reporte, seul) << nom;
  if (attendu.refus) {
    EXPECT_EQ(contexte, avant) << nom;
    return;
  }
  passer_trait(reporte);
  EXPECT_EQ(contexte, regles::contexte_trait(reporte)) << nom;
}

TEST_P(Validation, AvecLeContexteReporte) {
  const Partie partie = jouable(GetParam().fen);
  comparer_avec_le_contexte(partie, coup_de(partie, GetParam().coup), GetParam().nom);
}

// Every move two half-moves deep from the perft positions, and a move no piece can make.
TEST(ValidationReportee, PositionsPerft) {
  for (const auto& position : essai::lire_positions_perft()) {
    Partie partie;
    ASSERT_FALSE(lire_partie(position.fichier, partie)) << position.nom;
    comparer_avec_le_contexte(partie, {0, 63, 0}, position.nom + ", coup refusé");
    for (const Coup& coup : coups_legaux(partie)) {
      comparer_avec_le_contexte(partie, coup, position.nom);
      Partie suivante = partie;
      valider_coup(suivante, coup);
      passer_trait(suivante);
      for (const Coup& reponse : coups_legaux(suivante)) comparer_avec_le_contexte(suivante, reponse, position.nom);
    }
  }
}

const auto nom_du_cas = [](const auto& info) { return std::string(info.param.nom); };

constexpr const char* INITIALE = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";
constexpr const char* ROQUES = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq -";

INSTANTIATE_TEST_SUITE_P(
    Coups, Validation,
    testing::Values(
        CasCoup{"pion_e2_e4", INITIALE, "e2e4", " e2-e4 ", Verdict::aucun},
        CasCoup{"cavalier_noir_g8_f6", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3", "g8f6", "Cg8-f6 ",
                Verdict::aucun},
        CasCoup{"fou_prend_f7_avec_echec", "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq -", "c4f7",
                "Fc4xf7+", Verdict::echec},
        CasCoup{"prise_en_passant", "4k3/8/8/3pP3/8/8/8/4K3 w - d6", "e5d6", " e5xd6 ", Verdict::aucun},
        CasCoup{"petit_roque_blanc", ROQUES, "e1g1", "0-0 ", Verdict::aucun},
        CasCoup{"grand_roque_blanc", ROQUES, "e1c1", "0-0-0 ", Verdict::aucun},
        CasCoup{"petit_roque_noir", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq -", "e8g8", "0-0 ", Verdict::aucun},
        CasCoup{"grand_roque_noir", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq -", "e8c8", "0-0-0 ", Verdict::aucun},
        CasCoup{"la_tour_du_roque_donne_echec", "5k2/8/8/8/8/8/8/4K2R w K -", "e1g1", "0-0+", Verdict::echec},
        CasCoup{"la_tour_du_roque_mate", "2rkr3/2p1p3/8/8/8/8/8/R3K3 w Q -", "e1c1", "0-0-0#", Verdict::mat},
        CasCoup{"mat_du_berger", "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq -", "h5f7", "Dh5xf7#",
                Verdict::mat},
        CasCoup{"mat_du_lion_noir", "rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq g3", "d8h4", "Dd8-h4#",
                Verdict::mat},
        CasCoup{"mat_a_l_etouffee_par_un_cavalier", "6rk/6pp/8/6N1/8/8/8/4K3 w - -", "g5f7", "Cg5-f7#", Verdict::mat},
        CasCoup{"mat_par_un_pion", "7k/5K1p/6P1/8/8/8/8/8 w - -", "g6g7", " g6-g7#", Verdict::mat},
        CasCoup{"pat_sans_suffixe", "k7/8/8/1Q6/8/8/8/K7 w - -", "b5b6", "Db5-b6", Verdict::pat}),
    nom_du_cas);

INSTANTIATE_TEST_SUITE_P(
    Promotions, Validation,
    testing::Values(CasCoup{"dame_avec_echec", "4k3/P7/8/8/8/8/8/4K3 w - -", "a7a8q", "Da7-a8+", Verdict::echec},
                    CasCoup{"tour_avec_echec", "4k3/P7/8/8/8/8/8/4K3 w - -", "a7a8r", "Ta7-a8+", Verdict::echec},
                    CasCoup{"fou_sans_echec", "4k3/P7/8/8/8/8/8/4K3 w - -", "a7a8b", "Fa7-a8 ", Verdict::aucun},
                    CasCoup{"cavalier_sans_echec", "4k3/P7/8/8/8/8/8/4K3 w - -", "a7a8n", "Ca7-a8 ", Verdict::aucun},
                    CasCoup{"dame_en_prenant", "1r2k3/P7/8/8/8/8/8/4K3 w - -", "a7b8q", "Da7xb8+", Verdict::echec},
                    CasCoup{"tour_en_prenant", "1r2k3/P7/8/8/8/8/8/4K3 w - -", "a7b8r", "Ta7xb8+", Verdict::echec},
                    CasCoup{"fou_en_prenant", "1r2k3/P7/8/8/8/8/8/4K3 w - -", "a7b8b", "Fa7xb8 ", Verdict::aucun},
                    CasCoup{"cavalier_en_prenant", "1r2k3/P7/8/8/8/8/8/4K3 w - -", "a7b8n", "Ca7xb8 ", Verdict::aucun},
                    CasCoup{"cavalier_avec_echec", "8/3P1k2/8/8/8/8/8/4K3 w - -", "d7d8n", "Cd7-d8+", Verdict::echec},
                    CasCoup{"fou_avec_echec", "8/3P4/8/6k1/8/8/8/4K3 w - -", "d7d8b", "Fd7-d8+", Verdict::echec},
                    CasCoup{"dame_noire_avec_echec", "4k3/8/8/8/8/8/p7/4K3 b - -", "a2a1q", "Da2-a1+", Verdict::echec},
                    CasCoup{"cavalier_noir_en_prenant", "4k3/8/8/8/8/8/p7/1R2K3 b - -", "a2b1n", "Ca2xb1 ",
                            Verdict::aucun}),
    nom_du_cas);

struct CasRoque {
  const char* nom;
  const char* fen;
  const char* coup;
  const char* roi;
  const char* tour;
  const char* coin;
  bool petit;
};

void PrintTo(const CasRoque& cas, std::ostream* flux) { *flux << cas.nom; }

class Roque : public testing::TestWithParam<CasRoque> {};

// The rook jumps over the king from its corner, the mover's rights go, the other side's stay.
TEST_P(Roque, DeplaceLaTourEtPerdLesDroits) {
  const CasRoque& cas = GetParam();
  Partie partie = jouable(cas.fen);
  const Entier trait = partie.trait;
  ASSERT_TRUE(jouer(partie, cas.coup));
  EXPECT_EQ(partie.plateau[case_nommee(partie, cas.roi)], trait * ROI);
  EXPECT_EQ(partie.plateau[case_nommee(partie, cas.tour)], trait * TOUR);
  EXPECT_EQ(partie.plateau[case_nommee(partie, cas.coin)], 0);
  EXPECT_EQ(dernier_ecrit.roque, cas.petit ? pionvert::Roque::petit : pionvert::Roque::grand);
  EXPECT_EQ(partie.petit_roque_perdu[trait], AUCUNE);
  EXPECT_EQ(partie.grand_roque_perdu[trait], AUCUNE);
  EXPECT_EQ(partie.petit_roque_perdu[adverse(trait)], 0);
  EXPECT_EQ(partie.grand_roque_perdu[adverse(trait)], 0);
}

constexpr const char* ROQUES_NOIRS = "r3k2r/8/8/8/8/8/8/R3K2R b KQkq -";

INSTANTIATE_TEST_SUITE_P(Validation, Roque,
                         testing::Values(CasRoque{"petit_roque_blanc", ROQUES, "e1g1", "g1", "f1", "h1", true},
                                         CasRoque{"grand_roque_blanc", ROQUES, "e1c1", "c1", "d1", "a1", false},
                                         CasRoque{"petit_roque_noir", ROQUES_NOIRS, "e8g8", "g8", "f8", "h8", true},
                                         CasRoque{"grand_roque_noir", ROQUES_NOIRS, "e8c8", "c8", "d8", "a8", false}),
                         nom_du_cas);

struct CasDroits {
  const char* nom;
  const char* fen;
  const char* coup;
  ParCote<Entier> petit, grand;  // the rights after the move
};

void PrintTo(const CasDroits& cas, std::ostream* flux) { *flux << cas.nom; }

class DroitsDeRoque : public testing::TestWithParam<CasDroits> {};

TEST_P(DroitsDeRoque, ApresLeCoup) {
  Partie partie = jouable(GetParam().fen);
  ASSERT_TRUE(jouer(partie, GetParam().coup));
  EXPECT_EQ(partie.petit_roque_perdu, GetParam().petit);
  EXPECT_EQ(partie.grand_roque_perdu, GetParam().grand);
}

constexpr Entier P = AUCUNE;  // lost

INSTANTIATE_TEST_SUITE_P(
    Coins, DroitsDeRoque,
    testing::Values(
        CasDroits{
            "le_roi_qui_prend_perd_les_deux", "r3k2r/8/8/8/8/8/3p4/R3K2R w KQkq -", "e1d2", {{P, 0, 0}}, {{P, 0, 0}}},
        CasDroits{"tour_blanche_quitte_h1", ROQUES, "h1h5", {{P, 0, 0}}, {{0, 0, 0}}},
        CasDroits{"tour_blanche_quitte_a1", ROQUES, "a1a5", {{0, 0, 0}}, {{P, 0, 0}}},
        CasDroits{"tour_noire_quitte_h8", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq -", "h8h5", {{0, 0, P}}, {{0, 0, 0}}},
        CasDroits{"tour_noire_quitte_a8", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq -", "a8a5", {{0, 0, 0}}, {{0, 0, P}}},
        // Taking a rook on its corner takes its right with it.
        CasDroits{"blancs_prennent_h8", "r3k2r/8/8/8/8/8/1B6/4K3 w kq -", "b2h8", {{P, 0, P}}, {{P, 0, 0}}},
        CasDroits{"blancs_prennent_a8", "r3k2r/8/8/8/8/8/8/Q3K3 w kq -", "a1a8", {{P, 0, 0}}, {{P, 0, P}}},
        CasDroits{"noirs_prennent_h1", "4k3/8/8/8/8/8/6b1/R3K2R b KQ -", "g2h1", {{P, 0, P}}, {{0, 0, P}}},
        CasDroits{"noirs_prennent_a1", "4k3/8/8/8/8/8/1b6/R3K2R b KQ -", "b2a1", {{0, 0, P}}, {{P, 0, P}}}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Validation, CoinPrisPuisReoccupeNeRoquePlus) {
  // The bishop takes h8, the other black rook comes back to h8: black may not castle there.
  Partie partie = jouable("r3k2r/7r/8/8/8/8/1B6/4K3 w kq -");
  for (const char* coup : {"b2h8", "h7h8", "e1e2"}) {
    ASSERT_TRUE(jouer(partie, coup)) << coup;
    passer_trait(partie);
  }
  ASSERT_EQ(partie.plateau[56], TOUR);  // h8 in black's view
  const MasqueCases roi = etoile(partie, ROI, 59);
  EXPECT_FALSE(contient(roi, 57));  // no 0-0
  EXPECT_TRUE(contient(roi, 61));   // 0-0-0 still
}

struct CasEnPassant {
  const char* nom;
  const char* coup;
  Entier premier, second;
};

TEST(Validation, CasesEnPassantPourLAdversaire) {
  for (const CasEnPassant& cas :
       {CasEnPassant{"e2-e4", "e2e4", 26, 28}, CasEnPassant{"a2-a4", "a2a4", 30, AUCUNE},
        CasEnPassant{"h2-h4", "h2h4", AUCUNE, 25}, CasEnPassant{"e2-e3", "e2e3", AUCUNE, AUCUNE},
        CasEnPassant{"Cg1-f3", "g1f3", AUCUNE, AUCUNE}}) {
    Partie partie = jouable(INITIALE);
    ASSERT_TRUE(jouer(partie, cas.coup)) << cas.nom;
    EXPECT_EQ(partie.en_passant[1], cas.premier) << cas.nom;
    EXPECT_EQ(partie.en_passant[2], cas.second) << cas.nom;
  }
}

TEST(Validation, ApresUnePrisePlusDEnPassant) {
  Partie partie = jouable("4k3/8/8/3pP3/8/8/8/4K3 w - d6");
  ASSERT_TRUE(jouer(partie, "e5d6"));
  EXPECT_EQ(partie.en_passant[1], AUCUNE);
  EXPECT_EQ(partie.en_passant[2], AUCUNE);
}

TEST(Validation, PriseEnPassantRetireLePionEtLeCompte) {
  Partie partie = jouable("4k3/8/8/3pP3/8/8/8/4K3 w - d6");
  ASSERT_TRUE(jouer(partie, "e5d6"));
  EXPECT_EQ(partie.plateau[case_nommee(partie, "d5")], 0);
  EXPECT_EQ(partie.plateau[case_nommee(partie, "d6")], -PION);
  EXPECT_TRUE(dernier_ecrit.prise);
  EXPECT_EQ(partie.nbprises[BLANC], 1);
  EXPECT_EQ(partie.prises[BLANC][1], PION);
}

TEST(Validation, PriseNoireRangeUnePieceBlanche) {
  Partie partie = jouable("4k3/8/8/8/8/8/1b6/R3K3 b Q -");
  ASSERT_TRUE(jouer(partie, "b2a1"));
  EXPECT_EQ(partie.nbprises[NOIR], 1);
  EXPECT_EQ(partie.prises[NOIR][1], -TOUR);
  EXPECT_EQ(partie.nbprises[BLANC], 0);
}

TEST(Validation, PieceSurUneCaseEnPassantNeRetireRien) {
  Partie partie = jouable("4k3/8/8/3pN3/8/8/8/4K3 w - d6");
  ASSERT_TRUE(jouer(partie, "e5c6"));
  EXPECT_EQ(partie.plateau[case_nommee(partie, "d5")], PION);
  EXPECT_FALSE(dernier_ecrit.prise);
}

// Only a damaged file lists 20 captures already: the next one is not recorded, and nothing
// beside the full lists is overwritten.
TEST(Validation, VingtEtUniemePriseNonNotee) {
  for (const CasRefus& cas : {CasRefus{"prise_blanche", "4k3/8/8/3p4/4P3/8/8/4K3 w - -", "e4d5"},
                              CasRefus{"prise_noire", "4k3/8/8/3p4/4P3/8/8/4K3 b - -", "d5e4"},
                              CasRefus{"en_passant", "4k3/8/8/3pP3/8/8/8/4K3 w - d6", "e5d6"}}) {
    Partie partie = jouable(cas.fen);
    for (const Entier camp : {BLANC, NOIR}) {
      partie.nbprises[camp] = MAX_PRISES;
      for (std::size_t n = 1; n <= MAX_PRISES; ++n) partie.prises[camp][n] = static_cast<Entier>(adverse(camp) * FOU);
    }
    const Partie avant = partie;
    ASSERT_TRUE(jouer(partie, cas.coup)) << cas.nom;
    EXPECT_TRUE(dernier_ecrit.prise) << cas.nom;
    EXPECT_EQ(partie.prises, avant.prises) << cas.nom;
    EXPECT_EQ(partie.nbprises, avant.nbprises) << cas.nom;
  }
}

TEST(Validation, PromotionPoseLaPieceChoisie) {
  for (const Entier piece : {DAME, TOUR, FOU, CAVALIER}) {
    Partie partie = jouable("4k3/8/8/8/8/8/p7/4K3 b - -");
    ASSERT_FALSE(valider_coup(partie, {case_nommee(partie, "a2"), case_nommee(partie, "a1"), piece}).refus);
    EXPECT_EQ(partie.plateau[case_nommee(partie, "a1")], piece);
    EXPECT_EQ(partie.plateau[case_nommee(partie, "a2")], 0);
  }
}

TEST(Validation, CoupImpossibleNeChangeRien) {
  for (const CasRefus& cas :
       {CasRefus{"case_non_permise", INITIALE, "e2e5"},
        CasRefus{"piece_adverse", INITIALE, "e7e5", RefusCoup::pas_une_piece_au_trait},
        CasRefus{"case_vide", INITIALE, "e4e5", RefusCoup::pas_une_piece_au_trait},
        CasRefus{"piece_clouee", "4r1k1/8/8/8/8/8/4B3/4K3 w - -", "e2d3"},
        CasRefus{"promotion_sans_piece", "4k3/P7/8/8/8/8/8/4K3 w - -", "a7a8", RefusCoup::piece_promue_invalide},
        CasRefus{"promotion_en_roi", "4k3/P7/8/8/8/8/8/4K3 w - -", "a7a8k", RefusCoup::piece_promue_invalide},
        CasRefus{"roque_a_travers_l_echec", "4k3/8/b7/8/8/8/8/R3K2R w KQ -", "e1g1"}}) {
    Partie partie = jouable(cas.fen);
    const Partie avant = partie;
    Coup coup = coup_de(partie, std::string(cas.coup).substr(0, 4));
    if (std::string(cas.coup).size() > 4) coup.promue = ROI;
    EXPECT_EQ(valider_coup(partie, coup).refus, cas.refus) << cas.nom;
    EXPECT_EQ(partie, avant) << cas.nom;
  }
}

TEST(Validation, HorsDuPlateauOuPartieFinieRefuse) {
  Partie partie = jouable(INITIALE);
  EXPECT_EQ(valider_coup(partie, {64, 36, 0}).refus, RefusCoup::case_hors_plateau);
  EXPECT_EQ(valider_coup(partie, {52, -1, 0}).refus, RefusCoup::case_hors_plateau);
  Partie finie = jouable("k7/8/1Q6/8/8/8/8/K7 b - -");
  EXPECT_EQ(finie.etat, ETAT_PAT);
  EXPECT_EQ(valider_coup(finie, {case_nommee(finie, "a8"), case_nommee(finie, "a7"), 0}).refus,
            RefusCoup::partie_finie);
  Partie pleine = jouable(INITIALE);
  pleine.nbcoups = MAX_COUPS;
  EXPECT_EQ(valider_coup(pleine, {case_nommee(pleine, "e2"), case_nommee(pleine, "e4"), 0}).refus,
            RefusCoup::limite_atteinte);
}

TEST(Validation, JouerSurPlateauFaitLeMemeChangement) {
  for (const CasRefus& cas : {CasRefus{"petit_roque", ROQUES, "e1g1"}, CasRefus{"grand_roque", ROQUES, "e1c1"},
                              CasRefus{"prise_du_coin", ROQUES, "a1a8"}, CasRefus{"double_pas", INITIALE, "e2e4"},
                              CasRefus{"le_roi_prend", "4k3/8/8/8/8/8/3p4/4K3 w - -", "e1d2"},
                              CasRefus{"en_passant", "4k3/8/8/3pP3/8/8/8/4K3 w - d6", "e5d6"},
                              CasRefus{"promotion_en_prenant", "1r2k3/P7/8/8/8/8/8/4K3 w - -", "a7b8q"}}) {
    Partie commis = jouable(cas.fen);
    Partie change = commis;
    ASSERT_TRUE(jouer(commis, cas.coup)) << cas.nom;
    jouer_sur_plateau(change, coup_de(change, cas.coup));
    change.coups = commis.coups;
    change.etat = commis.etat;  // the check state is the caller's
    EXPECT_EQ(change, commis) << cas.nom;
  }
}

TEST(Validation, EstPromotion) {
  Partie partie = jouable("4k3/P7/8/8/4P3/8/8/4K3 w - -");
  EXPECT_TRUE(est_promotion(partie, case_nommee(partie, "a7")));
  EXPECT_FALSE(est_promotion(partie, case_nommee(partie, "e4")));
}

struct CoupAttendu {
  const char* coup;
  const char* texte;
};

// Moves committed and handed over one after the other, as two players do file after file.
void jouer_la_partie(const std::vector<CoupAttendu>& coups, Verdict dernier) {
  Partie partie = jouable(INITIALE);
  std::optional<Verdict> verdict;
  for (const CoupAttendu& coup : coups) {
    verdict = jouer(partie, coup.coup);
    ASSERT_TRUE(verdict) << coup.coup;
    EXPECT_EQ(texte_joue(partie), coup.texte);
    passer_trait(partie);
  }
  EXPECT_EQ(verdict, dernier);
  EXPECT_EQ(partie.nbcoups, static_cast<Entier>(coups.size()));
}

TEST(PartieEnMemoire, MatDuBerger) {
  jouer_la_partie({{"e2e4", " e2-e4 "},
                   {"e7e5", " e7-e5 "},
                   {"f1c4", "Ff1-c4 "},
                   {"b8c6", "Cb8-c6 "},
                   {"d1h5", "Dd1-h5 "},
                   {"g8f6", "Cg8-f6 "},
                   {"h5f7", "Dh5xf7#"}},
                  Verdict::mat);
}

// After a capture, the next quiet move is written with "-": each commit starts clean.
TEST(PartieEnMemoire, PrisesPuisRoqueEtEnPassant) {
  jouer_la_partie({{"e2e4", " e2-e4 "},
                   {"d7d5", " d7-d5 "},
                   {"e4d5", " e4xd5 "},
                   {"c7c5", " c7-c5 "},
                   {"d5c6", " d5xc6 "},
                   {"d8d2", "Dd8xd2+"},
                   {"b1d2", "Cb1xd2 "},
                   {"b7c6", " b7xc6 "},
                   {"f1d3", "Ff1-d3 "},
                   {"e7e5", " e7-e5 "},
                   {"g1f3", "Cg1-f3 "},
                   {"e5e4", " e5-e4 "},
                   {"e1g1", "0-0 "},
                   {"e4d3", " e4xd3 "},
                   {"f1e1", "Tf1-e1+"}},
                  Verdict::echec);
}

// Each refusal is told apart, so that the window and the tool never say the wrong one.
TEST(Refus, UnTexteParRefus) {
  const RefusCoup refus[] = {RefusCoup::partie_finie,          RefusCoup::limite_atteinte,
                             RefusCoup::case_hors_plateau,     RefusCoup::pas_une_piece_au_trait,
                             RefusCoup::piece_promue_invalide, RefusCoup::destination_illegale};
  std::set<std::string> textes;
  for (const RefusCoup r : refus) {
    const std::string texte = texte_du_refus(r);
    EXPECT_FALSE(texte.empty());
    EXPECT_NE(texte.back(), '.') << texte;
    textes.insert(texte);
  }
  EXPECT_EQ(textes.size(), std::size(refus));
  EXPECT_NE(texte_du_refus(RefusCoup::limite_atteinte).find("999 demi-coups"), std::string::npos);
}

}  // namespace
}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
// The UCI protocol as text: the commands, the engine's lines read field by field, its PV kept
// only while legal and its score turned into White's view.

#include "engine/uci.h"

#include <gtest/gtest.h>

#include "engine/ligne_analyse.h"
#include "history/position_initiale.h"
#include "position_fen.h"

namespace pionvert {
namespace {

TEST(CommandesUci, TexteExact) {
  EXPECT_EQ(commande_uci(), "uci");
  EXPECT_EQ(commande_option("MultiPV", 3), "setoption name MultiPV value 3");
  EXPECT_EQ(commande_position("8/8/8/8/8/8/8/K1k5 w - - 0 1", {}), "position fen 8/8/8/8/8/8/8/K1k5 w - - 0 1");
  EXPECT_EQ(commande_position("F", {"e2e4", "e7e5"}), "position fen F moves e2e4 e7e5");
  EXPECT_EQ(commande_go(Profondeur{12}), "go depth 12");
  EXPECT_EQ(commande_go(Duree{250}), "go movetime 250");
  EXPECT_EQ(commande_go(SansFin{}), "go infinite");
}

TEST(LigneUci, InfoComplete) {
  const LigneUci lu = lire_ligne_uci(
      "info depth 24 seldepth 31 multipv 2 score cp -45 upperbound nodes 123456 nps 987654 hashfull 12 tbhits 0 "
      "time 125 pv e2e4 e7e5 g1f3\r");
  const auto* info = std::get_if<InfoUci>(&lu);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->profondeur, 24);
  EXPECT_EQ(info->profondeur_sel, 31);
  EXPECT_EQ(info->rang, 2);
  EXPECT_EQ(info->score, (Score{false, -45, false, true}));
  EXPECT_EQ(info->noeuds, 123456u);
  EXPECT_EQ(info->noeuds_par_seconde, 987654u);
  EXPECT_EQ(info->temps, 125u);
  EXPECT_EQ(info->pv, (std::vector<std::string>{"e2e4", "e7e5", "g1f3"}));
}

TEST(LigneUci, LignesSimples) {
  EXPECT_TRUE(std::holds_alternative<UciOk>(lire_ligne_uci("uciok")));
  EXPECT_TRUE(std::holds_alternative<ReadyOk>(lire_ligne_uci("readyok\r")));
  const LigneUci id = lire_ligne_uci("id name Stockfish 15.1");
  ASSERT_TRUE(std::holds_alternative<IdUci>(id));
  EXPECT_EQ(std::get<IdUci>(id).valeur, "Stockfish 15.1");
  const LigneUci meilleur = lire_ligne_uci("bestmove e7e8q ponder a2a1n");
  ASSERT_TRUE(std::holds_alternative<MeilleurCoup>(meilleur));
  EXPECT_EQ(std::get<MeilleurCoup>(meilleur).coup, "e7e8q");
  EXPECT_EQ(std::get<MeilleurCoup>(meilleur).reflexion, "a2a1n");
  EXPECT_TRUE(std::holds_alternative<MeilleurCoup>(lire_ligne_uci("bestmove 0000")));
  EXPECT_TRUE(std::holds_alternative<LigneIgnoree>(lire_ligne_uci("option name Hash type spin default 16")));
  EXPECT_TRUE(std::holds_alternative<LigneIgnoree>(lire_ligne_uci("info string NNUE evaluation using nn.nnue")));
  EXPECT_TRUE(std::holds_alternative<LigneIgnoree>(lire_ligne_uci("")));
}

struct LigneFausse {
  const char* nom;
  std::string ligne;
};

class LigneUciRefusee : public testing::TestWithParam<LigneFausse> {};

TEST_P(LigneUciRefusee, Refusee) {
  EXPECT_TRUE(std::holds_alternative<LigneRefusee>(lire_ligne_uci(GetParam().ligne))) << GetParam().ligne;
}

INSTANTIATE_TEST_SUITE_P(
    Champs, LigneUciRefusee,
    testing::Values(
        LigneFausse{"profondeur_absente", "info depth"}, LigneFausse{"profondeur_lettres", "info depth douze pv e2e4"},
        LigneFausse{"profondeur_negative", "info depth -3"}, LigneFausse{"profondeur_enorme", "info depth 99999999999"},
        LigneFausse{"multipv_zero", "info multipv 0"}, LigneFausse{"score_sans_sorte", "info score 45"},
        LigneFausse{"score_sorte_inconnue", "info score pawns 45"},
        LigneFausse{"score_cp_hors_bornes", "info score cp 100001"},
        LigneFausse{"score_mat_hors_bornes", "info score mate -1001"},
        LigneFausse{"score_sans_valeur", "info score cp"}, LigneFausse{"noeuds_negatifs", "info nodes -1"},
        LigneFausse{"temps_decimal", "info time 1.5"}, LigneFausse{"pv_mot_etranger", "info depth 3 pv e2e4 salut"},
        LigneFausse{"pv_case_hors_echiquier", "info depth 3 pv e2e9"},
        LigneFausse{"pv_promotion_roi", "info depth 3 pv e7e8k"}, LigneFausse{"pv_coup_nul", "info depth 3 pv 0000"},
        LigneFausse{"champ_inconnu", "info depth 3 bonus 4"}, LigneFausse{"bestmove_vide", "bestmove"},
        LigneFausse{"bestmove_mal_forme", "bestmove e2"}, LigneFausse{"bestmove_queue", "bestmove e2e4 ponder"},
        LigneFausse{"id_sans_valeur", "id name"}, LigneFausse{"uciok_bavard", "uciok maintenant"},
        LigneFausse{"inconnue", "bonjour"}, LigneFausse{"caractere_de_controle", "info depth 3\x1b[2J"},
        LigneFausse{"ligne_enorme", "info depth 3 pv " + std::string(LIGNE_UCI_MAX, 'a')}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(LigneUci, PvBornee) {
  std::string ligne = "info depth 3 pv";
  for (std::size_t k = 0; k < PV_MAX + 50; ++k) ligne += k % 2 ? " g8f6" : " g1f3";
  const LigneUci lu = lire_ligne_uci(ligne);
  ASSERT_TRUE(std::holds_alternative<InfoUci>(lu));
  EXPECT_EQ(std::get<InfoUci>(lu).pv.size(), PV_MAX);
}

InfoUci info(int profondeur, Score score, std::vector<std::string> pv) {
  InfoUci lu;
  lu.profondeur = profondeur;
  lu.score = score;
  lu.pv = std::move(pv);
  return lu;
}

TEST(LigneAnalyse, PvCoupeeAuPremierCoupIllegal) {
  const Partie depart = position_initiale();
  // e5e4 runs into White's pawn: the line stops there, the legal d2d4 after it dropped too.
  const auto ligne = ligne_analyse(depart, info(9, {false, 30}, {"e2e4", "e7e5", "g1f3", "e5e4", "d2d4"}));
  ASSERT_TRUE(ligne);
  EXPECT_EQ(ligne->coups.size(), 3u);
  EXPECT_EQ(ligne->san_anglais, (std::vector<std::string>{"e4", "e5", "Nf3"}));
  EXPECT_EQ(ligne->san_francais, (std::vector<std::string>{"e4", "e5", "Cf3"}));
  EXPECT_EQ(texte_ligne(depart, ligne->san_anglais), "1.e4 e5 2.Nf3");
}

TEST(LigneAnalyse, SansCoupLegalNiScoreRien) {
  const Partie depart = position_initiale();
  EXPECT_FALSE(ligne_analyse(depart, info(9, {false, 30}, {"e2e5"})));
  InfoUci sans_score = info(9, {}, {"e2e4"});
  sans_score.score.reset();
  EXPECT_FALSE(ligne_analyse(depart, sans_score));
}

TEST(LigneAnalyse, ScoreVuDesBlancsEtMatAnnonce) {
  // Black to move mates in 2: in White's view, mated in 2.
  const Partie noirs = essai::jouable("1r4k1/1q3ppp/8/8/8/8/5PPP/R5K1 b - - 0 1");
  const auto ligne = ligne_analyse(noirs, info(8, {true, 2, true, false}, {"b7b1", "a1b1", "b8b1"}));
  ASSERT_TRUE(ligne);
  EXPECT_EQ(ligne->score, (Score{true, -2, false, true}));
  EXPECT_EQ(texte_score(ligne->score), "#-2");
  EXPECT_EQ(texte_ligne(noirs, ligne->san_anglais), "1...Qb1+ 2.Rxb1 Rxb1#");
  EXPECT_EQ(texte_ligne(noirs, ligne->san_francais), "1...Db1+ 2.Txb1 Txb1#");
}

TEST(TexteScore, Centiemes) {
  EXPECT_EQ(texte_score({false, 45}), "+0.45");
  EXPECT_EQ(texte_score({false, -120}), "-1.20");
  EXPECT_EQ(texte_score({false, -5}, ','), "-0,05");
  EXPECT_EQ(texte_score({false, 0}), "+0.00");
  EXPECT_EQ(texte_score({true, 3}), "#3");
}

}  // namespace
}  // namespace pionvert

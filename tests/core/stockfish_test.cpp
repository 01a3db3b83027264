// SPDX-License-Identifier: GPL-3.0-or-later
// The real engine, when installed: mates found with the right first move, three legal lines on
// the initial position, the endless search following a new position. Depth-limited, so each search
// is short.

#include <gtest/gtest.h>
#include <poll.h>

#include "engine/analyse_continue.h"
#include "engine/moteur.h"
#include "history/position_initiale.h"
#include "position_fen.h"

namespace pionvert {
namespace {

class AvecStockfish : public testing::Test {
 protected:
  void SetUp() override {
    std::string erreur;
    const auto chemin = trouver_moteur(std::nullopt, erreur);
    if (!chemin) GTEST_SKIP() << erreur;
    chemin_ = *chemin;
  }

  const std::string& chemin() const { return chemin_; }

  std::vector<LigneAnalyse> analyser(const Position& position, int profondeur, int lignes) {
    const DemandeAnalyse demande{Profondeur{profondeur}, lignes};
    auto pret = demarrer_moteur(chemin_, demande);
    if (auto* erreur = std::get_if<std::string>(&pret)) {
      ADD_FAILURE() << *erreur;
      return {};
    }
    auto resultat = analyser_position(std::get<MoteurPret>(pret), position, demande);
    if (auto* erreur = std::get_if<std::string>(&resultat)) {
      ADD_FAILURE() << *erreur;
      return {};
    }
    return std::get<std::vector<LigneAnalyse>>(resultat);
  }

 private:
  std::string chemin_;
};

TEST_F(AvecStockfish, MatEnUnDesBlancs) {
  const Partie partie = essai::jouable("7k/6pp/8/8/8/8/8/R5K1 w - - 0 1");
  const auto lignes = analyser(partie, 6, 1);
  ASSERT_FALSE(lignes.empty());
  EXPECT_EQ(texte_score(lignes[0].score), "#1");
  EXPECT_EQ(lignes[0].san_anglais, (std::vector<std::string>{"Ra8#"}));
  EXPECT_EQ(lignes[0].san_francais, (std::vector<std::string>{"Ta8#"}));
}

TEST_F(AvecStockfish, MatEnDeuxDesNoirsVuDesBlancs) {
  const Partie partie = essai::jouable("1r4k1/1q3ppp/8/8/8/8/5PPP/R5K1 b - - 0 1");
  const auto lignes = analyser(partie, 8, 1);
  ASSERT_FALSE(lignes.empty());
  EXPECT_EQ(texte_score(lignes[0].score), "#-2");
  EXPECT_EQ(texte_ligne(partie, lignes[0].san_anglais), "1...Qb1+ 2.Rxb1 Rxb1#");
}

TEST_F(AvecStockfish, TroisLignesLegalesAuDepart) {
  const Partie depart = position_initiale();
  const auto lignes = analyser(depart, 8, 3);
  ASSERT_EQ(lignes.size(), 3u);
  for (std::size_t k = 0; k < lignes.size(); ++k) {
    EXPECT_EQ(lignes[k].rang, static_cast<int>(k) + 1);
    EXPECT_GE(lignes[k].profondeur, 8);
    EXPECT_FALSE(lignes[k].score.mat);
    // Every move kept was replayed by our rules; a line of depth 8 keeps more than its first.
    EXPECT_GT(lignes[k].coups.size(), 1u);
    EXPECT_EQ(lignes[k].san_anglais.size(), lignes[k].coups.size());
  }
  EXPECT_NE(lignes[0].coups[0], lignes[1].coups[0]);
  EXPECT_NE(lignes[1].coups[0], lignes[2].coups[0]);
}

// The window's endless search: the mate in one found, then a new position followed at once.
TEST_F(AvecStockfish, AnalyseSansFinSuitLaPosition) {
  auto lance = AnalyseContinue::lancer(chemin(), DemandeAnalyse{SansFin{}, 3});
  ASSERT_TRUE(std::holds_alternative<AnalyseContinue>(lance)) << std::get<std::string>(lance);
  AnalyseContinue& analyse = std::get<AnalyseContinue>(lance);
  const auto jusqua = [&](auto voulu) {
    for (const auto fin = Horloge::now() + std::chrono::seconds(10); Horloge::now() < fin && !voulu();) {
      pollfd attente{analyse.descripteur_sortie(), POLLIN, 0};
      ::poll(&attente, 1, 20);
      ASSERT_FALSE(analyse.lire().erreur);
    }
  };
  analyse.analyser(essai::jouable("7k/6pp/8/8/8/8/8/R5K1 w - - 0 1"));
  jusqua([&] { return !analyse.lignes().empty() && analyse.lignes()[0].score.mat; });
  ASSERT_FALSE(analyse.lignes().empty());
  EXPECT_EQ(texte_score(analyse.lignes()[0].score), "#1");
  EXPECT_EQ(analyse.lignes()[0].san_francais.at(0), "Ta8#");
  analyse.analyser(position_initiale());
  jusqua([&] { return analyse.lignes().size() == 3 && analyse.lignes()[2].profondeur >= 6; });
  ASSERT_EQ(analyse.lignes().size(), 3u);
  for (const LigneAnalyse& ligne : analyse.lignes()) EXPECT_FALSE(ligne.score.mat);
}

}  // namespace
}  // namespace pionvert

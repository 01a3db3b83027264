// SPDX-License-Identifier: GPL-3.0-or-later
// The notebook read with a game's moves known gives what it gives when every move is played.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "notebook/lecture_carnet.h"
#include "pgn/importation.h"

namespace pionvert {
namespace {

// Everything a node holds, its children too: the trees' own equality leaves out SAN and positions.
void comparer(const Noeud& attendu, const Noeud& lu, const std::string& ou) {
  EXPECT_EQ(attendu.coup, lu.coup) << ou;
  EXPECT_EQ(attendu.san, lu.san) << ou;
  EXPECT_EQ(attendu.san_francais, lu.san_francais) << ou;
  EXPECT_EQ(attendu.position, lu.position) << ou;
  EXPECT_EQ(attendu.commentaire, lu.commentaire) << ou;
  EXPECT_EQ(attendu.nags, lu.nags) << ou;
  EXPECT_EQ(lu.parent == nullptr, attendu.parent == nullptr) << ou;
  ASSERT_EQ(attendu.enfants.size(), lu.enfants.size()) << ou;
  for (std::size_t i = 0; i < lu.enfants.size(); ++i) {
    EXPECT_EQ(lu.enfants[i]->parent, &lu) << ou;
    comparer(*attendu.enfants[i], *lu.enfants[i], ou + " " + lu.enfants[i]->san);
  }
}

std::variant<std::vector<EntreeCarnet>, ErreurPgn> lire(const std::string& texte, const CoupsConnus* connus) {
  std::istringstream flux(texte);
  return lire_carnet(flux, connus);
}

struct CasConnus {
  const char* nom;
  const char* partie;   // the game, as the import reads it
  const char* carnet;   // the notebook read with its moves known
  bool textes = false;  // the import's texts given beside its SAN
};

class CoupsConnusLus : public testing::TestWithParam<CasConnus> {};

TEST_P(CoupsConnusLus, CommeSiChaqueCoupEtaitJoue) {
  std::istringstream flux(GetParam().partie);
  auto importee = importer_pgn(flux, {});
  ASSERT_TRUE(std::holds_alternative<PartieImportee>(importee)) << std::get<ErreurImport>(importee).message;
  const PartieImportee& partie = std::get<PartieImportee>(importee);
  const CoupsConnus connus{partie.historique, GetParam().textes ? partie.textes : std::vector<std::string>{}};
  const auto attendu = lire(GetParam().carnet, nullptr);
  const auto lu = lire(GetParam().carnet, &connus);
  ASSERT_EQ(attendu.index(), lu.index());
  if (const auto* faute = std::get_if<ErreurPgn>(&attendu)) {
    EXPECT_EQ(faute->ligne, std::get<ErreurPgn>(lu).ligne);
    EXPECT_EQ(faute->message, std::get<ErreurPgn>(lu).message);
    return;
  }
  const auto& entrees = std::get<std::vector<EntreeCarnet>>(attendu);
  const auto& lues = std::get<std::vector<EntreeCarnet>>(lu);
  ASSERT_EQ(entrees.size(), lues.size());
  for (std::size_t i = 0; i < lues.size(); ++i) {
    EXPECT_EQ(entrees[i].arbre.taille(), lues[i].arbre.taille());
    comparer(entrees[i].arbre.racine(), lues[i].arbre.racine(), "partie " + std::to_string(i + 1));
  }
}

constexpr const char* ECOSSAISE = "1. e4 e5 2. Nf3 Nc6 3. d4 exd4 4. Nxd4 Bc5 5. Be3 Qf6 6. c3 Nge7 7. Bc4 O-O *";

INSTANTIATE_TEST_SUITE_P(
    Carnet, CoupsConnusLus,
    testing::Values(
        CasConnus{"LaPartieEtSesVariantes", ECOSSAISE,
                  "{avant} 1. e4 (1. d4 d5) 1... e5 {ici} 2. Nf3 $1 Nc6 (2... d6 3. d4) 3. d4 exd4 4. Nxd4 Bc5 "
                  "(4... Nf6 5. Nxc6) 5. Be3 Qf6 6. c3 Nge7 7. Bc4 O-O 8. O-O d6 *"},
        CasConnus{"UneVarianteQuiRejoueLaPartie", ECOSSAISE, "1. d4 (1. e4 e5 2. Nf3 Nc6 (2... Nf6) 3. d4) 1... d5 *"},
        CasConnus{"QuitteLaPartiePuisLaRetrouve", ECOSSAISE,
                  "1. e4 e5 2. Nf3 Nc6 3. Bb5 (3. d4 exd4 4. Nxd4) 3... a6 *"},
        CasConnus{"DeuxParties", ECOSSAISE, "1. e4 e5 2. Nf3 *\n\n1. e4 e5 2. Nf3 Nc6 3. d4 exd4 4. Nxd4 *"},
        CasConnus{"UnCoupIllegalApres", ECOSSAISE, "1. e4 e5 2. Nf3 Nc6 3. d4 exd4 4. Nxd4 Bc5 5. Ke2 *"},
        CasConnus{"EchecsEtMat", "1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7# 1-0",
                  "1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7# 1-0"},
        CasConnus{"EchecSansSonSigne", "1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7 1-0",
                  "1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7 1-0", true},
        CasConnus{"DepartNommeEnTrop", "1. e4 e5 2. Ng1f3 Nb8c6 *", "1. e4 e5 2. Ng1f3 Nb8c6 (2... d6) *", true},
        CasConnus{"TextesDeLImportSansLesDonner", "1. e4 e5 2. Ng1f3 Nb8c6 *", "1. e4 e5 2. Ng1f3 Nb8c6 *"},
        CasConnus{"PromotionEtPriseEnPassant", "1. e4 d5 2. e5 f5 3. exf6 g6 4. fxe7 Bg7 5. exd8=Q+ Kxd8 *",
                  "1. e4 d5 2. e5 f5 3. exf6 (3. d4) 3... g6 4. fxe7 Bg7 5. exd8=Q+ (5. exd8=N) 5... Kxd8 *"}),
    [](const testing::TestParamInfo<CasConnus>& info) { return info.param.nom; });

}  // namespace
}  // namespace pionvert

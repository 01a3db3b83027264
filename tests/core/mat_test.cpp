// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/mat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "position_fen.h"
#include "rules/attaque_case.h"

namespace pionvert {
namespace {

struct CasMat {
  const char* nom;
  const char* fen;  // the side to be examined is to move here
  Entier attendu;
};

void PrintTo(const CasMat& cas, std::ostream* flux) { *flux << cas.nom; }

// The state the commit leaves before its mate test: the board still in the view of the side
// that has just moved, trait that side, etat the other side's check state.
Partie apres_le_coup(const std::string& fen) {
  Partie partie = essai::depuis_fen(fen);
  partie.etat = regles::camp_en_echec(partie, partie.trait) ? ETAT_ECHEC : ETAT_NORMAL;
  partie.trait = static_cast<Entier>(-partie.trait);
  std::reverse(partie.plateau.begin(), partie.plateau.end());
  return partie;
}

class TestDuMat : public testing::TestWithParam<CasMat> {};

TEST_P(TestDuMat, ReponseEtPositionRendue) {
  Partie partie = apres_le_coup(GetParam().fen);
  const auto plateau = partie.plateau;
  const Entier trait = partie.trait;
  EXPECT_EQ(test_du_mat(partie), GetParam().attendu) << GetParam().fen;
  EXPECT_EQ(partie.plateau, plateau);
  EXPECT_EQ(partie.trait, trait);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, TestDuMat,
    testing::Values(CasMat{"roi_seul_avec_une_case_libre", "k7/8/8/8/8/8/8/7K b - -", FAUX},
                    CasMat{"roi_seul_sans_case_libre", "k7/8/1Q6/8/8/8/8/K7 b - -", VRAI},
                    CasMat{"echec_de_fou_pare_par_la_prise", "6bk/7p/5B2/3n4/8/8/8/K7 b - -", FAUX},
                    CasMat{"echec_de_fou_sans_parade", "6bk/7p/5B2/8/8/8/8/K7 b - -", VRAI},
                    CasMat{"seule_la_prise_en_passant", "k7/P7/K7/8/3Pp3/4N3/8/8 b - d3", FAUX},
                    CasMat{"sans_la_prise_en_passant", "k7/P7/K7/8/3Pp3/4N3/8/8 b - -", VRAI},
                    CasMat{"mat_a_l_etouffee", "6rk/5Npp/8/8/8/8/8/4K3 b - -", VRAI},
                    CasMat{"mat_par_un_pion", "7k/5KPp/8/8/8/8/8/8 b - -", VRAI},
                    CasMat{"echec_de_pion_le_roi_s_echappe", "7k/6Pp/8/8/8/8/8/4K3 b - -", FAUX},
                    CasMat{"aucune_piece", "8/8/8/8/8/8/8/K7 b - -", VRAI},
                    CasMat{"blancs_pat", "8/8/8/8/8/1q6/8/K6k w - -", VRAI},
                    CasMat{"blancs_mat_du_lion", "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq -", VRAI}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace pionvert

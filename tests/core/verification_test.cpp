// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/verification.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "position_fen.h"

namespace pionvert {
namespace {

struct CasEtat {
  const char* nom;
  const char* fen;
  Entier etat_lu;
  std::variant<Entier, DesaccordEtat> attendu;  // the state kept, or the refusal
};

void PrintTo(const CasEtat& cas, std::ostream* flux) { *flux << cas.nom; }

class AccorderEtat : public testing::TestWithParam<CasEtat> {};

TEST_P(AccorderEtat, RefusOuVraiVerdict) {
  const CasEtat& cas = GetParam();
  Partie partie = essai::depuis_fen(cas.fen);
  partie.etat = cas.etat_lu;
  Partie attendue = partie;
  const auto refus = accorder_etat(partie);
  if (const auto* desaccord = std::get_if<DesaccordEtat>(&cas.attendu)) {
    EXPECT_EQ(refus, *desaccord) << cas.fen;
  } else {
    EXPECT_FALSE(refus) << cas.fen;
    attendue.etat = std::get<Entier>(cas.attendu);
  }
  EXPECT_EQ(partie, attendue);
}

constexpr const char* ECHEC_DE_TOUR = "4r1k1/8/8/8/8/8/8/4K3 w - -";
constexpr const char* DEUX_ROIS = "4k3/8/8/8/8/8/8/4K3 w - -";
constexpr const char* PAT = "k7/8/1Q6/8/8/8/8/K7 b - -";
constexpr const char* MAT_DU_LION = "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq -";

INSTANTIATE_TEST_SUITE_P(
    Refus, AccorderEtat,
    testing::Values(
        CasEtat{"en_echec_annonce_sans_echec", ECHEC_DE_TOUR, ETAT_NORMAL, DesaccordEtat::echec_non_annonce},
        CasEtat{"en_echec_annonce_pat", ECHEC_DE_TOUR, ETAT_PAT, DesaccordEtat::echec_non_annonce},
        CasEtat{"sans_echec_annonce_echec", DEUX_ROIS, ETAT_ECHEC, DesaccordEtat::echec_annonce_a_tort},
        CasEtat{"sans_echec_annonce_mat", DEUX_ROIS, ETAT_MAT, DesaccordEtat::echec_annonce_a_tort},
        CasEtat{"le_camp_sans_le_trait_en_echec", "4k3/8/8/8/8/8/8/4RK2 w - -", ETAT_NORMAL,
                DesaccordEtat::adversaire_en_echec},
        CasEtat{"noirs_au_trait_blancs_en_echec", "4k3/8/8/8/8/8/8/r3K3 b - -", ETAT_NORMAL,
                DesaccordEtat::adversaire_en_echec},
        CasEtat{"rois_cote_a_cote", "8/8/8/8/8/8/3k4/4K3 w - -", ETAT_NORMAL, DesaccordEtat::adversaire_en_echec},
        CasEtat{"etat_inconnu", DEUX_ROIS, 7, DesaccordEtat::hors_bornes}),
    [](const auto& info) { return std::string(info.param.nom); });

// A program with a weaker mate test may have written only check, or nothing, for a game over.
INSTANTIATE_TEST_SUITE_P(
    Verdicts, AccorderEtat,
    testing::Values(CasEtat{"sans_echec_garde", DEUX_ROIS, ETAT_NORMAL, ETAT_NORMAL},
                    CasEtat{"echec_garde", ECHEC_DE_TOUR, ETAT_ECHEC, ETAT_ECHEC},
                    CasEtat{"pat_reconnu", PAT, ETAT_NORMAL, ETAT_PAT}, CasEtat{"pat_annonce", PAT, ETAT_PAT, ETAT_PAT},
                    CasEtat{"mat_reconnu", MAT_DU_LION, ETAT_ECHEC, ETAT_MAT},
                    CasEtat{"mat_annonce", MAT_DU_LION, ETAT_MAT, ETAT_MAT},
                    CasEtat{"mat_a_l_etouffee_reconnu", "6rk/5Npp/8/8/8/8/8/4K3 b - -", ETAT_ECHEC, ETAT_MAT},
                    CasEtat{"mat_annonce_mais_le_roi_s_echappe", ECHEC_DE_TOUR, ETAT_MAT, ETAT_ECHEC},
                    CasEtat{"pat_annonce_mais_des_coups_restent", DEUX_ROIS, ETAT_PAT, ETAT_NORMAL}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/attaques.h"

#include <gtest/gtest.h>

#include <string>

#include "position_fen.h"

namespace pionvert {
namespace {

enum class Question { echec_adverse, echec_donne, roi };

struct CasAttaque {
  const char* nom;
  const char* fen;
  const char* depart;
  const char* arrivee;
  Question question;
  Entier attendu;
};

void PrintTo(const CasAttaque& cas, std::ostream* flux) { *flux << cas.nom; }

class Attaque : public testing::TestWithParam<CasAttaque> {};

TEST_P(Attaque, ReponseEtPlateauRendu) {
  const CasAttaque& cas = GetParam();
  Partie partie = essai::depuis_fen(cas.fen);
  const Coup coup{essai::case_nommee(partie, cas.depart), essai::case_nommee(partie, cas.arrivee), 0};
  const Partie avant = partie;
  Entier reponse = FAUX;
  switch (cas.question) {
    case Question::echec_adverse: reponse = test_echec(partie, coup, static_cast<Entier>(-partie.trait)); break;
    case Question::echec_donne: reponse = test_echec(partie, coup, partie.trait); break;
    case Question::roi: reponse = test_roi(partie, coup); break;
  }
  EXPECT_EQ(reponse, cas.attendu) << cas.fen;
  EXPECT_EQ(partie, avant);
}

const auto nom_du_cas = [](const auto& info) { return std::string(info.param.nom); };

constexpr Question adverse = Question::echec_adverse;
constexpr Question donne = Question::echec_donne;

INSTANTIATE_TEST_SUITE_P(
    TestEchec, Attaque,
    testing::Values(
        CasAttaque{"tour_a_sept_cases", "8/8/8/8/R6k/8/8/4K3 w - -", "e1", "f1", donne, VRAI},
        CasAttaque{"pion_adverse_entre", "8/8/8/8/R2p3k/8/8/4K3 w - -", "e1", "f1", donne, FAUX},
        CasAttaque{"piece_propre_entre", "8/8/8/8/R2N3k/8/8/4K3 w - -", "e1", "f1", donne, FAUX},
        CasAttaque{"piece_quittant_la_ligne", "4r1k1/8/8/8/8/8/4N3/4K3 w - -", "e2", "c3", adverse, VRAI},
        CasAttaque{"piece_restant_sur_la_ligne", "4r1k1/8/8/8/8/8/4R3/4K3 w - -", "e2", "e5", adverse, FAUX},
        CasAttaque{"prise_du_seul_attaquant", "R3r1k1/8/8/8/8/8/8/4K3 w - -", "a8", "e8", adverse, FAUX},
        CasAttaque{"fou_en_diagonale", "4k3/8/8/8/8/2b5/7P/4K3 w - -", "h2", "h3", adverse, VRAI},
        CasAttaque{"fou_en_ligne_droite", "4k3/8/8/8/8/4b3/7P/4K3 w - -", "h2", "h3", adverse, FAUX},
        CasAttaque{"tour_en_ligne_droite", "4k3/8/8/8/8/4r3/7P/4K3 w - -", "h2", "h3", adverse, VRAI},
        CasAttaque{"tour_en_diagonale", "4k3/8/8/8/8/2r5/7P/4K3 w - -", "h2", "h3", adverse, FAUX},
        CasAttaque{"dame_en_diagonale", "4k3/8/8/8/8/2q5/7P/4K3 w - -", "h2", "h3", adverse, VRAI},
        CasAttaque{"dame_en_ligne_droite", "4k3/8/8/8/8/4q3/7P/4K3 w - -", "h2", "h3", adverse, VRAI},
        CasAttaque{"tour_sans_passer_le_bord", "7r/K7/8/8/8/8/3P4/2k5 w - -", "d2", "d3", adverse, FAUX},
        CasAttaque{"fou_sans_passer_le_bord", "7b/8/K7/8/8/8/3P4/2k5 w - -", "d2", "d3", adverse, FAUX},
        CasAttaque{"pion_du_trait_en_diagonale", "8/8/8/3k4/4P3/8/8/4K3 w - -", "e1", "f1", donne, VRAI},
        CasAttaque{"pion_du_trait_devant_lui", "8/8/8/4k3/4P3/8/8/4K3 w - -", "e1", "f1", donne, FAUX},
        CasAttaque{"pion_du_trait_derriere_lui", "8/8/8/8/4P3/3k4/8/4K3 w - -", "e1", "f1", donne, FAUX},
        CasAttaque{"pion_du_trait_colonne_a", "8/8/8/1k6/P7/8/8/4K3 w - -", "e1", "f1", donne, VRAI},
        CasAttaque{"pion_du_trait_colonne_h", "8/8/8/6k1/7P/8/8/4K3 w - -", "e1", "f1", donne, VRAI},
        CasAttaque{"cavalier_du_trait", "4k3/8/5N2/8/8/8/8/4K3 w - -", "e1", "f1", donne, VRAI},
        // The opponent's knights and pawns attack the mover's king too.
        CasAttaque{"cavalier_adverse", "4k3/8/8/8/8/3n4/7P/4K3 w - -", "h2", "h3", adverse, VRAI},
        CasAttaque{"pion_adverse_vers_le_rang_un", "4k3/8/8/8/8/8/3p3P/4K3 w - -", "h2", "h3", adverse, VRAI},
        CasAttaque{"pion_adverse_devant_le_roi", "4k3/8/8/8/8/8/4p2P/4K3 w - -", "h2", "h3", adverse, FAUX},
        CasAttaque{"pion_blanc_contre_roi_noir", "8/8/8/8/8/8/1k1P4/4K3 b - -", "b2", "c2", adverse, FAUX},
        CasAttaque{"pion_blanc_contre_roi_noir_pris", "8/8/8/8/8/8/2kP4/4K3 b - -", "c2", "c3", adverse, VRAI},
        CasAttaque{"le_roi_n_attaque_pas", "8/8/8/8/8/8/3k3P/4K3 w - -", "h2", "h3", adverse, FAUX}),
    nom_du_cas);

INSTANTIATE_TEST_SUITE_P(
    TestRoi, Attaque,
    testing::Values(
        CasAttaque{"contre_le_roi_adverse", "8/8/8/8/8/3k4/8/4K3 w - -", "e1", "e2", Question::roi, VRAI},
        CasAttaque{"roi_adverse_a_deux_cases", "8/8/8/8/4k3/8/8/4K3 w - -", "e1", "e2", Question::roi, FAUX},
        CasAttaque{"pion_adverse_devant_a_gauche", "8/8/7k/8/8/3p4/8/4K3 w - -", "e1", "e2", Question::roi, VRAI},
        CasAttaque{"pion_adverse_devant_a_droite", "8/8/7k/8/8/5p2/8/4K3 w - -", "e1", "e2", Question::roi, VRAI},
        CasAttaque{"pion_adverse_derriere", "8/8/7k/8/8/8/8/3pK3 w - -", "e1", "e2", Question::roi, FAUX},
        CasAttaque{"pion_adverse_droit_devant", "8/8/7k/8/8/4p3/8/4K3 w - -", "e1", "e2", Question::roi, FAUX},
        CasAttaque{"cavalier_adverse", "8/8/7k/8/8/2n5/8/4K3 w - -", "e1", "e2", Question::roi, VRAI},
        CasAttaque{"tour_a_six_cases", "8/8/7k/8/8/8/1K4r1/8 w - -", "b2", "a2", Question::roi, VRAI},
        // Seven squares are test_echec's: the generator asks both.
        CasAttaque{"tour_a_sept_cases", "8/8/7k/8/8/8/1K5r/8 w - -", "b2", "a2", Question::roi, FAUX},
        CasAttaque{"tour_a_sept_cases_vue_par_test_echec", "8/8/7k/8/8/8/1K5r/8 w - -", "b2", "a2", adverse, VRAI},
        CasAttaque{"le_roi_s_eloigne_sur_la_ligne", "8/8/7k/8/8/8/8/r3K3 w - -", "e1", "f1", Question::roi, VRAI},
        CasAttaque{"prise_d_une_piece_gardee", "8/8/7k/8/8/5n2/3p4/4K3 w - -", "e1", "d2", Question::roi, VRAI},
        CasAttaque{"prise_d_une_piece_libre", "8/8/7k/8/8/8/3p4/4K3 w - -", "e1", "d2", Question::roi, FAUX}),
    nom_du_cas);

}  // namespace
}  // namespace pionvert

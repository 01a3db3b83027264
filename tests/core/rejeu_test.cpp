// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/rejeu.h"

#include <gtest/gtest.h>

#include "exemples.h"
#include "history/conformite.h"
#include "partie_jouee.h"

namespace pionvert {
namespace {

using essai::chargee;
using essai::fichier_joue;
using essai::ligne_remplacee;
using essai::partie_jouee;

// Castling both ways, en passant both ways, an under-promotion taking a rook.
const std::vector<std::string> partie_riche{"e4",  "d5",     "e5",  "f5",   "exf6",  "Nc6", "fxg7",
                                            "Bf5", "gxh8=N", "Qd7", "Nf3",  "O-O-O", "Bc4", "e5",
                                            "O-O", "e4",     "d4",  "exd3", "Qxd3",  "Bxd3"};

const Historique& historique_de(const std::variant<Historique, RefusRejeu>& rejeu) {
  EXPECT_TRUE(std::holds_alternative<Historique>(rejeu)) << std::get<RefusRejeu>(rejeu).message;
  return std::get<Historique>(rejeu);
}

TEST(Rejeu, MatDuBergerDemiCoupParDemiCoup) {
  const Partie partie = chargee(exemples::octets(exemples::donnees("mat_du_berger.sch")));
  const auto rejeu = rejouer(partie);
  const Historique& historique = historique_de(rejeu);
  ASSERT_EQ(historique.demi_coups.size(), 7u);
  std::string san, francais, horloges;
  for (const DemiCoupJoue& demi : historique.demi_coups) {
    san += demi.san + " ";
    francais += demi.san_francais + " ";
    horloges += std::to_string(demi.apres.horloge);
  }
  EXPECT_EQ(san, "e4 e5 Bc4 Nc6 Qh5 Nf6 Qxf7# ");
  EXPECT_EQ(francais, "e4 e5 Fc4 Cc6 Dh5 Cf6 Dxf7# ");
  EXPECT_EQ(horloges, "0012340");
  const DemiCoupJoue& mat = historique.demi_coups.back();
  EXPECT_EQ(mat.camp, BLANC);
  EXPECT_EQ(mat.coup, (Coup{31, 13, 0}));  // h5 -> f7, white's view
  EXPECT_TRUE(mat.prise);
  EXPECT_FALSE(mat.pion);
  EXPECT_EQ(mat.texte, "Dh5xf7#");
  EXPECT_EQ(historique.demi_coups[1].camp, NOIR);
  EXPECT_EQ(historique.demi_coups[1].coup, (Coup{51, 35, 0}));  // e7 -> e5, black's view
  EXPECT_FALSE(ecart_avec_fichier(historique, partie));
}

// Every position of the history is the one a player loads from the file sent after that move.
TEST(Rejeu, ChaquePositionEstCelleDuFichierEnvoye) {
  const Partie finale = partie_jouee(partie_riche);
  const auto rejeu = rejouer(finale);
  const Historique& historique = historique_de(rejeu);
  ASSERT_EQ(historique.demi_coups.size(), partie_riche.size());
  for (std::size_t k = 0; k <= partie_riche.size(); ++k) {
    SCOPED_TRACE(k);
    const std::vector<std::string> debut(partie_riche.begin(), partie_riche.begin() + static_cast<long>(k));
    Partie attendue = chargee(fichier_joue(debut));
    EXPECT_EQ(historique.position(k).position, static_cast<const Position&>(attendue));
  }
  EXPECT_EQ(historique.demi_coups[14].coup, (Coup{60, 62, 0}));  // O-O as the king's move
  EXPECT_EQ(historique.demi_coups[11].coup, (Coup{59, 61, 0}));  // black's O-O-O in black's view
}

TEST(Rejeu, PriseEnPassantPossibleSeulementQuandLegale) {
  const auto rejeu = rejouer(partie_jouee(partie_riche));
  const Historique& historique = historique_de(rejeu);
  // After 2...f5 white's e5 pawn may take; after 1.e4 no black pawn stands beside it.
  EXPECT_TRUE(historique.position(4).prise_en_passant);
  EXPECT_FALSE(historique.position(1).prise_en_passant);
  EXPECT_TRUE(historique.position(17).prise_en_passant);
}

struct CasRefus {
  const char* nom;
  int demi_coup;      // the line changed: 14 + demi_coup
  const char* texte;  // its new text
  const char* message;
};

class RefusDuRejeu : public ::testing::TestWithParam<CasRefus> {};

TEST_P(RefusDuRejeu, NommeLaPremiereLigneFautive) {
  Partie partie = chargee(exemples::octets(exemples::donnees("mat_du_berger.sch")));
  partie.coups[static_cast<std::size_t>(GetParam().demi_coup)] = GetParam().texte;
  const auto rejeu = rejouer(partie);
  ASSERT_TRUE(std::holds_alternative<RefusRejeu>(rejeu));
  EXPECT_EQ(std::get<RefusRejeu>(rejeu).ligne, 14 + GetParam().demi_coup);
  EXPECT_EQ(std::get<RefusRejeu>(rejeu).message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Fautes, RefusDuRejeu,
    ::testing::Values(
        CasRefus{
            "illegal", 3, "Ff1-g2 ",
            "ligne 17, le coup « Ff1-g2  » n'est pas un coup légal dans la position que donnent les coups précédents"},
        CasRefus{"separateur_de_prise_sans_prise", 1, " e2xe4 ",
                 "ligne 15, le coup «  e2xe4  » devrait s'écrire «  e2-e4  »"},
        CasRefus{"prise_sans_separateur", 7, "Dh5-f7#", "ligne 21, le coup « Dh5-f7# » devrait s'écrire « Dh5xf7# »"},
        CasRefus{"suffixe_d_echec_au_lieu_du_mat", 7, "Dh5xf7+",
                 "ligne 21, le coup « Dh5xf7+ » devrait s'écrire « Dh5xf7# »"},
        CasRefus{"sans_suffixe", 2, " e7-e5", "ligne 16, le coup «  e7-e5 » devrait s'écrire «  e7-e5  »"},
        CasRefus{"mauvaise_piece", 4, "Fb8-c6 ",
                 "ligne 18, le coup « Fb8-c6  » ne nomme pas la pièce qui se trouve sur sa case de départ"},
        CasRefus{"case_vide", 4, "Cd4-c6 ",
                 "ligne 18, le coup « Cd4-c6  » part d'une case où le camp au trait n'a pas de pièce"},
        CasRefus{
            "roque_impossible", 3, "0-0 ",
            "ligne 17, le coup « 0-0  » n'est pas un coup légal dans la position que donnent les coups précédents"},
        CasRefus{
            "illisible", 1, "e4",
            "ligne 15, le coup « e4 » n'est pas écrit comme le programme écrit un coup (Cg1-f3, \" e2-e4\", 0-0…)"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Rejeu, TexteNumerote) {
  EXPECT_EQ(texte_numerote(1, " e2-e4 "), "1.e2-e4");
  EXPECT_EQ(texte_numerote(46, "Fb4xd2+"), "23…Fb4xd2+");
  EXPECT_EQ(texte_numerote(23, "Cf3"), "12.Cf3");
}

TEST(Rejeu, PlateauVuParChaqueCamp) {
  const Partie noirs = chargee(exemples::octets(exemples::donnees("exemple_e4.sch")));
  ASSERT_EQ(noirs.trait, NOIR);
  EXPECT_EQ(plateau_vu_par(noirs, NOIR), noirs.plateau);
  const auto blancs = plateau_vu_par(noirs, BLANC);
  EXPECT_EQ(blancs[36], -PION);  // e4 in white's view
  EXPECT_EQ(blancs[60], -ROI);
  EXPECT_EQ(case_vue_par(27, NOIR, BLANC), 36);
  EXPECT_EQ(case_vue_par(36, BLANC, BLANC), 36);
}

}  // namespace
}  // namespace pionvert

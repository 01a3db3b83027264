// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/conformite.h"

#include <gtest/gtest.h>

#include "partie_jouee.h"

namespace pionvert {
namespace {

using essai::chargee;
using essai::fichier_joue;
using essai::ligne;
using essai::ligne_remplacee;

// White to move, each side has taken once, kings and rooks at home.
const std::vector<std::string> espagnole{"e4", "e5", "Nf3", "Nc6", "Bb5", "a6", "Bxc6", "dxc6"};

struct CasFichier {
  const char* nom;
  int ligne;          // the line changed, 0 for none
  const char* texte;  // its new text
  const char* ecart;  // what verifier says, "" when the file is what its moves give
};

class FichierModifie : public ::testing::TestWithParam<CasFichier> {};

TEST_P(FichierModifie, DitCeQuiDiffere) {
  std::string octets = fichier_joue(espagnole);
  if (GetParam().ligne != 0) octets = ligne_remplacee(octets, GetParam().ligne, GetParam().texte);
  const HistoriqueFichier historique = historique_du_fichier(chargee(octets));
  EXPECT_EQ(historique.ecart, GetParam().ecart);
  EXPECT_EQ(historique.historique.has_value(), *GetParam().ecart == '\0');
}

// Whatever was changed in the position, the position of the moves is the untouched file's, names
// and moves kept. A changed move line makes another game, or none.
TEST_P(FichierModifie, SelonSesCoupsRendLeFichierIntact) {
  if (GetParam().ligne >= 15) return;
  std::string octets = fichier_joue(espagnole);
  if (GetParam().ligne != 0) octets = ligne_remplacee(octets, GetParam().ligne, GetParam().texte);
  const std::optional<Partie> selon_les_coups = partie_selon_ses_coups(chargee(octets));
  ASSERT_TRUE(selon_les_coups);
  EXPECT_EQ(octets_fichier(selon_les_coups->lignes), fichier_joue(espagnole));
  EXPECT_TRUE(*selon_les_coups == chargee(fichier_joue(espagnole)));
  EXPECT_EQ(historique_du_fichier(*selon_les_coups).ecart, "");
}

TEST(Conformite, SelonSesCoupsSansRejeuPossible) {
  const std::string octets = ligne_remplacee(fichier_joue(espagnole), 15, " e2-e5 ");
  EXPECT_FALSE(partie_selon_ses_coups(chargee(octets)));
}

INSTANTIATE_TEST_SUITE_P(
    Fichiers, FichierModifie,
    ::testing::Values(
        CasFichier{"intact", 0, "", ""},
        CasFichier{
            "piece_ajoutee", 11, "00000002-6000000",
            "Le fichier ne correspond pas à ses coups : en d4 : une case vide d'après les coups, une dame noire dans "
            "le fichier."},
        CasFichier{"prises_changees", 5, "0104",
                   "Le fichier ne correspond pas à ses coups : les pièces prises par les Blancs (ligne 5) : « 0105 » "
                   "d'après les coups, « 0104 » dans le fichier."},
        CasFichier{
            "coup_change", 22, " b7xc6 ",
            "Le fichier ne correspond pas à ses coups : en b7 : une case vide d'après les coups, un pion noir dans "
            "le fichier ; en d7 : un pion noir d'après les coups, une case vide dans le fichier."},
        CasFichier{
            "coup_illegal", 19, "Ff1-a5 ",
            "Le fichier ne correspond pas à ses coups : ligne 19, le coup « Ff1-a5  » n'est pas un coup légal dans "
            "la position que donnent les coups précédents."},
        CasFichier{"droit_de_roque_avec_roi_et_tour_chez_eux", 3, "-100990000009999",
                   "Le fichier ne correspond pas à ses coups : le droit de petit roque des Blancs (ligne 3) : permis "
                   "d'après les coups, perdu dans le fichier."},
        CasFichier{
            "cases_de_prise_en_passant", 3, "-100000000003436",
            "Le fichier ne correspond pas à ses coups : les cases de prise en passant (ligne 3) : « 9999 » d'après "
            "les coups, « 3436 » dans le fichier."}),
    [](const auto& info) { return std::string(info.param.nom); });

// A right the file keeps for a rook that has left its corner cannot be used: it is no difference.
TEST(Conformite, DroitSansTourDansSonCoinNeComptePas) {
  const std::string octets = fichier_joue({"Nf3", "Nf6", "Rg1", "Ng8"});
  ASSERT_EQ(ligne(octets, 3), "-100990000009999");
  const std::string modifie = ligne_remplacee(octets, 3, "-100000000009999");
  const HistoriqueFichier historique = historique_du_fichier(chargee(modifie));
  EXPECT_EQ(historique.ecart, "");
  EXPECT_TRUE(historique.historique);
}

// Likewise the rights the file keeps for a king that has left its square.
TEST(Conformite, DroitSansRoiSurSaCaseNeComptePas) {
  const std::string octets = fichier_joue({"e4", "e5", "Ke2", "Ke7"});
  ASSERT_EQ(ligne(octets, 3), "-100999999999999");
  const std::string modifie = ligne_remplacee(octets, 3, "-100000000009999");
  const HistoriqueFichier historique = historique_du_fichier(chargee(modifie));
  EXPECT_EQ(historique.ecart, "");
  EXPECT_TRUE(historique.historique);
}

TEST(Conformite, NommeAuPlusQuatreCases) {
  // Black's pawns back on rank 7, rank 6 emptied, the knight gone from f3.
  std::string octets = ligne_remplacee(fichier_joue(espagnole), 8, "0606060606060606");
  octets = ligne_remplacee(octets, 9, "0000000000000000");
  octets = ligne_remplacee(octets, 12, "0000000000000000");
  const HistoriqueFichier historique = historique_du_fichier(chargee(octets));
  EXPECT_EQ(historique.ecart,
            "Le fichier ne correspond pas à ses coups : en a7 : une case vide d'après les coups, un pion noir dans le "
            "fichier ; en d7 : une case vide d'après les coups, un pion noir dans le fichier ; en e7 : une case vide "
            "d'après les coups, un pion noir dans le fichier ; en a6 : un pion noir d'après les coups, une case vide "
            "dans le fichier ; et 2 autres cases de l'échiquier.");
}

}  // namespace
}  // namespace pionvert

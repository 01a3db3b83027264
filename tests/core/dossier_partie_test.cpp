// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/dossier_partie.h"

#include <gtest/gtest.h>

#include "dossier_temporaire.h"
#include "exemples.h"
#include "gamefile/dossier.h"
#include "gamefile/ecriture.h"
#include "gamefile/lecture.h"
#include "partie_jouee.h"

namespace pionvert {
namespace {

namespace fs = std::filesystem;
using namespace exemples;
using essai::alice_bob_recue;

struct CasDossier {
  const char* nom;
  std::vector<std::pair<std::string, std::string>> fichiers;  // subfolder ("" for the game folder), moves
  std::string coups;                                          // the game saved
  bool depuis_le_modele;                                      // a new game, loaded from the template
  std::string attendu;  // the folder chosen, relative to the game folder; "{jour}" for today
};

void PrintTo(const CasDossier& cas, std::ostream* os) { *os << cas.nom; }

class DossierDeLaPartie : public AvecDossier, public testing::WithParamInterface<CasDossier> {};

TEST_P(DossierDeLaPartie, Choisi) {
  const fs::path jeu = racine() / "jeu";
  for (auto [sous, coups] : GetParam().fichiers) {
    if (const auto ou = sous.find("{jour}"); ou != std::string::npos) sous.replace(ou, 6, date_du_jour());
    Partie partie = alice_bob_recue(coups);
    ASSERT_TRUE(enregistrer(partie, sous.empty() ? jeu : jeu / sous).ok);
  }
  Partie partie = alice_bob_recue(GetParam().coups);
  if (GetParam().depuis_le_modele) partie.nomfic = exemples::modele().string();
  std::string attendu = GetParam().attendu;
  if (const auto ou = attendu.find("{jour}"); ou != std::string::npos) attendu.replace(ou, 6, date_du_jour());
  const std::vector<fs::path> avant = entrees(jeu);
  EXPECT_EQ(dossier_pour_enregistrer(partie, jeu), attendu.empty() ? jeu : jeu / attendu);
  EXPECT_EQ(entrees(jeu), avant);  // only read: a new folder is made by the writer
}

const std::string AUTRE = "d2d4 d7d5 c2c4";

INSTANTIATE_TEST_SUITE_P(
    Dossiers, DossierDeLaPartie,
    testing::Values(
        CasDossier{"dossier_vide", {}, "e2e4", false, ""},
        CasDossier{"fichiers_de_cette_partie", {{"", "e2e4"}}, "e2e4 e7e5", false, ""},
        // The replace question judges another last move of the same game.
        CasDossier{"autre_dernier_coup", {{"", "e2e4 e7e5"}}, "e2e4 c7c5", false, ""},
        CasDossier{"autre_partie_plus_longue", {{"", AUTRE}}, "e2e4 e7e5", false, "Alice-Bob {jour}"},
        CasDossier{"autre_partie_meme_compte", {{"", "d2d4 d7d5"}}, "e2e4 e7e5", false, "Alice-Bob {jour}"},
        CasDossier{"nom_du_jour_pris_par_une_autre_partie",
                   {{"", AUTRE}, {"Alice-Bob {jour}", "c2c4"}},
                   "e2e4 e7e5",
                   false,
                   "Alice-Bob {jour} (2)"},
        CasDossier{"nouvelle_partie_d_une_paire_deja_commencee", {{"", AUTRE}}, "", true, "Alice-Bob {jour}"},
        CasDossier{"nouvelle_partie_sans_partie_commencee", {{"", ""}}, "", true, ""},
        // Its first move from the template: still a new game, though the other game
        // began with the same move.
        CasDossier{"premier_coup_d_une_nouvelle_partie", {{"", "e2e4 e7e5"}}, "e2e4", true, "Alice-Bob {jour}"}),
    [](const auto& info) { return std::string(info.param.nom); });

// At later turns the game's own folder is found again by its moves, whatever its date.
class DossierPropre : public AvecDossier {};

TEST_F(DossierPropre, RetrouveASesCoups) {
  const fs::path jeu = racine() / "jeu";
  for (const auto& [dossier, coups] :
       {std::pair{jeu, AUTRE}, {jeu / "Alice-Bob 2026-01-01", std::string("e2e4 e7e5")}}) {
    Partie partie = alice_bob_recue(coups);
    ASSERT_TRUE(enregistrer(partie, dossier).ok);
  }
  EXPECT_EQ(dossier_pour_enregistrer(alice_bob_recue("e2e4 e7e5 g1f3 b8c6"), jeu), jeu / "Alice-Bob 2026-01-01");
}

// An imported game is answered in the game folder, as a received one; a second game of the same
// names imported next to it gets a folder of its own there.
TEST_F(DossierPropre, ImporteesAToutesLesEtapes) {
  const fs::path jeu = racine() / "jeu";
  const fs::path importees = dossier_des_importees(jeu);
  Partie importee = alice_bob_recue("e2e4 e7e5");
  ASSERT_TRUE(enregistrer(importee, importees).ok);
  Partie reponse = alice_bob_recue("e2e4 e7e5 g1f3");
  reponse.nomfic = importee.nomfic;
  EXPECT_EQ(dossier_pour_enregistrer(reponse, jeu), jeu);
  EXPECT_EQ(dossier_pour_enregistrer(alice_bob_recue(AUTRE), importees), importees / ("Alice-Bob " + date_du_jour()));
}

}  // namespace
}  // namespace pionvert

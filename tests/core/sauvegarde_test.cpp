// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/sauvegarde.h"

#include <gtest/gtest.h>

#include <fstream>

#include "dossier_temporaire.h"
#include "exemples.h"
#include "gamefile/lecture.h"
#include "partie_jouee.h"
#include "rules/commit.h"
#include "rules/lecture_coup.h"

namespace pionvert {
namespace {

namespace fs = std::filesystem;
using namespace exemples;
using essai::alice_bob_recue;

// The move committed on the board and not sent.
void valider(Partie& partie, const std::string& texte) {
  std::string erreur;
  const auto coup = lire_coup(partie, texte, erreur);
  ASSERT_TRUE(coup) << texte << " : " << erreur;
  ASSERT_FALSE(valider_coup(partie, *coup).refus);
}

struct CasPlan {
  const char* nom;
  std::vector<std::string> deja;  // the moves of files already in the game folder
  std::string coups;              // the game as loaded
  std::string valide;             // the committed move to send; "" for a save as loaded
  bool depuis_le_modele;
  std::string dossier;  // relative to the game folder, "" for itself; "Alice-Bob " + today when dated
  std::string fichier;
  Entier trait;  // the side to move of the record written
  Remplacement genre;
  std::string coup_la;  // the last move of the file replaced, for autre_coup
};

void PrintTo(const CasPlan& cas, std::ostream* os) { *os << cas.nom; }

class Sauvegarder : public AvecDossier {};
class Planifier : public AvecDossier, public testing::WithParamInterface<CasPlan> {};

TEST_P(Planifier, CeQuiSeraitEcrit) {
  const CasPlan& cas = GetParam();
  const fs::path jeu = racine() / "jeu";
  for (const std::string& coups : cas.deja) {
    Partie deja = alice_bob_recue(coups);
    ASSERT_TRUE(enregistrer(deja, jeu).ok);
  }
  Partie partie = alice_bob_recue(cas.coups, cas.depuis_le_modele);
  if (!cas.valide.empty()) valider(partie, cas.valide);
  const Sauvegarde genre = cas.valide.empty() ? Sauvegarde::telle_quelle : Sauvegarde::coup_joue;
  const std::vector<fs::path> avant = entrees(jeu);

  const PlanSauvegarde plan = planifier_sauvegarde(partie, genre, jeu);
  EXPECT_EQ(plan.dossier, cas.dossier.empty() ? jeu : jeu / (cas.dossier + date_du_jour()));
  EXPECT_EQ(plan.chemin(), plan.dossier / cas.fichier);
  EXPECT_EQ(plan.partie.trait, cas.trait);
  EXPECT_EQ(plan.partie.nbcoups, partie.nbcoups + (genre == Sauvegarde::coup_joue ? 1 : 0));
  EXPECT_EQ(plan.constat.genre, cas.genre);
  EXPECT_EQ(plan.constat.coup, cas.coup_la);
  EXPECT_EQ(entrees(jeu), avant);  // only read
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Planifier,
    testing::Values(
        CasPlan{"nouvelle_partie_avec_les_blancs",
                {},
                "",
                "e2e4",
                true,
                "",
                "Alice-Bob_1.sch",
                NOIR,
                Remplacement::aucun,
                ""},
        // Sent at once, as loaded: nothing counted, white still to move.
        CasPlan{
            "nouvelle_partie_avec_les_noirs", {}, "", "", true, "", "Alice-Bob_0.sch", BLANC, Remplacement::aucun, ""},
        CasPlan{"nouvelle_partie_apres_une_autre",
                {"e2e4 e7e5"},
                "",
                "",
                true,
                "Alice-Bob ",
                "Alice-Bob_0.sch",
                BLANC,
                Remplacement::aucun,
                ""},
        CasPlan{"coup_a_envoyer", {}, "e2e4 e7e5", "g1f3", false, "", "Alice-Bob_3.sch", NOIR, Remplacement::aucun, ""},
        // Its own folder, so that nothing of the other game is replaced.
        CasPlan{"autre_partie_dans_le_dossier",
                {"d2d4 d7d5 c2c4"},
                "e2e4 e7e5",
                "g1f3",
                false,
                "Alice-Bob ",
                "Alice-Bob_3.sch",
                NOIR,
                Remplacement::aucun,
                ""},
        CasPlan{"autre_coup_de_cette_partie",
                {"e2e4 e7e5 b1c3"},
                "e2e4 e7e5",
                "g1f3",
                false,
                "",
                "Alice-Bob_3.sch",
                NOIR,
                Remplacement::autre_coup,
                "Cb1-c3"},
        CasPlan{"meme_coup_deja_envoye",
                {"e2e4 e7e5 g1f3"},
                "e2e4 e7e5",
                "g1f3",
                false,
                "",
                "Alice-Bob_3.sch",
                NOIR,
                Remplacement::identique,
                ""}),
    [](const auto& info) { return std::string(info.param.nom); });

// The file the plan writes is the one envoyer writes for the same move.
TEST_F(Sauvegarder, EcritLePlan) {
  Partie partie = alice_bob_recue("e2e4 e7e5");
  valider(partie, "g1f3");
  PlanSauvegarde plan = planifier_sauvegarde(partie, Sauvegarde::coup_joue, racine() / "jeu");
  const ResultatEnvoi envoi = sauvegarder(plan);
  ASSERT_TRUE(envoi.ok) << envoi.message;
  EXPECT_EQ(envoi.chemin, plan.chemin());
  EXPECT_EQ(plan.partie.nomfic, plan.chemin().string());

  Partie temoin = partie;
  ASSERT_TRUE(envoyer(temoin, racine() / "temoin").ok);
  EXPECT_EQ(exemples::octets(envoi.chemin), exemples::octets(racine() / "temoin" / "Alice-Bob_3.sch"));

  // Planned again, the same bytes: written again without a question.
  EXPECT_EQ(planifier_sauvegarde(partie, Sauvegarde::coup_joue, racine() / "jeu").constat.genre,
            Remplacement::identique);
}

// A save that fails leaves the plan's record as it was: the window tries again with the same move.
TEST_F(Sauvegarder, RefuseeSansRienChanger) {
  std::ofstream(racine() / "jeu", std::ios::binary) << "un fichier, pas un dossier";
  Partie partie = alice_bob_recue("e2e4 e7e5");
  valider(partie, "g1f3");
  PlanSauvegarde plan = planifier_sauvegarde(partie, Sauvegarde::coup_joue, racine() / "jeu");
  const Partie avant = plan.partie;
  EXPECT_FALSE(sauvegarder(plan).ok);
  EXPECT_EQ(plan.partie.nomfic, avant.nomfic);
  EXPECT_EQ(plan.partie.lignes, avant.lignes);
}

}  // namespace
}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's process against scripted fake engines: each transcript ends in the expected state,
// within its deadlines, and no child process is left behind.

#include "moteur_factice.h"

#include <gtest/gtest.h>

#include "dossier_temporaire.h"
#include "engine/moteur.h"
#include "history/position_initiale.h"

namespace pionvert {
namespace {

using namespace std::chrono_literals;

// Short deadlines: a fake engine that falls silent is given up quickly.
const DelaisMoteur delais{300ms, 300ms, 300ms};

struct Transcript {
  const char* nom;
  std::string sur_uci;  // shell lines run on "uci"
  std::string sur_go;   // shell lines run on "go …"
  std::string attendu;  // the first SAN move of the best line, or part of the refusal
  bool reussit;
};

const std::string UCI_BON = "echo 'id name Factice'; echo uciok";
const std::string LIGNES_BONNES = "echo 'info depth 4 score cp 20 pv e2e4 e7e5'; echo 'bestmove e2e4'";

class MoteurFactice : public exemples::AvecDossier, public testing::WithParamInterface<Transcript> {};

TEST_P(MoteurFactice, FinAttendueSansEnfant) {
  const Transcript& cas = GetParam();
  const std::string moteur = essai::ecrire_moteur_factice(racine() / "moteur.sh", {cas.sur_uci, cas.sur_go, {}});
  const DemandeAnalyse demande{Profondeur{4}, 1};
  std::string refus;
  {
    auto pret = demarrer_moteur(moteur, demande, delais);
    if (auto* erreur = std::get_if<std::string>(&pret)) {
      refus = *erreur;
    } else {
      const auto resultat = analyser_position(std::get<MoteurPret>(pret), position_initiale(), demande, delais);
      if (const auto* erreur = std::get_if<std::string>(&resultat)) {
        refus = *erreur;
      } else {
        const auto& lignes = std::get<std::vector<LigneAnalyse>>(resultat);
        ASSERT_EQ(lignes.size(), 1u);
        EXPECT_EQ(lignes[0].san_anglais.at(0), cas.attendu);
      }
    }
  }
  if (cas.reussit) {
    EXPECT_EQ(refus, "");
  } else {
    EXPECT_NE(refus.find(cas.attendu), std::string::npos) << refus;
  }
  EXPECT_TRUE(essai::aucun_enfant());
}

INSTANTIATE_TEST_SUITE_P(
    Transcripts, MoteurFactice,
    testing::Values(
        Transcript{"bon", UCI_BON, LIGNES_BONNES, "e4", true},
        Transcript{"lent", "sleep 0.1; " + UCI_BON, "sleep 0.1; " + LIGNES_BONNES, "e4", true},
        // The last line of the rank is kept, and a later one at the same rank replaces it.
        Transcript{
            "approfondit", UCI_BON,
            "echo 'info depth 3 score cp 5 pv e2e4'; echo 'info depth 4 score cp 9 pv d2d4'; echo 'bestmove d2d4'",
            "d4", true},
        Transcript{"charabia_puis_lignes", UCI_BON,
                   "echo 'blabla'; echo 'info depth x'; head -c 70000 /dev/zero | tr '\\0' a; echo; " + LIGNES_BONNES,
                   "e4", true},
        // A search by depth that runs past its deadline is stopped and gives what it found.
        Transcript{"arrete_a_l_echeance", UCI_BON,
                   "echo 'info depth 4 score cp 20 pv g1f3'; read -r stop; echo 'bestmove g1f3'", "Nf3", true},
        Transcript{"muet_apres_go", UCI_BON, "exec sleep 30", "pas répondu à temps (bestmove)", false},
        Transcript{"meurt_apres_go", UCI_BON, "exit 3", "s'est arrêté (bestmove)", false},
        Transcript{"pv_illegale", UCI_BON, "echo 'info depth 4 score cp 20 pv e2e5'; echo 'bestmove e2e5'",
                   "aucune ligne utilisable", false},
        Transcript{"score_hors_bornes", UCI_BON, "echo 'info depth 4 score cp 999999 pv e2e4'; echo 'bestmove e2e4'",
                   "aucune ligne utilisable", false},
        Transcript{"jamais_uciok", "echo 'id name Muet'", LIGNES_BONNES, "pas répondu à temps (uciok)", false},
        Transcript{"sourd_a_uci", "exec sleep 30", LIGNES_BONNES, "pas répondu à temps (uciok)", false},
        Transcript{"sort_aussitot", "exit 0", LIGNES_BONNES, "s'est arrêté (uciok)", false}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(ProcessusMoteur, IntrouvableOuNonExecutable) {
  auto absent = ProcessusMoteur::lancer("/nulle/part/moteur");
  ASSERT_TRUE(std::holds_alternative<std::string>(absent));
  EXPECT_NE(std::get<std::string>(absent).find("n'a pas pu être lancé"), std::string::npos);
  EXPECT_TRUE(std::holds_alternative<std::string>(ProcessusMoteur::lancer("/dev/null")));
  EXPECT_TRUE(essai::aucun_enfant());
}

TEST(TrouverMoteur, CheminExpliciteRefuse) {
  std::string erreur;
  EXPECT_FALSE(trouver_moteur(std::string("/dev/null"), erreur));
  EXPECT_NE(erreur.find("n'est pas un fichier exécutable"), std::string::npos);
  EXPECT_FALSE(trouver_moteur(std::string("/bin"), erreur));
  EXPECT_EQ(trouver_moteur(std::string("/bin/sh"), erreur), "/bin/sh");
}

}  // namespace
}  // namespace pionvert

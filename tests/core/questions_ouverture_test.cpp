// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/questions_ouverture.h"

#include <gtest/gtest.h>

#include "dossier_temporaire.h"
#include "exemples.h"
#include "gamefile/ecriture.h"
#include "gamefile/lecture.h"
#include "partie_jouee.h"

namespace pionvert {
namespace {

namespace fs = std::filesystem;
using exemples::AvecDossier;

// A file of the scene: in "jeu", the game folder, or in "recus", where received files are.
struct Fichier {
  const char* dossier;
  const char* coups;   // Alice-Bob's moves in UCI, as the last mover's file holds them
  bool abime = false;  // its board not what its moves give (white's h2 pawn gone)
};

fs::path ecrire(const fs::path& racine, const Fichier& fichier) {
  Partie partie = essai::alice_bob_apres(fichier.coups);
  if (fichier.abime) partie.plateau[static_cast<std::size_t>(position(7, partie.trait == BLANC ? 6 : 1))] = 0;
  const ResultatEnvoi envoi = enregistrer(partie, racine / fichier.dossier);
  EXPECT_TRUE(envoi.ok) << envoi.message;
  return envoi.chemin;
}

struct CasQuestions {
  const char* nom;
  std::vector<Fichier> autres;  // the files besides the one opened
  Fichier ouvert;
  const char* plus_recent;   // relative to the scene, "" when not asked
  const char* deja_repondu;  // of the file asked for
  bool conforme;             // the file asked for is what its moves give
};

void PrintTo(const CasQuestions& cas, std::ostream* os) { *os << cas.nom; }

class Questions : public AvecDossier, public testing::WithParamInterface<CasQuestions> {};

TEST_P(Questions, DansLOrdre) {
  const CasQuestions& cas = GetParam();
  for (const Fichier& autre : cas.autres) ecrire(racine(), autre);
  const fs::path chemin = ecrire(racine(), cas.ouvert);
  Partie partie;
  ASSERT_EQ(lecture_fic_entree(chemin, partie), std::nullopt);
  const auto relatif = [&](const std::optional<fs::path>& p) {
    return p ? p->lexically_relative(racine()).string() : "";
  };

  const QuestionsOuverture questions = questions_ouverture(partie, chemin, racine() / "jeu", {racine() / "recus"});
  EXPECT_EQ(questions.demande.chemin, chemin);
  EXPECT_EQ(questions.demande.partie.coups, partie.coups);
  EXPECT_EQ(relatif(questions.demande.deja_repondu), cas.deja_repondu);
  EXPECT_EQ(questions.demande.historique.historique.has_value(), cas.conforme);
  if (!cas.conforme) {
    EXPECT_TRUE(questions.demande.historique.ecart.starts_with("Le fichier ne correspond pas à ses coups"))
        << questions.demande.historique.ecart;
  }
  EXPECT_EQ(relatif(questions.plus_recent ? std::optional(questions.plus_recent->chemin) : std::nullopt),
            cas.plus_recent);
  if (!questions.plus_recent) return;
  // The newer file is read already; the newest of its game, it has no answer after it.
  ASSERT_TRUE(questions.plus_recent->fichier) << questions.plus_recent->refus;
  const FichierOuvert& plus_recent = *questions.plus_recent->fichier;
  EXPECT_EQ(plus_recent.chemin, questions.plus_recent->chemin);
  EXPECT_EQ(plus_recent.partie.nomfic, questions.plus_recent->chemin.string());
  EXPECT_TRUE(plus_recent.historique.historique);
  EXPECT_FALSE(plus_recent.deja_repondu);
}

INSTANTIATE_TEST_SUITE_P(
    Ouverture, Questions,
    testing::Values(
        CasQuestions{"aucune", {}, {"recus", "e2e4 e7e5"}, "", "", true},
        CasQuestions{"plus_recent",
                     {{"recus", "e2e4 e7e5 g1f3 b8c6"}},
                     {"recus", "e2e4 e7e5"},
                     "recus/Alice-Bob_4.sch",
                     "",
                     true},
        // The newer file is the player's own answer: only the second question names it.
        CasQuestions{
            "deja_repondu", {{"jeu", "e2e4 e7e5 g1f3"}}, {"recus", "e2e4 e7e5"}, "", "jeu/Alice-Bob_3.sch", true},
        // Answered, and the opponent has answered since: the newer file first, then the answer.
        CasQuestions{"plus_recent_et_deja_repondu",
                     {{"jeu", "e2e4 e7e5 g1f3"}, {"recus", "e2e4 e7e5 g1f3 b8c6"}},
                     {"recus", "e2e4 e7e5"},
                     "recus/Alice-Bob_4.sch",
                     "jeu/Alice-Bob_3.sch",
                     true},
        CasQuestions{"non_conforme", {}, {"recus", "e2e4 e7e5", true}, "", "", false}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
// The endless analysis a window drives, against scripted fake engines: it follows the position
// asked last and drops what a stopped search still says, keeps only the ranks asked for, and ends
// every failure with a French message and no child process left.

#include "engine/analyse_continue.h"

#include <gtest/gtest.h>
#include <poll.h>

#include "dossier_temporaire.h"
#include "history/position_initiale.h"
#include "moteur_factice.h"
#include "position_fen.h"

namespace pionvert {
namespace {

using namespace std::chrono_literals;

const DelaisMoteur delais{300ms, 300ms, 300ms};

// Reads as a window would, on the engine's output or every 20 ms, until voulu holds or the engine
// fails; gives up after 5 s.
template <typename Voulu>
AnalyseContinue::Nouvelles attendre(AnalyseContinue& analyse, Voulu voulu) {
  const auto fin = Horloge::now() + 5s;
  while (Horloge::now() < fin) {
    pollfd attente{analyse.descripteur_sortie(), POLLIN, 0};
    ::poll(&attente, 1, 20);
    auto nouvelles = analyse.lire();
    if (nouvelles.erreur || voulu()) return nouvelles;
  }
  ADD_FAILURE() << "rien d'attendu en 5 s";
  return {};
}

class AnalyseFactice : public exemples::AvecDossier {
 protected:
  AnalyseContinue lancer(const essai::ScriptMoteur& script, int lignes = 1) {
    auto lance = AnalyseContinue::lancer(essai::ecrire_moteur_factice(racine() / "moteur.sh", script),
                                         DemandeAnalyse{SansFin{}, lignes}, delais);
    if (auto* erreur = std::get_if<std::string>(&lance)) ADD_FAILURE() << *erreur;
    return std::move(std::get<AnalyseContinue>(lance));
  }
};

TEST_F(AnalyseFactice, SuitLaDernierePositionSansLesLignesDeLaRechercheArretee) {
  // The first search finds 1…Cf6; stopped, it still says 1…Cf6 at depth 99 before its bestmove.
  // The second gives only a second rank: the stale first rank must not show.
  essai::ScriptMoteur script;
  script.sur_go =
      "if [ $n = 1 ]; then echo 'info depth 5 score cp 10 pv g8f6'; "
      "else echo 'info depth 2 multipv 2 score cp -5 pv b8c6'; fi";
  script.sur_stop = "echo 'info depth 99 score cp 99 pv g8f6'; echo 'bestmove g8f6'";
  {
    AnalyseContinue analyse = lancer(script, 2);
    const Partie apres_e4 = essai::jouable("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1");
    analyse.analyser(apres_e4);  // before the handshake ends: searched once it has
    attendre(analyse, [&] { return !analyse.lignes().empty(); });
    EXPECT_EQ(analyse.nom(), "Factice");
    ASSERT_EQ(analyse.lignes().size(), 1u);
    EXPECT_EQ(analyse.lignes()[0].san_francais, (std::vector<std::string>{"Cf6"}));
    EXPECT_EQ(texte_score(analyse.lignes()[0].score, ','), "-0,10");

    analyse.analyser(essai::jouable("rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR b KQkq - 0 1"));
    EXPECT_TRUE(analyse.lignes().empty());
    const auto nouvelles = attendre(analyse, [&] { return !analyse.lignes().empty(); });
    EXPECT_FALSE(nouvelles.erreur);
    ASSERT_EQ(analyse.lignes().size(), 1u);
    EXPECT_EQ(analyse.lignes()[0].rang, 2);
    EXPECT_EQ(analyse.lignes()[0].san_francais, (std::vector<std::string>{"Cc6"}));
    analyse.arreter();
  }
  EXPECT_TRUE(essai::aucun_enfant());
}

TEST_F(AnalyseFactice, RangsDemandesSeulsEtBorneSansEffacerUnScoreExact) {
  essai::ScriptMoteur script;
  script.sur_go =
      "echo 'info depth 3 multipv 1 score cp 20 pv e2e4'; "
      "echo 'info depth 4 multipv 1 score cp 40 lowerbound pv d2d4'; "
      "echo 'info depth 3 multipv 3 score cp 1 pv a2a3'; "
      "echo 'info depth 3 multipv 2 score cp 10 pv d2d4'";
  {
    AnalyseContinue analyse = lancer(script, 2);
    analyse.analyser(position_initiale());
    attendre(analyse, [&] { return analyse.lignes().size() == 2; });
    const auto lignes = analyse.lignes();
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_EQ(lignes[0].san_anglais.at(0), "e4");
    EXPECT_EQ(lignes[0].profondeur, 3);
    EXPECT_EQ(lignes[1].san_anglais.at(0), "d4");
  }
  EXPECT_TRUE(essai::aucun_enfant());
}

TEST_F(AnalyseFactice, PositionSansCoupPasCherchee) {
  AnalyseContinue analyse = lancer({});
  analyse.analyser(essai::jouable("7k/6Q1/6K1/8/8/8/8/8 b - - 0 1"));
  EXPECT_TRUE(analyse.sans_coup());
  analyse.analyser(position_initiale());
  EXPECT_FALSE(analyse.sans_coup());
}

// A flood of output is read in bounded slices: one read leaves the rest in the pipe.
TEST_F(AnalyseFactice, DelugeLuParTranches) {
  essai::ScriptMoteur script;
  script.sur_go = "yes 'info depth 1 score cp 1 pv e2e4' | head -n 20000";
  AnalyseContinue analyse = lancer(script);
  analyse.analyser(position_initiale());
  attendre(analyse, [&] { return !analyse.lignes().empty(); });
  pollfd reste{analyse.descripteur_sortie(), POLLIN, 0};
  EXPECT_EQ(::poll(&reste, 1, 1000), 1);
}

struct Panne {
  const char* nom;
  essai::ScriptMoteur script;
  bool deux_positions;  // a second position is asked once the first has a line
  const char* attendu;
};

class PanneDuMoteur : public exemples::AvecDossier, public testing::WithParamInterface<Panne> {};

TEST_P(PanneDuMoteur, MessageEtAucunEnfant) {
  const Panne& cas = GetParam();
  {
    auto lance = AnalyseContinue::lancer(essai::ecrire_moteur_factice(racine() / "moteur.sh", cas.script),
                                         DemandeAnalyse{SansFin{}, 1}, delais);
    ASSERT_TRUE(std::holds_alternative<AnalyseContinue>(lance));
    AnalyseContinue& analyse = std::get<AnalyseContinue>(lance);
    analyse.analyser(position_initiale());
    auto nouvelles = attendre(analyse, [&] { return cas.deux_positions && !analyse.lignes().empty(); });
    if (cas.deux_positions) {
      analyse.analyser(essai::jouable("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1"));
      nouvelles = attendre(analyse, [] { return false; });
    }
    ASSERT_TRUE(nouvelles.erreur);
    EXPECT_NE(nouvelles.erreur->find(cas.attendu), std::string::npos) << *nouvelles.erreur;
    EXPECT_FALSE(analyse.lire().erreur);  // said once; the session is over
  }
  EXPECT_TRUE(essai::aucun_enfant());
}

const std::string LIGNE = "echo 'info depth 4 score cp 20 pv e2e4'";

INSTANTIATE_TEST_SUITE_P(
    Pannes, PanneDuMoteur,
    testing::Values(Panne{"jamais_uciok", {"echo 'id name Muet'", LIGNE, {}}, false, "pas répondu à temps (uciok)"},
                    Panne{"sourd_a_uci", {"exec sleep 30", LIGNE, {}}, false, "pas répondu à temps (uciok)"},
                    Panne{"sort_aussitot", {"exit 0", LIGNE, {}}, false, "s'est arrêté"},
                    Panne{"meurt_en_cherchant", {essai::ScriptMoteur{}.sur_uci, "exit 3", {}}, false, "s'est arrêté"},
                    // Hangs in the middle of a search: the stop of the next position is never answered.
                    Panne{"sourd_au_stop",
                          {essai::ScriptMoteur{}.sur_uci, LIGNE + "; exec sleep 30", {}},
                          true,
                          "ne répond plus (bestmove)"}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace pionvert

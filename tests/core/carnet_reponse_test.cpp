// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "carnet_essai.h"
#include "historique_joue.h"
#include "history/cle_position.h"
#include "history/nulle.h"
#include "notebook/reponse.h"
#include "notebook/suivi.h"

namespace pionvert {
namespace {

using essai::historique_de;
using essai::lu;

// Four games between Alice and Bruno: two begun 1.e4, one 1.d4, one not begun.
const char* const QUATRE_PARTIES =
    "[White \"Alice\"]\n[Black \"Bruno\"]\n[PlyCount \"2\"]\n\n1. e4 e5 2. Nf3 (2. Bc4) *\n\n"
    "[PlyCount \"2\"]\n\n1. d4 d5 *\n\n"
    "[PlyCount \"2\"]\n\n1. e4 c5 2. Nf3 *\n\n"
    "[PlyCount \"0\"]\n\n*\n";

struct CasEntree {
  const char* nom;
  std::vector<std::string> coups;
  std::optional<std::size_t> avec_la_vide, sans_la_vide;
};

class EntreeDeLaPartie : public testing::TestWithParam<CasEntree> {};

TEST_P(EntreeDeLaPartie, Trouvee) {
  std::vector<EntreeCarnet> entrees = lu(QUATRE_PARTIES);
  ASSERT_EQ(entrees.size(), 4u);
  const Historique partie = historique_de(GetParam().coups);
  EXPECT_EQ(entree_de_la_partie(entrees, partie), GetParam().avec_la_vide);
  entrees.pop_back();
  EXPECT_EQ(entree_de_la_partie(entrees, partie), GetParam().sans_la_vide);
}

INSTANTIATE_TEST_SUITE_P(
    Carnet, EntreeDeLaPartie,
    testing::Values(CasEntree{"la_partie_continue_ses_coups_joues", {"e4", "e5", "Nf3", "Nc6"}, 0, 0},
                    CasEntree{"par_une_variante_de_l_analyse", {"e4", "e5", "Bc4"}, 0, 0},
                    CasEntree{"la_seconde_partie_commencee_pareil", {"e4", "c5", "Nf3", "d6"}, 2, 2},
                    CasEntree{"un_fichier_plus_ancien", {"e4"}, 3, 0},
                    CasEntree{"aucune_ne_s_accorde", {"c4"}, 3, std::nullopt}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(SuiviPartie, LaLignePrincipaleSuitLaPartieEtGardeLesVariantes) {
  std::vector<EntreeCarnet> entrees = lu(QUATRE_PARTIES);
  commenter(*entrees[0].arbre.racine().enfants[0]->enfants[0]->enfants[1], "plus vif");
  EntreeCarnet& entree = entree_suivie(entrees, historique_de({"e4", "e5", "Bc4", "Nc6"}));
  EXPECT_EQ(&entree, &entrees[0]);
  EXPECT_EQ(essai::coups_ecrits(entree.arbre), "1. e4 e5 2. Bc4 {plus vif} (2. Nf3) 2... Nc6");
  EXPECT_EQ(coups_joues(entree), 4u);
  EXPECT_EQ(*valeur_etiquette(entree, "White"), "Alice");

  // A game no entry agrees with gets its own, the Seven Tag Roster first.
  entrees.pop_back();
  EntreeCarnet& nouvelle = entree_suivie(entrees, historique_de({"c4", "e5"}, "Alice", "Bruno"));
  EXPECT_EQ(entrees.size(), 4u);
  std::string etiquettes;
  for (const EtiquettePgn& e : nouvelle.etiquettes) etiquettes += e.nom + "=" + e.valeur + " ";
  EXPECT_EQ(etiquettes,
            "Event=Partie par correspondance Site=? Date=????.??.?? Round=- White=Alice Black=Bruno Result=* "
            "PlyCount=2 ");
  EXPECT_EQ(essai::coups_ecrits(nouvelle.arbre), "1. c4 e5");
}

TEST(ReponsePreparee, AuCoupDeLAdversaireEtPlusLoin) {
  // Alice has sent 2.Nf3 and prepared her answers to two replies, one of them two moves deep; the
  // opponent plays the one that is not the main line.
  std::vector<EntreeCarnet> entrees =
      lu("[PlyCount \"3\"]\n\n1. e4 e5 2. Nf3 Nc6 (2... Nf6 3. Nxe5 d6 4. Nf3) 3. Bb5 *\n");
  const auto reponse = [&](const std::vector<std::string>& coups) {
    const Historique partie = historique_de(coups);
    suivre_la_partie(entrees[0], partie);
    return reponse_preparee(partie, &entrees[0], nullptr);
  };
  const auto petrov = reponse({"e4", "e5", "Nf3", "Nf6"});
  ASSERT_TRUE(petrov);
  EXPECT_EQ(petrov->message, "Réponse préparée à 2…Cf6 : 3.Cxe5 — Valider pour la jouer");
  EXPECT_EQ(petrov->san, "Nxe5");
  EXPECT_EQ(petrov->san_francais, "Cxe5");
  EXPECT_EQ(petrov->texte_fichier, "Cf3xe5 ");
  EXPECT_EQ(petrov->source, SourceReponse::carnet);
  EXPECT_EQ(essai::coups_ecrits(entrees[0].arbre), "1. e4 e5 2. Nf3 Nf6 (2... Nc6 3. Bb5) 3. Nxe5 d6 4. Nf3");

  const auto plus_loin = reponse({"e4", "e5", "Nf3", "Nf6", "Nxe5", "d6"});
  ASSERT_TRUE(plus_loin);
  EXPECT_EQ(plus_loin->message, "Réponse préparée à 3…d6 : 4.Cf3 — Valider pour la jouer");
  EXPECT_EQ(plus_loin->texte_fichier, "Ce5-f3 ");

  EXPECT_FALSE(reponse({"e4", "e5", "Nf3", "Nf6", "Nxe5", "Qe7"})) << "a reply she did not prepare";
  EXPECT_FALSE(reponse_preparee(historique_de({}), &entrees[0], nullptr));
}

TEST(ReponsePreparee, LeRepertoireApresUneTransposition) {
  const Repertoire repertoire(lu("1. d4 Nf6 2. c4 e6 3. Nc3 Bb4 (3... d5 4. Bg5) *\n\n1. e4 c5 *\n"));
  EXPECT_EQ(repertoire.taille(), 8u);  // every position where a move is given, the start once
  EntreeCarnet sans_reponse = std::move(lu("1. c4 e6 2. d4 Nf6 3. Nc3 *\n")[0]);
  const auto nimzo = reponse_preparee(historique_de({"c4", "e6", "d4", "Nf6", "Nc3"}), &sans_reponse, &repertoire);
  ASSERT_TRUE(nimzo);
  EXPECT_EQ(nimzo->source, SourceReponse::repertoire);
  EXPECT_EQ(nimzo->message, "Coup du répertoire : 3…Fb4 — Valider pour le jouer");
  EXPECT_EQ(nimzo->texte_fichier, "Ff8-b4 ");
  // The notebook's own answer comes first.
  EntreeCarnet avec_reponse = std::move(lu("1. c4 e6 2. d4 Nf6 3. Nc3 d5 *\n")[0]);
  const auto gd = reponse_preparee(historique_de({"c4", "e6", "d4", "Nf6", "Nc3"}), &avec_reponse, &repertoire);
  ASSERT_TRUE(gd);
  EXPECT_EQ(gd->source, SourceReponse::carnet);
  EXPECT_EQ(gd->san, "d5");
  EXPECT_FALSE(reponse_preparee(historique_de({"c4", "c5"}), nullptr, &repertoire));
}

struct CasCle {
  const char* nom;
  std::vector<std::string> a, b;
  bool egales;
};

class ClePositionRepetition : public testing::TestWithParam<CasCle> {};

TEST_P(ClePositionRepetition, CommeMemePosition) {
  const Historique a = historique_de(GetParam().a), b = historique_de(GetParam().b);
  EXPECT_EQ(meme_position(a.finale(), b.finale()), GetParam().egales);
  EXPECT_EQ(cle_position(a.finale().position) == cle_position(b.finale().position), GetParam().egales);
}

INSTANTIATE_TEST_SUITE_P(
    Carnet, ClePositionRepetition,
    testing::Values(CasCle{"transposition", {"d4", "Nf6", "c4", "e6"}, {"c4", "e6", "d4", "Nf6"}, true},
                    CasCle{"double_pas_sans_prise_possible", {"e4"}, {"e4", "Nf6", "Nf3", "Ng8", "Ng1"}, true},
                    CasCle{"roque_perdu", {}, {"Nf3", "Nf6", "Rg1", "Ng8", "Rh1", "Nf6", "Ng1", "Ng8"}, false},
                    CasCle{"prise_en_passant_possible",
                           {"e4", "Nf6", "e5", "d5"},
                           {"e4", "d5", "e5", "Nf6", "Nf3", "Ng8", "Ng1", "Nf6"},
                           false}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace pionvert

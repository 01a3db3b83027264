// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebook/resultat.h"

#include <gtest/gtest.h>

#include "carnet_essai.h"
#include "historique_joue.h"
#include "notebook/ecriture_carnet.h"
#include "notebook/suivi.h"

namespace pionvert {
namespace {

using namespace std::chrono;
using essai::lu;

constexpr year_month_day LE_12_MARS{year(2027), month(3), day(12)};

std::string etiquette(const EntreeCarnet& entree, std::string_view nom) {
  const std::string* valeur = valeur_etiquette(entree, nom);
  return valeur == nullptr ? "(aucune)" : *valeur;
}

struct CasResultat {
  const char* nom;
  ResultatPartie resultat;
  const char *result, *termination, *raison;
};

class Etiquettes : public testing::TestWithParam<CasResultat> {};

// Written as tags, through the notebook's PGN text and the game followed again, read back whole.
TEST_P(Etiquettes, EcritesPuisRelues) {
  const CasResultat& cas = GetParam();
  const Historique partie = essai::historique_de({"e4", "e5", "Nf3"}, "Alice", "Bob");
  EntreeCarnet entree;
  suivre_la_partie(entree, partie);
  proposer_nulle(entree, 3);
  noter_resultat(entree, cas.resultat);
  EXPECT_EQ(etiquette(entree, "Result"), cas.result);
  EXPECT_EQ(entree.resultat, cas.result);
  EXPECT_EQ(etiquette(entree, "Termination"), cas.termination);
  EXPECT_EQ(etiquette(entree, "Raison"), cas.raison);
  EXPECT_EQ(etiquette(entree, "EndDate"), cas.resultat.date ? "2027.03.12" : "(aucune)");
  EXPECT_EQ(etiquette(entree, "NulleProposee"), "(aucune)");

  std::vector<EntreeCarnet> relues = lu(texte_entree(entree));
  ASSERT_EQ(relues.size(), 1u);
  suivre_la_partie(relues[0], partie);
  EXPECT_EQ(relues[0].resultat, cas.result);
  EXPECT_EQ(resultat_note(relues[0]), cas.resultat);
}

INSTANTIATE_TEST_SUITE_P(
    Resultat, Etiquettes,
    testing::Values(
        CasResultat{"nulle_par_accord", {Issue::nulle, RaisonFin::accord, LE_12_MARS}, "1/2-1/2", "normal", "accord"},
        CasResultat{
            "abandon_des_noirs", {Issue::gain_blancs, RaisonFin::abandon, LE_12_MARS}, "1-0", "normal", "abandon"},
        CasResultat{"gain_au_temps", {Issue::gain_noirs, RaisonFin::temps, LE_12_MARS}, "0-1", "time forfeit", "temps"},
        CasResultat{
            "nulle_au_temps", {Issue::nulle, RaisonFin::temps, std::nullopt}, "1/2-1/2", "time forfeit", "temps"},
        CasResultat{"decision_de_l_arbitre",
                    {Issue::gain_blancs, RaisonFin::arbitre, LE_12_MARS},
                    "1-0",
                    "adjudication",
                    "arbitre"},
        CasResultat{"triple_repetition_reclamee",
                    {Issue::nulle, RaisonFin::repetition, LE_12_MARS},
                    "1/2-1/2",
                    "normal",
                    "repetition"},
        CasResultat{"cinquante_coups_reclames",
                    {Issue::nulle, RaisonFin::cinquante_coups, std::nullopt},
                    "1/2-1/2",
                    "normal",
                    "50coups"},
        CasResultat{
            "raison_inconnue", {Issue::gain_noirs, RaisonFin::inconnue, std::nullopt}, "0-1", "(aucune)", "(aucune)"}),
    [](const auto& info) { return std::string(info.param.nom); });

struct CasAbime {
  const char* nom;
  const char* etiquettes;
  std::optional<ResultatPartie> attendu;
};

class EtiquettesAbimees : public testing::TestWithParam<CasAbime> {};

// Tags written by hand or by another program: what can be trusted is kept, the rest dropped.
TEST_P(EtiquettesAbimees, CeQuiResteSur) {
  const std::vector<EntreeCarnet> entrees = lu(std::string(GetParam().etiquettes) + "\n1. e4 *\n");
  ASSERT_EQ(entrees.size(), 1u);
  EXPECT_EQ(resultat_note(entrees[0]), GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Resultat, EtiquettesAbimees,
    testing::Values(CasAbime{"sans_result", "[Raison \"accord\"]\n", std::nullopt},
                    CasAbime{"partie_en_cours", "[Result \"*\"]\n[Raison \"abandon\"]\n", std::nullopt},
                    CasAbime{"result_qui_n_en_est_pas_un", "[Result \"1-1\"]\n[Raison \"accord\"]\n", std::nullopt},
                    CasAbime{"raison_inconnue_termination_au_temps",
                             "[Result \"0-1\"]\n[Termination \"time forfeit\"]\n[Raison \"forfait\"]\n",
                             ResultatPartie{Issue::gain_noirs, RaisonFin::temps, std::nullopt}},
                    CasAbime{"accord_qui_gagnerait",
                             "[Result \"1-0\"]\n[Termination \"normal\"]\n[Raison \"accord\"]\n",
                             ResultatPartie{Issue::gain_blancs, RaisonFin::inconnue, std::nullopt}},
                    CasAbime{"abandon_qui_annulerait",
                             "[Result \"1/2-1/2\"]\n[Termination \"adjudication\"]\n[Raison \"abandon\"]\n",
                             ResultatPartie{Issue::nulle, RaisonFin::arbitre, std::nullopt}},
                    CasAbime{"importee_termination_seule", "[Result \"1-0\"]\n[Termination \"adjudication\"]\n",
                             ResultatPartie{Issue::gain_blancs, RaisonFin::arbitre, std::nullopt}},
                    CasAbime{"date_inconnue", "[Result \"1/2-1/2\"]\n[Raison \"accord\"]\n[EndDate \"2027.??.??\"]\n",
                             ResultatPartie{Issue::nulle, RaisonFin::accord, std::nullopt}},
                    CasAbime{"trente_fevrier", "[Result \"1/2-1/2\"]\n[Raison \"accord\"]\n[EndDate \"2027.02.30\"]\n",
                             ResultatPartie{Issue::nulle, RaisonFin::accord, std::nullopt}},
                    CasAbime{"date_au_tiret", "[Result \"1/2-1/2\"]\n[Raison \"accord\"]\n[EndDate \"2027-03-12\"]\n",
                             ResultatPartie{Issue::nulle, RaisonFin::accord, std::nullopt}}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Resultat, LesFinsQuiNePeuventEtre) {
  EXPECT_EQ(refus_resultat(Issue::gain_blancs, RaisonFin::accord), "une fin par accord est une nulle, pas un gain");
  EXPECT_EQ(refus_resultat(Issue::nulle, RaisonFin::abandon), "une fin par abandon n'est pas une nulle");
  EXPECT_EQ(refus_resultat(Issue::nulle, RaisonFin::arbitre), std::nullopt);
  EXPECT_EQ(refus_resultat(Issue::gain_noirs, RaisonFin::temps), std::nullopt);
}

struct CasTexte {
  const char* nom;
  ResultatPartie resultat;
  Entier camp_joueur;
  const char *long_, *court;
};

class Textes : public testing::TestWithParam<CasTexte> {};

TEST_P(Textes, PourLeJoueur) {
  const CasTexte& cas = GetParam();
  const ParCote<std::string> noms{"Alice", "", "Bob"};
  EXPECT_EQ(texte_resultat(cas.resultat, cas.camp_joueur, noms), cas.long_);
  EXPECT_EQ(texte_resultat_court(cas.resultat, cas.camp_joueur), cas.court);
}

INSTANTIATE_TEST_SUITE_P(Resultat, Textes,
                         testing::Values(CasTexte{"nulle_par_accord_datee",
                                                  {Issue::nulle, RaisonFin::accord, LE_12_MARS},
                                                  BLANC,
                                                  "Partie nulle par accord (12/03/2027)",
                                                  "nulle (accord)"},
                                         CasTexte{"bob_abandonne",
                                                  {Issue::gain_blancs, RaisonFin::abandon, std::nullopt},
                                                  BLANC,
                                                  "Vous avez gagné : abandon de Bob",
                                                  "gain (abandon)"},
                                         CasTexte{"vous_abandonnez",
                                                  {Issue::gain_blancs, RaisonFin::abandon, LE_12_MARS},
                                                  NOIR,
                                                  "Vous avez perdu : vous avez abandonné (12/03/2027)",
                                                  "perte (abandon)"},
                                         CasTexte{"alice_au_temps",
                                                  {Issue::gain_noirs, RaisonFin::temps, std::nullopt},
                                                  NOIR,
                                                  "Vous avez gagné : temps dépassé par Alice",
                                                  "gain (temps)"},
                                         CasTexte{"vous_au_temps",
                                                  {Issue::gain_noirs, RaisonFin::temps, std::nullopt},
                                                  BLANC,
                                                  "Vous avez perdu : temps dépassé",
                                                  "perte (temps)"},
                                         CasTexte{"arbitre",
                                                  {Issue::gain_noirs, RaisonFin::arbitre, std::nullopt},
                                                  BLANC,
                                                  "Vous avez perdu : décision de l'arbitre",
                                                  "perte (arbitre)"},
                                         CasTexte{"triple_repetition",
                                                  {Issue::nulle, RaisonFin::repetition, std::nullopt},
                                                  NOIR,
                                                  "Partie nulle par triple répétition",
                                                  "nulle (triple répétition)"},
                                         CasTexte{"cinquante_coups",
                                                  {Issue::nulle, RaisonFin::cinquante_coups, std::nullopt},
                                                  NOIR,
                                                  "Partie nulle par la règle des 50 coups",
                                                  "nulle (50 coups)"},
                                         CasTexte{"gain_sans_raison",
                                                  {Issue::gain_noirs, RaisonFin::inconnue, std::nullopt},
                                                  NOIR,
                                                  "Vous avez gagné",
                                                  "gain"},
                                         CasTexte{"nulle_sans_raison",
                                                  {Issue::nulle, RaisonFin::inconnue, LE_12_MARS},
                                                  NOIR,
                                                  "Partie nulle (12/03/2027)",
                                                  "nulle"}),
                         [](const auto& info) { return std::string(info.param.nom); });

struct CasOffre {
  const char* nom;
  std::size_t nbcoups;  // when the offer is made
  Entier camp_joueur;
  std::size_t demi_coup;     // the half-move it goes with
  std::size_t encore, plus;  // the game still at encore half-moves: the offer stands; at plus: it is over
};

class Offre : public testing::TestWithParam<CasOffre> {};

// The offer stands until the opponent has moved after it, whatever the player plays meanwhile.
TEST_P(Offre, TientJusquAuCoupDeLAdversaire) {
  const CasOffre& cas = GetParam();
  EXPECT_EQ(demi_coup_de_l_offre(cas.nbcoups, cas.camp_joueur), cas.demi_coup);
  EntreeCarnet entree;
  proposer_nulle(entree, cas.demi_coup);
  EXPECT_EQ(nulle_proposee(entree, cas.nbcoups), cas.demi_coup);
  EXPECT_EQ(nulle_proposee(entree, cas.encore), cas.demi_coup);
  EXPECT_EQ(nulle_proposee(entree, cas.plus), std::nullopt);
  EXPECT_EQ(texte_pour_courriel(entree, cas.camp_joueur, cas.encore), "Je vous propose la nulle.");
  EXPECT_EQ(texte_pour_courriel(entree, cas.camp_joueur, cas.plus), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Resultat, Offre,
                         testing::Values(
                             // Black sends 12...Cf6 with the offer: half-moves 12, then White's 13 answers it.
                             CasOffre{"avec_le_coup_envoye", 12, NOIR, 12, 12, 13},
                             // Black offers alone on his turn: it goes with his next move, 12.
                             CasOffre{"seule_au_trait", 11, NOIR, 12, 12, 13},
                             // White offers after sending 13.Fg5, the opponent to move.
                             CasOffre{"seule_apres_l_envoi", 13, BLANC, 13, 13, 14},
                             CasOffre{"avant_le_premier_coup_des_blancs", 0, BLANC, 1, 1, 2}),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(Offre, FinitAvecLaPartieEtUnEtiquetteAbimeeNeProposeRien) {
  EntreeCarnet entree;
  proposer_nulle(entree, 12);
  noter_resultat(entree, {Issue::gain_blancs, RaisonFin::abandon, std::nullopt});
  EXPECT_EQ(nulle_proposee(entree, 12), std::nullopt);
  EntreeCarnet abimee;
  poser_etiquette(abimee, "NulleProposee", "12b");
  EXPECT_EQ(nulle_proposee(abimee, 12), std::nullopt);
  poser_etiquette(abimee, "NulleProposee", "-1");
  EXPECT_EQ(nulle_proposee(abimee, 0), std::nullopt);
}

struct CasCourriel {
  const char* nom;
  ResultatPartie resultat;
  Entier camp_joueur;
  std::optional<std::string> texte;
};

class Courriel : public testing::TestWithParam<CasCourriel> {};

TEST_P(Courriel, LaPhraseDuJoueur) {
  EntreeCarnet entree;
  proposer_nulle(entree, 20);
  noter_resultat(entree, GetParam().resultat);
  EXPECT_EQ(texte_pour_courriel(entree, GetParam().camp_joueur, 20), GetParam().texte);
}

INSTANTIATE_TEST_SUITE_P(
    Resultat, Courriel,
    testing::Values(CasCourriel{"j_abandonne", {Issue::gain_noirs, RaisonFin::abandon, {}}, BLANC, "J'abandonne."},
                    CasCourriel{"l_adversaire_a_abandonne", {Issue::gain_noirs, RaisonFin::abandon, {}}, NOIR, {}},
                    CasCourriel{"j_accepte", {Issue::nulle, RaisonFin::accord, {}}, NOIR, "J'accepte la nulle."},
                    CasCourriel{"je_reclame_la_repetition",
                                {Issue::nulle, RaisonFin::repetition, {}},
                                BLANC,
                                "Je réclame la nulle (triple répétition)."},
                    CasCourriel{"je_reclame_les_cinquante_coups",
                                {Issue::nulle, RaisonFin::cinquante_coups, {}},
                                NOIR,
                                "Je réclame la nulle (50 coups)."},
                    CasCourriel{"l_arbitre_a_decide", {Issue::gain_blancs, RaisonFin::arbitre, {}}, BLANC, {}}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Dates, LuesEtEcrites) {
  EXPECT_EQ(lire_date("2027-03-12", '-'), LE_12_MARS);
  EXPECT_EQ(lire_date("2027.03.12", '-'), std::nullopt);
  EXPECT_EQ(lire_date("2028-02-29", '-'), (year_month_day{year(2028), month(2), day(29)}));
  for (const char* faux : {"2027-02-29", "2027-13-01", "2027-3-12", "2027-03-12 ", "+027-03-12", ""})
    EXPECT_EQ(lire_date(faux, '-'), std::nullopt) << faux;
  EXPECT_EQ(date_pgn(LE_12_MARS), "2027.03.12");
  EXPECT_EQ(date_francaise(LE_12_MARS), "12/03/2027");
}

}  // namespace
}  // namespace pionvert

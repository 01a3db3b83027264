// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/cadence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pionvert {
namespace {

struct Forme {
  const char* nom;
  const char* saisie;
  const char* texte;         // as the program writes it back
  const char* time_control;  // the PGN tag's value
};

class FormesCadence : public testing::TestWithParam<Forme> {};

TEST_P(FormesCadence, AllerRetourParLeTexteEtLEtiquette) {
  const Forme& forme = GetParam();
  const auto lue = lire_cadence(forme.saisie);
  ASSERT_TRUE(std::holds_alternative<Cadence>(lue)) << std::get<std::string>(lue);
  const Cadence& cadence = std::get<Cadence>(lue);
  EXPECT_EQ(texte_cadence(cadence), forme.texte);
  EXPECT_EQ(valeur_time_control(cadence), forme.time_control);
  EXPECT_EQ(cadence_de_time_control(forme.time_control), cadence);
}

INSTANTIATE_TEST_SUITE_P(Saisies, FormesCadence,
                         testing::Values(Forme{"coups_en_jours", "10/50", "10/50", "10/4320000"},
                                         Forme{"jours_et_increment", "30+3", "30+3", "2592000+259200"},
                                         Forme{"increment_nul", "60+0", "60+0", "5184000+0"},
                                         Forme{"jours_par_coup", "j/5", "j/5", "1/432000"},
                                         Forme{"majuscule_et_espaces", "  J/10 ", "j/10", "1/864000"}),
                         [](const auto& info) { return std::string(info.param.nom); });

struct Refus {
  const char* nom;
  const char* saisie;
};

class CadenceRefusee : public testing::TestWithParam<Refus> {};

TEST_P(CadenceRefusee, DitLesFormesReconnues) {
  const auto lue = lire_cadence(GetParam().saisie);
  ASSERT_TRUE(std::holds_alternative<std::string>(lue));
  EXPECT_NE(std::get<std::string>(lue).find("« 10/50 » (10 coups en 50 jours)"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Saisies, CadenceRefusee,
                         testing::Values(Refus{"vide", ""}, Refus{"un_coup_par_periode", "1/50"},
                                         Refus{"zero_jour", "10/0"}, Refus{"jours_par_coup_nuls", "j/0"},
                                         Refus{"autre_separateur", "10-50"}, Refus{"espace_dedans", "10/ 50"},
                                         Refus{"trois_nombres", "10/50/2"}, Refus{"increment_seul", "+3"},
                                         Refus{"sans_increment", "30+"}, Refus{"signe", "30+-3"},
                                         Refus{"trop_de_jours", "j/3651"}, Refus{"trop_de_coups", "101/50"},
                                         Refus{"debordement", "10/99999999999999999999"}, Refus{"heures", "40/2h"}),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(CadenceDeTimeControl, LesLimitesQuiNeSontPasEnJoursSontLaissees) {
  for (const char* valeur : {"?", "-", "40/7200", "300", "*180", "5400+30", "1/90000", ""})
    EXPECT_EQ(cadence_de_time_control(valeur), std::nullopt) << valeur;
}

// One side's moves (whole days; -1 for one a missing file hides), and the move in progress.
struct Pendule {
  const char* nom;
  const char* cadence;
  std::vector<int> coups;
  int en_cours;  // -1 when the side is not to move
  int utilises;
  int restants;
  int coups_avant_controle;
  bool depasse;
  bool alerte;
};

class PenduleDUnCamp : public testing::TestWithParam<Pendule> {};

TEST_P(PenduleDUnCamp, JoursUtilisesEtRestants) {
  const Pendule& cas = GetParam();
  TempsReflexion temps;
  for (const int jours : cas.coups) temps.coups[BLANC].push_back(jours < 0 ? std::nullopt : std::optional(jours));
  temps.en_cours = true;
  temps.au_trait = cas.en_cours < 0 ? NOIR : BLANC;
  temps.attente = std::max(cas.en_cours, 0);
  const PenduleCote cote = pendule(std::get<Cadence>(lire_cadence(cas.cadence)), temps)[BLANC];
  EXPECT_EQ(cote.utilises, cas.utilises);
  EXPECT_EQ(cote.restants, cas.restants);
  EXPECT_EQ(cote.coups_avant_controle, cas.coups_avant_controle);
  EXPECT_EQ(cote.depasse, cas.depasse);
  EXPECT_EQ(cote.alerte(), cas.alerte);
}

INSTANTIATE_TEST_SUITE_P(
    Cadences, PenduleDUnCamp,
    testing::Values(
        Pendule{"controle_en_cours", "10/50", {10, 10, 10}, 12, 42, 8, 7, false, false},
        Pendule{"jours_reportes_au_controle_suivant", "10/50", std::vector<int>(10, 4), -1, 40, 60, 10, false, false},
        Pendule{"moins_de_cinq_avant_le_controle", "10/50", std::vector<int>(9, 5), 2, 47, 3, 1, false, true},
        Pendule{"controle_passe_en_retard", "10/50", std::vector<int>(10, 6), -1, 60, 40, 10, true, false},
        Pendule{"coup_cache_par_un_manque", "10/50", {-1, 3}, 0, 3, 47, 8, false, false},
        Pendule{"increment_apres_chaque_coup", "30+3", {10, 10}, -1, 20, 16, 1, false, false},
        Pendule{"au_dela_de_20_jours_compte_double", "30+3", {22}, -1, 24, 9, 1, false, false},
        Pendule{"double_sur_le_coup_en_cours", "30+3", {5}, 21, 27, 6, 1, false, false},
        Pendule{"reserve_epuisee", "30+3", {5}, 26, 37, -4, 1, true, true},
        Pendule{"vingt_jours_juste", "30+3", {}, 20, 20, 10, 1, false, false},
        Pendule{"jours_par_coup_en_cours", "j/5", {1, 4}, 2, 7, 3, 1, false, true},
        Pendule{"jours_par_coup_en_attente", "j/5", {1, 4}, -1, 5, 5, 1, false, false},
        Pendule{"coup_trop_long", "j/5", {6}, -1, 6, 5, 1, true, false}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(AlerteTemps, LesDeuxCampsQuandLUnAMoinsDeCinqJours) {
  const Cadence cadence = std::get<Cadence>(lire_cadence("j/5"));
  TempsReflexion temps;
  temps.camp_joueur = NOIR;
  temps.en_cours = true;
  temps.au_trait = NOIR;
  temps.attente = 0;
  EXPECT_EQ(texte_alerte_temps(cadence, temps, "Bob"), "");
  temps.attente = 2;
  EXPECT_EQ(texte_alerte_temps(cadence, temps, "Bob"), "Temps restant : vous 3 jours, Bob 5 jours");
  temps.attente = 7;
  EXPECT_EQ(texte_alerte_temps(cadence, temps, "Bob"), "Temps restant : vous dépassé de 2 jours, Bob 5 jours");
  temps.en_cours = false;
  EXPECT_EQ(texte_alerte_temps(cadence, temps, "Bob"), "");
}

}  // namespace
}  // namespace pionvert

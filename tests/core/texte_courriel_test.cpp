// SPDX-License-Identifier: GPL-3.0-or-later
// The mail written for the player: its subject, its body in both forms, the continuation he
// proposes from his notebook, and the one address the mail client is given.

#include "notebook/texte_courriel.h"

#include <gtest/gtest.h>

#include "carnet_essai.h"
#include "historique_joue.h"

namespace pionvert {
namespace {

using namespace std::chrono;
using essai::historique_de;

constexpr year_month_day DATE{year{2027}, month{3}, day{12}};

struct CasSujet {
  const char* nom;
  std::vector<std::string> coups;
  std::string blancs;
  std::string fichier;
  std::string attendu;
};

class Sujet : public testing::TestWithParam<CasSujet> {};

TEST_P(Sujet, NommeLeCoupEnvoyeEtLeFichier) {
  const CasSujet& cas = GetParam();
  EXPECT_EQ(sujet_courriel(historique_de(cas.coups, cas.blancs), cas.fichier), cas.attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Sujet,
    testing::Values(
        CasSujet{"coup_des_blancs", {"e4"}, "Alice", "Alice-Bruno_1.sch", "Pionvert3 : 1.e4 — Alice-Bruno_1.sch"},
        CasSujet{
            "coup_des_noirs", {"e4", "Nf6"}, "Alice", "Alice-Bruno_2.sch", "Pionvert3 : 1…Cf6 — Alice-Bruno_2.sch"},
        CasSujet{"echec_et_lettre_francaise",
                 {"e4", "e5", "Qh5", "Nc6", "Bc4", "Nf6", "Qxf7"},
                 "Alice",
                 "Alice-Bruno_7.sch",
                 "Pionvert3 : 4.Dxf7# — Alice-Bruno_7.sch"},
        CasSujet{"avant_le_premier_coup", {}, "Alice", "Alice-Bruno_0.sch", "Pionvert3 : Alice-Bruno_0.sch"},
        CasSujet{"noms_accentues", {"d4"}, "Jérôme", "Jérôme-Bruno_1.sch", "Pionvert3 : 1.d4 — Jérôme-Bruno_1.sch"}),
    [](const auto& info) { return std::string(info.param.nom); });

struct CasSuite {
  const char* nom;
  std::vector<std::string> coups;  // the game, the sent move last
  std::string carnet;              // the notebook's PGN
  std::optional<std::string> attendu;
};

class Suite : public testing::TestWithParam<CasSuite> {};

TEST_P(Suite, PaireParPaireDepuisLeCoupEnvoye) {
  const CasSuite& cas = GetParam();
  const std::vector<EntreeCarnet> entrees = essai::lu(cas.carnet);
  ASSERT_EQ(entrees.size(), 1u);
  EXPECT_EQ(suite_proposee(historique_de(cas.coups), entrees.front()), cas.attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Suite,
    testing::Values(CasSuite{"une_paire_joueur_blanc",
                             {"e4", "Nf6", "e5"},
                             "1. e4 Nf6 2. e5 Nd5 3. d4 {[%conditionnel]} *",
                             "si 2…Cd5, alors 3.d4"},
                    CasSuite{"plusieurs_paires_joueur_noir",
                             {"e4", "e5"},
                             "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 {[%conditionnel]} *",
                             "si 2.Cf3 Cc6 3.Fb5, alors 3…a6"},
                    CasSuite{"plusieurs_paires_joueur_blanc",
                             {"e4", "e5", "Nf3"},
                             "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 {[%conditionnel] reste solide} *",
                             "si 2…Cc6 3.Fb5 a6, alors 4.Fa4"},
                    // Analysis the player did not mark never binds him.
                    CasSuite{"analyse_sans_marque", {"e4", "e5"}, "1. e4 e5 2. Nf3 Nc6 3. Bb5 *", std::nullopt},
                    CasSuite{"marque_sur_un_coup_adverse",
                             {"e4", "e5"},
                             "1. e4 e5 2. Nf3 Nc6 3. Bb5 {[%conditionnel]} *",
                             std::nullopt},
                    CasSuite{"au_plus_trois_paires",
                             {"e4", "e5"},
                             "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 {[%conditionnel]} *",
                             std::nullopt},
                    CasSuite{"marque_dans_une_variante",
                             {"e4", "e5"},
                             "1. e4 e5 2. Nf3 Nc6 (2... Nf6 {[%conditionnel]}) *",
                             "si 2.Cf3, alors 2…Cf6"},
                    CasSuite{"coup_envoye_dans_une_variante",
                             {"e4", "e5"},
                             "1. e4 c5 (1... e5 2. Nf3 Nc6 {[%conditionnel]}) 2. Nf3 *",
                             "si 2.Cf3, alors 2…Cc6"},
                    CasSuite{"seulement_le_coup_adverse", {"e4", "e5"}, "1. e4 e5 2. Nf3 *", std::nullopt},
                    CasSuite{"rien_apres_le_coup_envoye", {"e4", "e5"}, "1. e4 e5 *", std::nullopt},
                    CasSuite{"carnet_d_une_autre_suite", {"e4", "e5"}, "1. e4 c5 2. Nf3 d6 *", std::nullopt}),
    [](const auto& info) { return std::string(info.param.nom); });

struct CasCorps {
  const char* nom;
  std::vector<std::string> coups;
  std::string blancs;
  std::string noirs;
  std::vector<std::string> annonces;
  std::string temps;
  std::string carnet;  // empty: no notebook
  std::string attendu;
};

class Corps : public testing::TestWithParam<CasCorps> {};

TEST_P(Corps, SaluePuisDitLeCoupEtLaDate) {
  const CasCorps& cas = GetParam();
  const std::vector<EntreeCarnet> entrees = cas.carnet.empty() ? std::vector<EntreeCarnet>{} : essai::lu(cas.carnet);
  ElementsCourriel elements{DATE, cas.annonces, cas.temps, entrees.empty() ? nullptr : &entrees.front(), {}};
  EXPECT_EQ(corps_courriel(historique_de(cas.coups, cas.blancs, cas.noirs), elements, FormeCourriel::lettre),
            cas.attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Corps,
    testing::Values(
        CasCorps{"coup_des_blancs",
                 {"e4"},
                 "Alice",
                 "Bruno",
                 {},
                 "",
                 "",
                 "Bonjour Bruno,\n\nMon coup : 1.e4\n\nEnvoyé le 12/03/2027.\nAmicalement,\nAlice\n"},
        CasCorps{"coup_des_noirs",
                 {"e4", "Nf6"},
                 "Alice",
                 "Bruno",
                 {},
                 "",
                 "",
                 "Bonjour Alice,\n\nMon coup : 1…Cf6\n\nEnvoyé le 12/03/2027.\nAmicalement,\nBruno\n"},
        CasCorps{"proposition_de_nulle",
                 {"e4", "e5", "Nf3"},
                 "Alice",
                 "Bruno",
                 {"Je vous propose la nulle."},
                 "",
                 "",
                 "Bonjour Bruno,\n\nMon coup : 2.Cf3\nJe vous propose la nulle.\n\nEnvoyé le 12/03/2027.\n"
                 "Amicalement,\nAlice\n"},
        CasCorps{"reclamation_et_temps",
                 {"Nf3", "Nf6", "Ng1", "Ng8", "Nf3", "Nf6", "Ng1", "Ng8"},
                 "Alice",
                 "Bruno",
                 {"Je réclame la nulle (triple répétition)."},
                 "Temps de réflexion : Alice 3 jours, Bruno 5 jours",
                 "",
                 "Bonjour Alice,\n\nMon coup : 4…Cg8\nJe réclame la nulle (triple répétition).\n"
                 "Temps de réflexion : Alice 3 jours, Bruno 5 jours\n\nEnvoyé le 12/03/2027.\nAmicalement,\nBruno\n"},
        CasCorps{"suite_proposee",
                 {"e4", "Nf6", "e5"},
                 "Alice",
                 "Bruno",
                 {},
                 "",
                 "1. e4 Nf6 2. e5 Nd5 3. d4 {[%conditionnel]} *",
                 "Bonjour Bruno,\n\nMon coup : 2.e5\nCoup conditionnel : si 2…Cd5, alors 3.d4.\n\n"
                 "Envoyé le 12/03/2027.\nAmicalement,\nAlice\n"},
        CasCorps{"carnet_sans_suite",
                 {"e4", "Nf6", "e5"},
                 "Alice",
                 "Bruno",
                 {},
                 "",
                 "1. e4 Nf6 2. e5 *",
                 "Bonjour Bruno,\n\nMon coup : 2.e5\n\nEnvoyé le 12/03/2027.\nAmicalement,\nAlice\n"},
        CasCorps{"noms_accentues",
                 {"d4", "d5"},
                 "Jérôme",
                 "Chloé",
                 {},
                 "",
                 "",
                 "Bonjour Jérôme,\n\nMon coup : 1…d5\n\nEnvoyé le 12/03/2027.\nAmicalement,\nChloé\n"},
        CasCorps{"nouvelle_partie_prise_avec_les_noirs",
                 {},
                 "Alice",
                 "Bruno",
                 {},
                 "",
                 "",
                 "Bonjour Alice,\n\nVoici notre nouvelle partie : vous avez les Blancs, à vous de jouer.\n\n"
                 "Envoyé le 12/03/2027.\nAmicalement,\nBruno\n"}),
    [](const auto& info) { return std::string(info.param.nom); });

const std::vector<std::optional<year_month_day>> DATES{year{2027} / 3 / 1, year{2027} / 3 / 4, std::nullopt,
                                                       year{2027} / 3 / 9, year{2027} / 3 / 10};

struct CasTable {
  const char* nom;
  std::vector<std::string> coups;
  std::string attendu;
};

class Table : public testing::TestWithParam<CasTable> {};

// The player's own moves go under «Envoyé», the opponent's under «Reçu», whichever colour he has.
TEST_P(Table, UneLigneParCoupAvecSesDates) {
  const CasTable& cas = GetParam();
  EXPECT_EQ(table_des_coups(historique_de(cas.coups), DATES), cas.attendu);
}

INSTANTIATE_TEST_SUITE_P(Cas, Table,
                         testing::Values(CasTable{"joueur_blanc",
                                                  {"e4", "e5", "Nf3", "Nc6", "Bb5"},
                                                  "Coup  Blancs  Noirs   Reçu        Envoyé\n"
                                                  "   1  e4      e5      04/03/2027  01/03/2027\n"
                                                  "   2  Cf3     Cc6     09/03/2027\n"
                                                  "   3  Fb5                         10/03/2027\n"},
                                         CasTable{"joueur_noir",
                                                  {"e4", "e5", "Nf3", "Nc6"},
                                                  "Coup  Blancs  Noirs   Reçu        Envoyé\n"
                                                  "   1  e4      e5      01/03/2027  04/03/2027\n"
                                                  "   2  Cf3     Cc6                 09/03/2027\n"},
                                         CasTable{"plus_de_coups_que_de_dates",
                                                  {"e4", "e5", "Nf3", "Nc6", "Bb5", "a6", "Ba4"},
                                                  "Coup  Blancs  Noirs   Reçu        Envoyé\n"
                                                  "   1  e4      e5      04/03/2027  01/03/2027\n"
                                                  "   2  Cf3     Cc6     09/03/2027\n"
                                                  "   3  Fb5     a6                  10/03/2027\n"
                                                  "   4  Fa4\n"}),
                         [](const auto& info) { return std::string(info.param.nom); });

// In table form the table takes the move's line; the rest of the letter stays.
TEST(CorpsEnTable, LaTableAuLieuDuCoup) {
  const std::vector<EntreeCarnet> entrees = essai::lu("1. e4 e5 2. Nf3 Nc6 {[%conditionnel]} 3. Bb5 *");
  const ElementsCourriel elements{DATE, {"Je vous propose la nulle."}, "", &entrees.front(), DATES};
  EXPECT_EQ(corps_courriel(historique_de({"e4", "e5"}), elements, FormeCourriel::table),
            "Bonjour Alice,\n\n"
            "Coup  Blancs  Noirs   Reçu        Envoyé\n"
            "   1  e4      e5      01/03/2027  04/03/2027\n\n"
            "Je vous propose la nulle.\nCoup conditionnel : si 2.Cf3, alors 2…Cc6.\n\n"
            "Envoyé le 12/03/2027.\nAmicalement,\nBruno\n");
}

// A file whose moves do not replay has a history without moves that starts where the file stands:
// the mail names no move rather than a wrong one.
TEST(CorpsSansRejeu, NeNommeAucunCoup) {
  Historique historique;
  historique.noms[BLANC] = "Alice";
  historique.noms[NOIR] = "Bruno";
  historique.depart.position.trait = NOIR;
  historique.depart.position.nbcoups = 7;
  ElementsCourriel elements;
  elements.date = DATE;
  EXPECT_EQ(corps_courriel(historique, elements, FormeCourriel::lettre),
            "Bonjour Bruno,\n\nEnvoyé le 12/03/2027.\nAmicalement,\nAlice\n");
}

TEST(DateFrancaise, JourMoisAnneeSurDeuxChiffres) {
  EXPECT_EQ(date_francaise(year{2027} / 3 / 5), "05/03/2027");
  EXPECT_EQ(date_francaise(year{2026} / 12 / 31), "31/12/2026");
}

struct CasAdresse {
  const char* nom;
  std::string adresse;
  bool simple;
};

class Adresse : public testing::TestWithParam<CasAdresse> {};

TEST_P(Adresse, UneSeuleAdresseNue) {
  EXPECT_EQ(adresse_courriel_simple(GetParam().adresse), GetParam().simple) << GetParam().adresse;
}

INSTANTIATE_TEST_SUITE_P(Cas, Adresse,
                         testing::Values(CasAdresse{"simple", "alice@exemple.fr", true},
                                         CasAdresse{"points_plus_et_sous_domaines",
                                                    "jean.dupont+echecs@mail.exemple-1.org", true},
                                         CasAdresse{"vide", "", false}, CasAdresse{"sans_arobase", "alice", false},
                                         CasAdresse{"sans_partie_locale", "@exemple.fr", false},
                                         CasAdresse{"domaine_sans_point", "alice@exemple", false},
                                         CasAdresse{"deux_arobases", "alice@bob@exemple.fr", false},
                                         CasAdresse{"avec_un_nom", "Alice <alice@exemple.fr>", false},
                                         CasAdresse{"deux_adresses", "a@exemple.fr,b@exemple.fr", false},
                                         CasAdresse{"blanc", "alice @exemple.fr", false},
                                         CasAdresse{"fin_de_ligne", "alice@exemple.fr\n", false},
                                         CasAdresse{"lue_comme_une_option", "-x@exemple.fr", false},
                                         CasAdresse{"point_en_tete", ".alice@exemple.fr", false},
                                         CasAdresse{"champ_ajoute", "alice@exemple.fr?cc=eve@exemple.fr", false},
                                         CasAdresse{"pourcent", "alice%40x@exemple.fr", false},
                                         CasAdresse{"uri_mailto", "mailto:alice@exemple.fr", false},
                                         CasAdresse{"accent", "élodie@exemple.fr", false},
                                         CasAdresse{"etiquette_vide", "alice@exemple..fr", false},
                                         CasAdresse{"point_final", "alice@exemple.fr.", false},
                                         CasAdresse{"tiret_en_tete_de_domaine", "alice@-exemple.fr", false},
                                         CasAdresse{"trop_longue", std::string(250, 'a') + "@exemple.fr", false}),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/reflexion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace pionvert {
namespace {

using std::chrono::hours;

const std::chrono::sys_seconds origine{std::chrono::sys_days{std::chrono::year{2027} / 3 / 1}};

// One file of the game: its half-move count, its date in hours after origine, and whether it
// lies among the received files.
struct Fichier {
  int nbcoups;
  int heure;
  bool recu;
};

// The first opening of the files of one count, in hours after origine.
struct Ouverture {
  int nbcoups;
  int heure;
};

struct Echange {
  const char* nom;
  Entier joueur;
  std::vector<Fichier> fichiers;
  std::vector<Ouverture> ouvertures;
  int maintenant;  // hours after origine
  bool finie;
  const char* attendu;
};

PartieTrouvee partie_de(const Echange& echange) {
  PartieTrouvee partie;
  partie.noms[BLANC] = "Alice";
  partie.noms[NOIR] = "Bob";
  partie.camp_joueur = echange.joueur;
  int n = 0;
  for (const Fichier& fichier : echange.fichiers) n = std::max(n, fichier.nbcoups);
  for (int k = 0; k <= n; ++k) partie.empreintes.push_back(0x9E3779B97F4A7C15ULL * static_cast<unsigned>(k + 1));
  for (const Fichier& fichier : echange.fichiers) {
    const auto date = std::chrono::file_clock::from_sys(origine + hours(fichier.heure));
    const Entier trait = fichier.nbcoups % 2 == 0 ? BLANC : NOIR;
    partie.fichiers.push_back(
        {"f" + std::to_string(fichier.nbcoups), date, static_cast<Entier>(fichier.nbcoups), trait, fichier.recu});
  }
  std::stable_sort(partie.fichiers.begin(), partie.fichiers.end(),
                   [](const FichierPartie& a, const FichierPartie& b) { return a.nbcoups > b.nbcoups; });
  if (echange.finie) partie.etat = ETAT_MAT;
  return partie;
}

std::string coups_du_camp(const std::vector<std::optional<int>>& coups) {
  std::string texte;
  for (const auto& jours : coups) texte += (texte.empty() ? "" : " ") + (jours ? std::to_string(*jours) : "?");
  return texte;
}

// «Blancs 0 2 = 2 | Noirs 2 1 = 3 | à vous depuis 3 jours», then what is incomplete or out of order.
std::string resume(const TempsReflexion& temps) {
  std::string texte = "Blancs " + coups_du_camp(temps.coups[BLANC]) + " = " + std::to_string(temps.jours[BLANC]) +
                      " | Noirs " + coups_du_camp(temps.coups[NOIR]) + " = " + std::to_string(temps.jours[NOIR]);
  if (temps.en_cours) texte += " | " + texte_attente(temps);
  if (temps.manquants > 0) texte += " | " + texte_incomplet(temps);
  if (temps.desordres > 0) texte += " | désordre " + std::to_string(temps.desordres);
  return texte;
}

class Reflexion : public testing::TestWithParam<Echange> {};

TEST_P(Reflexion, JoursDeChaqueCamp) {
  const Echange& echange = GetParam();
  const PartieTrouvee partie = partie_de(echange);
  PremieresOuvertures ouvertures;
  for (const Ouverture& ouverture : echange.ouvertures) {
    const auto cle = cle_ouverture(partie.noms, partie.empreintes[static_cast<std::size_t>(ouverture.nbcoups)]);
    ouvertures.quand[cle] = origine + hours(ouverture.heure);
  }
  const auto maintenant = origine + hours(echange.maintenant);
  EXPECT_EQ(resume(temps_de_reflexion(partie, ouvertures, maintenant)), echange.attendu);
}

// The player has white unless said; his files are in the game folder (recu false), the
// opponent's among the received ones.
INSTANTIATE_TEST_SUITE_P(
    Echanges, Reflexion,
    testing::Values(Echange{"fichiers_des_deux_dossiers",
                            BLANC,
                            {{1, 0, false}, {2, 50, true}, {3, 100, false}, {4, 125, true}},
                            {},
                            200,
                            false,
                            "Blancs 0 2 = 2 | Noirs 2 1 = 3 | à vous depuis 3 jours"},
                    Echange{"reponse_en_moins_de_24_heures",
                            BLANC,
                            {{1, 0, false}, {2, 23, true}, {3, 70, false}},
                            {},
                            80,
                            false,
                            "Blancs 0 1 = 1 | Noirs 0 = 0 | à l'adversaire depuis aujourd'hui"},
                    Echange{"un_fichier_manque",
                            BLANC,
                            {{1, 0, false}, {3, 100, false}, {4, 130, true}},
                            {},
                            160,
                            false,
                            "Blancs 0 ? = 0 | Noirs ? 1 = 1 | à vous depuis 1 jour | incomplet : 1 fichier manque"},
                    Echange{
                        "premiers_fichiers_manquent",
                        NOIR,
                        {{3, 0, true}, {4, 60, false}},
                        {},
                        61,
                        false,
                        "Blancs ? ? = 0 | Noirs ? 2 = 2 | à l'adversaire depuis aujourd'hui | incomplet : 2 fichiers "
                        "manquent"},
                    Echange{"fichier_renvoye_compte_du_premier",
                            BLANC,
                            {{1, 0, false}, {2, 80, true}, {2, 50, true}, {3, 100, false}},
                            {},
                            100,
                            false,
                            "Blancs 0 2 = 2 | Noirs 2 = 2 | à l'adversaire depuis aujourd'hui"},
                    Echange{"ouvert_avant_sa_date",
                            BLANC,
                            {{1, 0, false}, {2, 80, true}, {3, 100, false}},
                            {{2, 30}, {3, 60}},  // the player's own file: its opening is no arrival
                            100,
                            false,
                            "Blancs 0 2 = 2 | Noirs 1 = 1 | à l'adversaire depuis aujourd'hui"},
                    Echange{"ouvert_apres_sa_date",
                            BLANC,
                            {{1, 0, false}, {2, 50, true}, {3, 100, false}},
                            {{2, 90}},
                            100,
                            false,
                            "Blancs 0 2 = 2 | Noirs 2 = 2 | à l'adversaire depuis aujourd'hui"},
                    Echange{"dates_dans_le_desordre",
                            BLANC,
                            {{1, 0, false}, {2, 50, true}, {3, 40, false}, {4, 100, true}},
                            {},
                            100,
                            false,
                            "Blancs 0 0 = 0 | Noirs 2 2 = 4 | à vous depuis aujourd'hui | désordre 1"},
                    Echange{"envoyee_par_les_noirs_avant_le_premier_coup",
                            NOIR,
                            {{0, 0, false}, {1, 30, true}, {2, 80, false}},
                            {},
                            130,
                            false,
                            "Blancs 1 = 1 | Noirs 2 = 2 | à l'adversaire depuis 2 jours"},
                    Echange{"partie_finie_sans_attente",
                            BLANC,
                            {{1, 0, false}, {2, 49, true}, {3, 100, false}},
                            {},
                            900,
                            true,
                            "Blancs 0 2 = 2 | Noirs 2 = 2"},
                    Echange{"horloge_avant_le_dernier_fichier",
                            BLANC,
                            {{1, 0, false}, {2, 49, true}},
                            {},
                            10,
                            false,
                            "Blancs 0 = 0 | Noirs 2 = 2 | à vous depuis aujourd'hui"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(TexteReflexion, CourrielNommeLAdversaireEtLesManques) {
  TempsReflexion temps;
  temps.camp_joueur = NOIR;
  temps.jours[NOIR] = 12;
  temps.jours[BLANC] = 1;
  EXPECT_EQ(texte_temps_de_reflexion(temps, "Bob"), "Temps de réflexion : vous 12 jours, Bob 1 jour");
  temps.manquants = 3;
  EXPECT_EQ(texte_temps_de_reflexion(temps, "Bob"),
            "Temps de réflexion : vous 12 jours, Bob 1 jour (incomplet : 3 fichiers manquent)");
}

TEST(TexteReflexion, MoyenneDesSeulsCoupsConnus) {
  TempsReflexion temps;
  temps.coups[BLANC] = {0, std::nullopt, 3};
  temps.jours[BLANC] = 3;
  EXPECT_EQ(moyenne_par_coup(temps, BLANC), 1.5);
  EXPECT_EQ(moyenne_par_coup(temps, NOIR), std::nullopt);
}

TEST(PartieDuFichier, MemesNomsEtDebutDesCoups) {
  Partie ouverte;
  ouverte.noms[BLANC] = "Alice";
  ouverte.noms[NOIR] = "Bob";
  ouverte.coups = {"", "Pe2-e4 ", "Pe7-e5 "};
  ouverte.nbcoups = 1;
  Partie suite = ouverte;
  suite.nbcoups = 2;
  Inventaire inventaire;
  PartieTrouvee autre_nom;
  autre_nom.noms = ouverte.noms;
  autre_nom.noms[NOIR] = "Bruno";
  autre_nom.empreintes = empreintes_des_coups(suite);
  PartieTrouvee sienne;
  sienne.noms = ouverte.noms;
  sienne.empreintes = empreintes_des_coups(suite);
  inventaire.parties = {autre_nom, sienne};
  EXPECT_EQ(partie_du_fichier(inventaire, ouverte), &inventaire.parties[1]);
  ouverte.coups[1] = "Pd2-d4 ";
  EXPECT_EQ(partie_du_fichier(inventaire, ouverte), nullptr);
}

}  // namespace
}  // namespace pionvert

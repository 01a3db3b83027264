// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/premieres_ouvertures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "dossier_temporaire.h"
#include "exemples.h"
#include "games/inventaire.h"

namespace pionvert {
namespace {

namespace fs = std::filesystem;
using std::chrono::hours;

const std::chrono::sys_seconds origine{std::chrono::sys_days{std::chrono::year{2027} / 3 / 1}};

class PremieresOuverturesSurDisque : public exemples::AvecDossier {
 protected:
  fs::path magasin() const { return racine() / "donnees" / "pionvert3" / "premieres_ouvertures.txt"; }

  static Partie partie(const char* noirs, int nbcoups) {
    Partie lue;
    lue.noms[BLANC] = "Alice";
    lue.noms[NOIR] = noirs;
    lue.coups = {"", "Pe2-e4 ", "Pe7-e5 ", "Cg1-f3 "};
    lue.nbcoups = static_cast<Entier>(nbcoups);
    return lue;
  }

  std::optional<std::chrono::sys_seconds> quand(const Partie& lue) const {
    return charger_premieres_ouvertures(magasin()).premiere(cle_ouverture(lue.noms, empreintes_des_coups(lue).back()));
  }
};

TEST_F(PremieresOuverturesSurDisque, GardeLaPlusAncienneDeChaqueFichier) {
  const Partie deux = partie("Bob", 2);
  EXPECT_EQ(noter_premiere_ouverture(magasin(), deux, origine + hours(5)), std::nullopt);
  EXPECT_EQ(noter_premiere_ouverture(magasin(), partie("Bob", 3), origine + hours(9)), std::nullopt);
  EXPECT_EQ(noter_premiere_ouverture(magasin(), deux, origine + hours(7)), std::nullopt);
  EXPECT_EQ(quand(deux), origine + hours(5));
  EXPECT_EQ(quand(partie("Bob", 3)), origine + hours(9));
  // Other names or other moves are other files.
  EXPECT_EQ(quand(partie("Bruno", 2)), std::nullopt);
  EXPECT_EQ(quand(partie("Bob", 1)), std::nullopt);
  EXPECT_EQ(noter_premiere_ouverture(magasin(), deux, origine + hours(1)), std::nullopt);
  EXPECT_EQ(quand(deux), origine + hours(1));
}

TEST_F(PremieresOuverturesSurDisque, LignesAbimeesIgnoreesLesAutresGardees) {
  const Partie deux = partie("Bob", 2);
  ASSERT_EQ(noter_premiere_ouverture(magasin(), deux, origine), std::nullopt);
  const std::string bonne = exemples::octets(magasin());
  std::ofstream(magasin(), std::ios::binary) << "n'importe quoi\n0123 45\n" << bonne << "ffffffffffffffff -3\n\xff\xfe";
  EXPECT_EQ(charger_premieres_ouvertures(magasin()).quand.size(), 1U);
  EXPECT_EQ(quand(deux), origine);
  // The next note writes the store clean again.
  ASSERT_EQ(noter_premiere_ouverture(magasin(), partie("Bob", 3), origine), std::nullopt);
  EXPECT_EQ(charger_premieres_ouvertures(magasin()).quand.size(), 2U);
  EXPECT_EQ(exemples::octets(magasin()).find("quoi"), std::string::npos);
}

TEST_F(PremieresOuverturesSurDisque, LesPlusAnciennesOublieesAuDelaDeLaLimite) {
  fs::create_directories(magasin().parent_path());
  {
    std::ofstream flux(magasin(), std::ios::binary);
    for (std::size_t k = 0; k < OUVERTURES_MAX; ++k) {
      char ligne[40];
      std::snprintf(ligne, sizeof ligne, "%016zx %zu\n", k + 1, 1'000'000 + k);
      flux << ligne;
    }
  }
  ASSERT_EQ(noter_premiere_ouverture(magasin(), partie("Bob", 2), origine), std::nullopt);
  const PremieresOuvertures ouvertures = charger_premieres_ouvertures(magasin());
  EXPECT_EQ(ouvertures.quand.size(), OUVERTURES_MAX);
  EXPECT_FALSE(ouvertures.premiere(1).has_value());
  EXPECT_TRUE(ouvertures.premiere(2).has_value());
  EXPECT_EQ(quand(partie("Bob", 2)), origine);
}

TEST_F(PremieresOuverturesSurDisque, MagasinInutilisableRienNEstPerdu) {
  // Not a regular file: read as empty, and the note refused with its reason.
  fs::create_directories(magasin());
  EXPECT_TRUE(charger_premieres_ouvertures(magasin()).quand.empty());
  EXPECT_NE(noter_premiere_ouverture(magasin(), partie("Bob", 2), origine), std::nullopt);
  EXPECT_TRUE(fs::is_directory(magasin()));
  // A file where the folder should be.
  const fs::path bloque = racine() / "fichier" / "premieres_ouvertures.txt";
  std::ofstream(racine() / "fichier") << "garde";
  const auto refus = noter_premiere_ouverture(bloque, partie("Bob", 2), origine);
  ASSERT_NE(refus, std::nullopt);
  EXPECT_NE(refus->find("impossible de créer le dossier des données"), std::string::npos) << *refus;
  EXPECT_EQ(exemples::octets(racine() / "fichier"), "garde");
  EXPECT_NE(noter_premiere_ouverture({}, partie("Bob", 2), origine), std::nullopt);
}

struct Environnement {
  const char* nom;
  const char* xdg;   // nullptr: unset
  const char* home;  // nullptr: unset
  const char* attendu;
};

class CheminDesDonnees : public testing::TestWithParam<Environnement> {
 protected:
  static void poser(const char* nom, const char* valeur) {
    if (valeur == nullptr)
      unsetenv(nom);
    else
      setenv(nom, valeur, 1);
  }
};

TEST_P(CheminDesDonnees, SelonXdgPuisHome) {
  const Environnement& cas = GetParam();
  poser("XDG_DATA_HOME", cas.xdg);
  poser("HOME", cas.home);
  EXPECT_EQ(chemin_des_premieres_ouvertures(), fs::path(cas.attendu));
}

INSTANTIATE_TEST_SUITE_P(
    Variables, CheminDesDonnees,
    testing::Values(Environnement{"xdg_absolu", "/d", "/m", "/d/pionvert3/premieres_ouvertures.txt"},
                    Environnement{"xdg_relatif_ignore", "rel", "/m",
                                  "/m/.local/share/pionvert3/premieres_ouvertures.txt"},
                    Environnement{"sans_xdg", nullptr, "/m", "/m/.local/share/pionvert3/premieres_ouvertures.txt"},
                    Environnement{"ni_l_un_ni_l_autre", nullptr, nullptr, ""},
                    Environnement{"home_relatif", "", "m", ""}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefile/dossier.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace pionvert {
namespace {

TEST(Dossier, NomSur) {
  struct Cas {
    const char* nom;
    const char* sur;
  };
  for (const Cas& cas : {Cas{"Alice", "Alice"},
                         {"H\xC3\xA9l\xC3\xA8ne", "H\xC3\xA9l\xC3\xA8ne"},
                         {"../x", "_._x"},
                         {"a/b", "a_b"},
                         {".cache", "_cache"},
                         {"a.b.", "a.b."},
                         {"..", "_."},
                         {"\\:*?\"<>|", "________"},
                         {"tab\there", "tab_here"},
                         {"del\x7F", "del_"},
                         {"c1\xC2\x85x", "c1_x"},
                         {"", ""}}) {
    EXPECT_EQ(nom_sur(cas.nom), cas.sur) << cas.nom;
  }
}

TEST(Dossier, NomDuFichierDeSortie) {
  Partie partie;
  partie.noms[BLANC] = "Alice";
  partie.noms[NOIR] = "Bruno";
  for (auto [nbcoups, nom] : {std::pair{0, "Alice-Bruno_0.sch"},
                              {9, "Alice-Bruno_9.sch"},
                              {12, "Alice-Bruno_12.sch"},
                              {181, "Alice-Bruno_181.sch"}}) {
    partie.nbcoups = static_cast<Entier>(nbcoups);
    EXPECT_EQ(nom_fichier_sortie(partie), nom);
  }
  partie.trait = NOIR;  // white first whoever saves
  partie.noms[NOIR] = "a/b";
  EXPECT_EQ(nom_fichier_sortie(partie), "Alice-a_b_181.sch");
}

#ifndef _WIN32
TEST(Dossier, ParDefaut) {
  const char* ancien = std::getenv("PIONVERT_DOSSIER");
  const std::string sauve = ancien != nullptr ? ancien : "";
  setenv("PIONVERT_DOSSIER", "/tmp/ailleurs", 1);
  EXPECT_EQ(dossier_par_defaut(), "/tmp/ailleurs");
  unsetenv("PIONVERT_DOSSIER");
  EXPECT_EQ(dossier_par_defaut(), std::filesystem::path(std::getenv("HOME")) / "Pionvert");
  EXPECT_EQ(raison_sans_dossier(), "ni PIONVERT_DOSSIER ni HOME n'est défini");
  // A relative HOME would put the games under whatever folder the program starts in.
  const std::string maison = std::getenv("HOME");
  setenv("HOME", "maison/relative", 1);
  EXPECT_EQ(dossier_par_defaut(), std::filesystem::path());
  EXPECT_EQ(raison_sans_dossier(),
            "HOME (« maison/relative ») n'est pas un chemin absolu, et PIONVERT_DOSSIER n'est pas défini");
  setenv("HOME", maison.c_str(), 1);
  if (ancien != nullptr) setenv("PIONVERT_DOSSIER", sauve.c_str(), 1);
}
#endif

}  // namespace
}  // namespace pionvert

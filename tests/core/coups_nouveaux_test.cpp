// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/coups_nouveaux.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "dossier_temporaire.h"
#include "exemples.h"
#include "gamefile/ecriture.h"
#include "gamefile/lecture.h"
#include "partie_jouee.h"

namespace pionvert {
namespace {

namespace fs = std::filesystem;
using namespace exemples;

// A game file as the last mover's program writes it: the moves (SAN, English letters) played
// through the commit, in racine/dossier ("jeu" is the game folder, any other holds received files).
struct Envoi {
  const char* dossier;
  const char* blancs;
  const char* noirs;
  const char* coups;
};

class Veille : public AvecDossier {
 protected:
  fs::path jeu() const { return racine() / "jeu"; }

  fs::path poser(const Envoi& envoi) const {
    std::istringstream coups(envoi.coups);
    Partie partie =
        essai::partie_jouee({std::istream_iterator<std::string>(coups), std::istream_iterator<std::string>()});
    partie.noms[BLANC] = envoi.blancs;
    partie.noms[NOIR] = envoi.noirs;
    fs::create_directories(racine() / envoi.dossier);
    const ResultatEnvoi ecrit = enregistrer(partie, racine() / envoi.dossier);
    EXPECT_TRUE(ecrit.ok) << ecrit.message;
    return ecrit.chemin;
  }

  Inventaire inventaire() const { return inventaire_parties(jeu(), {racine() / "recus"}); }
};

// --- Which games are new ---------------------------------------------------------------------

struct CasNouvelles {
  const char* nom;
  std::vector<Envoi> avant;            // the files when the program last looked
  std::vector<Envoi> apres;            // the files that came since
  std::vector<std::string> nouvelles;  // "white-black" of each new game, in the inventory's order
};

void PrintTo(const CasNouvelles& cas, std::ostream* os) { *os << cas.nom; }

class Nouvelles : public Veille, public testing::WithParamInterface<CasNouvelles> {};

TEST_P(Nouvelles, SeulesLesPartiesAVousChangees) {
  for (const Envoi& envoi : GetParam().avant) poser(envoi);
  const ClesVues vues = cles_des_parties(inventaire());
  for (const Envoi& envoi : GetParam().apres) poser(envoi);
  const Inventaire apres = inventaire();
  std::vector<std::string> nouvelles;
  for (const PartieTrouvee* partie : parties_nouvelles(apres, vues))
    nouvelles.push_back(partie->noms[BLANC] + "-" + partie->noms[NOIR]);
  EXPECT_EQ(nouvelles, GetParam().nouvelles);
}

INSTANTIATE_TEST_SUITE_P(
    Dossiers, Nouvelles,
    testing::Values(
        CasNouvelles{"coup_recu", {{"jeu", "Alice", "Bob", "e4"}}, {{"recus", "Alice", "Bob", "e4 e5"}}, {"Alice-Bob"}},
        CasNouvelles{"premier_coup_recu_d_une_nouvelle_partie", {}, {{"recus", "Alice", "Bob", "e4"}}, {"Alice-Bob"}},
        CasNouvelles{"reponse_du_joueur",
                     {{"jeu", "Alice", "Bob", "e4"}, {"recus", "Alice", "Bob", "e4 e5"}},
                     {{"jeu", "Alice", "Bob", "e4 e5 Nf3"}},
                     {}},
        CasNouvelles{"fichier_deja_vu_recopie_ailleurs",
                     {{"recus", "Alice", "Bob", "e4 e5"}},
                     {{"jeu", "Alice", "Bob", "e4"}, {"recus", "Alice", "Bob", "e4 e5"}},
                     {}},
        CasNouvelles{"memes_coups_autre_adversaire",
                     {{"recus", "Alice", "Bob", "e4 e5"}},
                     {{"recus", "Alice", "Carla", "e4 e5"}},
                     {"Alice-Carla"}},
        CasNouvelles{"mat_recu",
                     {{"jeu", "Alice", "Bob", "e4 e5 Bc4 Nc6 Qh5 Nf6"}},
                     {{"recus", "Alice", "Bob", "e4 e5 Bc4 Nc6 Qh5 Nf6 Qxf7#"}},
                     {}},
        CasNouvelles{"deux_parties_une_seule_a_vous",
                     {{"jeu", "Alice", "Bob", "e4"}, {"jeu", "Alice", "Denis", "d4"}},
                     {{"recus", "Alice", "Bob", "e4 c5"}, {"jeu", "Alice", "Denis", "d4 d5 c4"}},
                     {"Alice-Bob"}}),
    [](const testing::TestParamInfo<CasNouvelles>& info) { return std::string(info.param.nom); });

// A game's key is the same from its record as from the inventory, so that the game the window
// opened is no longer new.
TEST_F(Veille, CleDuFichierOuvertEgaleCleDeLaPartie) {
  const fs::path recu = poser({"recus", "Alice", "Bob", "e4 e5 Nf3"});
  Partie lue;
  ASSERT_EQ(lecture_fic_entree(recu, lue), std::nullopt);
  const Inventaire trouve = inventaire();
  ASSERT_EQ(trouve.parties.size(), 1u);
  EXPECT_EQ(cle_de_partie(lue), cle_de_partie(trouve.parties.front()));
  EXPECT_TRUE(parties_nouvelles(trouve, {cle_de_partie(lue)}).empty());
}

// --- The words of a new move -------------------------------------------------------------------

struct CasTexte {
  const char* nom;
  Envoi recu;
  std::string texte;
};

void PrintTo(const CasTexte& cas, std::ostream* os) { *os << cas.nom; }

class TexteNouveauCoup : public Veille, public testing::WithParamInterface<CasTexte> {};

TEST_P(TexteNouveauCoup, AdversaireEtCoupNumerote) {
  poser(GetParam().recu);
  const Inventaire trouve = inventaire();
  ASSERT_EQ(trouve.parties.size(), 1u);
  EXPECT_EQ(texte_nouveau_coup(trouve.parties.front()), GetParam().texte);
}

INSTANTIATE_TEST_SUITE_P(
    Coups, TexteNouveauCoup,
    testing::Values(
        CasTexte{"coup_des_noirs", {"recus", "Alice", "Bob", "e4 e5 Nf3 Nf6"}, "Nouveau coup de Bob : 2…Cf6"},
        CasTexte{"coup_des_blancs", {"recus", "Alice", "Bob", "d4 d5 c4"}, "Nouveau coup de Alice : 2.c4"},
        CasTexte{"echec", {"recus", "Alice", "Bob", "e4 d5 Bb5+"}, "Nouveau coup de Alice : 2.Fb5+"},
        CasTexte{"roque", {"recus", "Alice", "Bob", "e4 e5 Nf3 Nc6 Bc4 Bc5 O-O"}, "Nouveau coup de Alice : 4.0-0"}),
    [](const testing::TestParamInfo<CasTexte>& info) { return std::string(info.param.nom); });

// A file whose moves do not replay (edited by hand) is announced with its own move text.
TEST_F(Veille, FichierRetoucheAnnonceSonTexte) {
  const fs::path recu = poser({"recus", "Alice", "Bob", "e4 e5"});
  std::string octets = exemples::octets(recu);
  const auto ligne = octets.find(" e7-e5 ");
  ASSERT_NE(ligne, std::string::npos);
  octets.replace(ligne, 7, " e7-e6 ");
  std::ofstream(recu, std::ios::binary | std::ios::trunc) << octets;
  const Inventaire trouve = inventaire();
  ASSERT_EQ(trouve.parties.size(), 1u) << (trouve.ecartes.empty() ? "" : trouve.ecartes.front().raison);
  EXPECT_EQ(texte_nouveau_coup(trouve.parties.front()), "Nouveau coup de Bob : 1…e7-e6");
}

// --- What is kept between starts ---------------------------------------------------------------

TEST_F(Veille, ClesGardeesRelues) {
  const fs::path chemin = racine() / "donnees" / "pionvert3" / "parties_vues";
  const ClesVues cles{0, 1, 0xFFFFFFFFFFFFFFFFULL, 0x0123456789ABCDEFULL};
  ASSERT_EQ(ecrire_cles_vues(chemin, cles), std::nullopt);
  EXPECT_EQ(lire_cles_vues(chemin), cles);
  EXPECT_EQ(ecrire_cles_vues(chemin, {}), std::nullopt);
  EXPECT_EQ(lire_cles_vues(chemin), ClesVues{});
}

TEST_F(Veille, ClesBorneesALEcriture) {
  const fs::path chemin = racine() / "parties_vues";
  ClesVues cles;
  for (std::uint64_t k = 0; k < CLES_VUES_MAX + 5; ++k) cles.insert(k * 0x9E3779B97F4A7C15ULL);
  ASSERT_EQ(ecrire_cles_vues(chemin, cles), std::nullopt);
  const auto relues = lire_cles_vues(chemin);
  ASSERT_TRUE(relues);
  EXPECT_EQ(relues->size(), CLES_VUES_MAX);
}

struct CasAbime {
  const char* nom;
  std::string octets;
};

void PrintTo(const CasAbime& cas, std::ostream* os) { *os << cas.nom; }

class ClesAbimees : public AvecDossier, public testing::WithParamInterface<CasAbime> {};

TEST_P(ClesAbimees, IgnoreesSansToucherAuFichier) {
  const fs::path chemin = racine() / "parties_vues";
  std::ofstream(chemin, std::ios::binary) << GetParam().octets;
  EXPECT_EQ(lire_cles_vues(chemin), std::nullopt);
  EXPECT_EQ(exemples::octets(chemin), GetParam().octets);
}

const std::string ENTETE = "Pionvert3 parties vues 1\n";

INSTANTIATE_TEST_SUITE_P(Fichiers, ClesAbimees,
                         testing::Values(CasAbime{"vide", ""},
                                         CasAbime{"autre_entete", "Pionvert3 parties vues 2\n0000000000000001\n"},
                                         CasAbime{"ligne_coupee", ENTETE + "00000000000000"},
                                         CasAbime{"sans_fin_de_ligne", ENTETE + "0000000000000001"},
                                         CasAbime{"pas_hexadecimal", ENTETE + "00000000000000g1\n"},
                                         CasAbime{"signe", ENTETE + "-000000000000001\n"},
                                         CasAbime{"fin_de_ligne_windows", ENTETE + "000000000000001\r\n"},
                                         CasAbime{"trop_grand", ENTETE +
                                                                    [] {
                                                                      std::string lignes;
                                                                      for (std::size_t k = 0; k <= CLES_VUES_MAX; ++k)
                                                                        lignes += "0000000000000001\n";
                                                                      return lignes;
                                                                    }()}),
                         [](const testing::TestParamInfo<CasAbime>& info) { return std::string(info.param.nom); });

TEST_F(Veille, AbsentOuDossierIgnore) {
  EXPECT_EQ(lire_cles_vues(racine() / "absent"), std::nullopt);
  EXPECT_EQ(lire_cles_vues(racine()), std::nullopt);
}

// An unwritable folder: the reason said, what was kept left as it was.
TEST_F(Veille, DossierNonInscriptible) {
  if (geteuid() == 0) GTEST_SKIP() << "root écrit partout";
  const fs::path chemin = racine() / "parties_vues";
  ASSERT_EQ(ecrire_cles_vues(chemin, {7}), std::nullopt);
  const std::string avant = exemples::octets(chemin);
  fs::permissions(racine(), fs::perms::owner_read | fs::perms::owner_exec);
  const auto raison = ecrire_cles_vues(chemin, {8});
  fs::permissions(racine(), fs::perms::owner_all);
  ASSERT_TRUE(raison);
  EXPECT_FALSE(raison->empty());
  EXPECT_EQ(exemples::octets(chemin), avant);
}

}  // namespace
}  // namespace pionvert

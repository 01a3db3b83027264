// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "carnet_essai.h"
#include "dossier_temporaire.h"
#include "notebook/ecriture_carnet.h"
#include "notebook/import_carnet.h"

namespace pionvert {
namespace {

using essai::jouer_ligne;
using essai::lu;

// A game of the notebook with all it can hold: a comment before the first move, glyphs and NAGs,
// black and white variations, nested ones, comments inside them, and a main line long enough to
// wrap.
EntreeCarnet entree_riche() {
  EntreeCarnet entree;
  for (const auto& [nom, valeur] : {std::pair{"Event", "Tournoi \"amical\""},
                                    {"Site", "?"},
                                    {"Date", "2026.12.25"},
                                    {"Round", "-"},
                                    {"White", "Alice"},
                                    {"Black", "Bruno"},
                                    {"Result", "*"}})
    poser_etiquette(entree, nom, valeur);
  Arbre& a = entree.arbre;
  commenter(a.racine(), "Préparation pour la ronde 3");
  Noeud& e5 = jouer_ligne(a, a.racine(), {"e4", "e5"});
  poser_glyphe(*e5.parent, 1);
  ajouter_nag(*e5.parent, 14);
  Noeud& c5 = jouer_ligne(a, *e5.parent, {"c5", "Nf3"});
  commenter(*c5.parent, "la sicilienne, à éviter ?");
  poser_glyphe(*c5.parent, 6);
  jouer_ligne(a, *c5.parent, {"c3", "d5"});
  jouer_ligne(a, a.racine(), {"d4", "Nf6"});
  Noeud& fin = jouer_ligne(a, e5,
                           {"Nf3", "Nc6", "Bb5", "a6", "Ba4", "Nf6", "O-O", "Be7", "Re1", "b5", "Bb3", "d6", "c3",
                            "O-O", "h3", "Nb8", "d4", "Nbd7"});
  commenter(fin, "la Breyer, une longue explication qui passe la largeur d'une ligne de PGN pour voir la coupure");
  commenter(jouer_ligne(a, *fin.parent, {"Bb7"}),
            "les moteurs donnent 52 % puis 55 % puis 60 % et même 61 % selon la profondeur, soit 70 % "
            "pour les blancs, % toujours");
  return entree;
}

TEST(CarnetPgn, AllerRetourDonneLeMemeArbre) {
  const EntreeCarnet entree = entree_riche();
  const std::string texte = texte_entree(entree);
  const std::vector<EntreeCarnet> relues = lu(texte + texte_entree(entree_riche()));
  ASSERT_EQ(relues.size(), 2u) << texte;
  EXPECT_TRUE(relues[0].arbre == entree.arbre) << texte;
  EXPECT_EQ(relues[0].arbre.taille(), entree.arbre.taille());
  EXPECT_EQ(relues[0].arbre.racine().commentaire, "Préparation pour la ronde 3");
  ASSERT_EQ(relues[0].etiquettes.size(), entree.etiquettes.size());
  EXPECT_EQ(*valeur_etiquette(relues[0], "Event"), "Tournoi \"amical\"");
  EXPECT_EQ(relues[0].resultat, "*");
  EXPECT_EQ(texte_entree(relues[0]), texte) << "a second writing changes nothing";
  std::istringstream lignes(texte);
  for (std::string ligne; std::getline(lignes, ligne);) EXPECT_LE(ligne.size(), 79u) << ligne;
  EXPECT_NE(
      texte.find("1. e4 $1 $14 (1. d4 Nf6) 1... e5 (1... c5 $6 {la\nsicilienne, à éviter ?} 2. Nf3 (2. c3 d5)) 2. Nf3"),
      std::string::npos)
      << texte;
}

TEST(CarnetPgn, PourcentJamaisEnDebutDeLigne) {
  // Cut before its "%", the comment's second line would be an escape line, skipped by readers.
  EntreeCarnet entree;
  commenter(jouer_ligne(entree.arbre, entree.arbre.racine(), {"e4"}), std::string(70, 'x') + " 100 % % sûr");
  const std::string texte = texte_entree(entree);
  EXPECT_EQ(texte.find("\n%"), std::string::npos) << texte;
  const std::vector<EntreeCarnet> relues = lu(texte);
  ASSERT_EQ(relues.size(), 1u);
  EXPECT_EQ(relues[0].arbre.racine().enfants[0]->commentaire, entree.arbre.racine().enfants[0]->commentaire);
}

TEST(CarnetPgn, LuDepuisUnPgnDEtranger) {
  const std::vector<EntreeCarnet> entrees =
      lu("[Event \"Base\"]\n\n"
         "{ouverture} 1.e4!? {le coup du roi ;-)} (1.d4 $2 {trop calme}) (1.c4) 1...e5 (1...c5 2.Nf3\n"
         "(2.c3) d6) ; le reste de la ligne est ignoré\n"
         "2.Nf3 $1 Nc6 ({Au lieu de} 2...d6) 1-0\n\n"
         "1. d4 d5 *\n");
  ASSERT_EQ(entrees.size(), 2u);
  const Arbre& a = entrees[0].arbre;
  EXPECT_EQ(essai::coups_ecrits(a),
            "{ouverture} 1. e4 $5 {le coup du roi ;-)} (1. d4 $2 {trop calme}) (1. c4) 1... e5 (1... c5 2. Nf3 (2. c3) "
            "2... d6) 2. Nf3 $1 Nc6 (2... d6 {Au lieu de})");
  EXPECT_EQ(entrees[0].resultat, "1-0");
  EXPECT_TRUE(entrees[1].etiquettes.empty());
  EXPECT_EQ(essai::coups_ecrits(entrees[1].arbre), "1. d4 d5");
}

struct CasRefus {
  const char* nom;
  std::string pgn;
  int ligne;
  const char* message;  // a part of it
};

class CarnetRefuse : public testing::TestWithParam<CasRefus> {};

TEST_P(CarnetRefuse, LigneEtRaison) {
  std::istringstream flux(GetParam().pgn);
  const auto lecture = lire_carnet(flux);
  ASSERT_TRUE(std::holds_alternative<ErreurPgn>(lecture));
  const ErreurPgn& erreur = std::get<ErreurPgn>(lecture);
  EXPECT_EQ(erreur.ligne, GetParam().ligne) << erreur.message;
  EXPECT_NE(erreur.message.find(GetParam().message), std::string::npos) << erreur.message;
}

std::string fois(int n, const std::string& texte) {
  std::string tout;
  for (int i = 0; i < n; ++i) tout += texte;
  return tout;
}

INSTANTIATE_TEST_SUITE_P(
    Carnet, CarnetRefuse,
    testing::Values(
        CasRefus{"coup_illegal", "[White \"A\"]\n\n1. e4 e5\n2. Ke3 *\n", 4, "« Ke3 »"},
        CasRefus{"coup_illegal_dans_une_variante", "1. e4 (1. d4 Nf3) *\n", 1, "« Nf3 »"},
        CasRefus{"lettres_francaises", "1. e4 e5 2. Cf3 *\n", 1, "« Cf3 »"},
        CasRefus{"variante_jamais_fermee", "1. e4\n(1. d4 d5\n*\n", 2, "jamais fermée"},
        CasRefus{"variante_avant_tout_coup", "(1. e4) *\n", 1, "avant tout coup"},
        CasRefus{"parenthese_fermante_seule", "1. e4 ) *\n", 1, "pas été ouverte"},
        CasRefus{"commentaire_jamais_ferme", "1. e4\n{sans fin\n\n", 2, "jamais fermé"},
        CasRefus{"commentaire_trop_long", std::string("1. e4 {").append(5000, 'x') + "} *\n", 1, "4096 octets"},
        CasRefus{"commentaires_d_un_coup_trop_longs",
                 std::string("1. e4 ").append(fois(3, std::string("{").append(2000, 'x').append("} "))) + "*\n", 1,
                 "4096 octets"},
        CasRefus{"variantes_trop_imbriquees", std::string("1. e4 ").append(fois(1001, "(1. d4 ")) + "\n", 1,
                 "1000 variantes"},
        CasRefus{"chaine_parmi_les_coups", "1. e4 \"e5\" *\n", 1, "inattendu"},
        CasRefus{"position_posee", "[SetUp \"1\"]\n[FEN \"8/8/8/8/8/8/8/K1k5 w - - 0 1\"]\n\n1. Kb1 *\n", 1,
                 "position posée"},
        CasRefus{"trop_de_parties", fois(10'001, "*\n"), 10'001, "10000 parties"}),
    [](const auto& info) { return std::string(info.param.nom); });

class CarnetPgnExtract : public exemples::AvecDossier {};

TEST_F(CarnetPgnExtract, LuSansAvertissement) {
  const std::string programme = PIONVERT_PGN_EXTRACT;
  if (programme.empty()) GTEST_SKIP() << "pgn-extract n'est pas installé (scripts/installer.sh l'installe)";
  const std::filesystem::path pgn = racine() / "carnet.pgn", journal = racine() / "journal", relu = racine() / "relu";
  std::ofstream(pgn) << texte_entree(entree_riche()) << texte_entree(entree_riche());
  const std::string commande =
      programme + " -l'" + journal.string() + "' -o'" + relu.string() + "' '" + pgn.string() + "' > /dev/null 2>&1";
  ASSERT_EQ(std::system(commande.c_str()), 0);
  std::ifstream flux(journal);
  const std::string texte{std::istreambuf_iterator<char>(flux), {}};
  EXPECT_EQ(texte.find("Line number"), std::string::npos) << texte;
  EXPECT_NE(texte.find("2 games matched out of 2."), std::string::npos) << texte;
  // Its own writing of the notebook reads back into the same tree.
  std::ifstream sortie(relu);
  const std::vector<EntreeCarnet> relues = lu(std::string{std::istreambuf_iterator<char>(sortie), {}});
  ASSERT_EQ(relues.size(), 2u);
  EXPECT_TRUE(relues[1].arbre == entree_riche().arbre);
}

TEST(ImportCarnet, GardeCommentairesVariantesEtEtiquettes) {
  std::istringstream flux(
      "[Event \"Première\"]\n\n1. e4 *\n\n"
      "[Event \"Open de Lyon\"]\n[Site \"Lyon\"]\n[Date \"2024.05.01\"]\n[Round \"4\"]\n[White \"A\"]\n[Black \"B\"]\n"
      "[Result \"1-0\"]\n[WhiteElo \"2100\"]\n[BlackElo \"1980\"]\n[Annotator \"X\"]\n[Termination \"normal\"]\n\n"
      "1. e4 e5 {symétrique} 2. Qh5?! (2. Nf3) Nc6 3. Bc4 Nf6?? 4. Qxf7# 1-0\n");
  auto lue = entree_importee(flux, 2);
  ASSERT_TRUE(std::holds_alternative<EntreeCarnet>(lue)) << std::get<ErreurPgn>(lue).message;
  const EntreeCarnet& entree = std::get<EntreeCarnet>(lue);
  std::vector<std::string> noms;
  for (const EtiquettePgn& e : entree.etiquettes) noms.push_back(e.nom);
  EXPECT_EQ(noms, (std::vector<std::string>{"Event", "Site", "Date", "Round", "White", "Black", "Result", "Termination",
                                            "WhiteElo", "BlackElo"}));
  EXPECT_EQ(entree.resultat, "1-0");
  EXPECT_EQ(essai::coups_ecrits(entree.arbre),
            "1. e4 e5 {symétrique} 2. Qh5 $6 (2. Nf3) 2... Nc6 3. Bc4 Nf6 $4 4. Qxf7#");
  std::istringstream absente("1. e4 *\n");
  EXPECT_TRUE(std::holds_alternative<ErreurPgn>(entree_importee(absente, 2)));
}

}  // namespace
}  // namespace pionvert

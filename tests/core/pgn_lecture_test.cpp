// SPDX-License-Identifier: GPL-3.0-or-later
#include "pgn/pgn_lecture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace pionvert {
namespace {

std::variant<PartiePgn, ErreurPgn> lire(const std::string& texte, int numero = 1, std::size_t max_coups = 999) {
  std::istringstream flux(texte);
  return lire_partie_pgn(flux, numero, max_coups);
}

std::string coups(const PartiePgn& partie) {
  std::string texte;
  for (const CoupPgn& coup : partie.coups) texte += (texte.empty() ? "" : " ") + coup.san;
  return texte;
}

struct CasPartie {
  const char* nom;
  std::string pgn;
  int numero;
  const char* coups;
  const char* resultat;
};

class LecturePgn : public ::testing::TestWithParam<CasPartie> {};

TEST_P(LecturePgn, GardeLaLignePrincipale) {
  const auto lue = lire(GetParam().pgn, GetParam().numero);
  ASSERT_TRUE(std::holds_alternative<PartiePgn>(lue)) << std::get<ErreurPgn>(lue).message;
  EXPECT_EQ(coups(std::get<PartiePgn>(lue)), GetParam().coups);
  EXPECT_EQ(std::get<PartiePgn>(lue).resultat, GetParam().resultat);
}

INSTANTIATE_TEST_SUITE_P(
    Syntaxe, LecturePgn,
    ::testing::Values(
        CasPartie{"numeros", "1. e4 e5 2. Nf3 Nc6 *", 1, "e4 e5 Nf3 Nc6", "*"},
        CasPartie{"numeros_colles", "1.e4 e5 2.Nf3 2...Nc6 1-0", 1, "e4 e5 Nf3 Nc6", "1-0"},
        CasPartie{"numero_des_noirs", "[Event \"x\"]\n\n12... Nf6 13. d4 0-1", 1, "Nf6 d4", "0-1"},
        CasPartie{"commentaires", "1. e4 {le meilleur (dit-on) 1-0} e5 ; 1-0 ici aussi\n2. Nf3 1/2-1/2", 1, "e4 e5 Nf3",
                  "1/2-1/2"},
        CasPartie{"variantes_imbriquees", "1. e4 (1. d4 d5 (1... Nf6 2. c4) 2. c4) 1... e5 2. Nf3 *", 1, "e4 e5 Nf3",
                  "*"},
        CasPartie{"annotations", "1. e4! e5? 2. Nf3!? Nc6?! 3. Bb5!! a6?? 4. Ba4 $1 Nf6 $14 *", 1,
                  "e4 e5 Nf3 Nc6 Bb5 a6 Ba4 Nf6", "*"},
        CasPartie{"en_passant_note", "1. e4 a6 2. e5 d5 3. exd6 e.p. Qxd6 *", 1, "e4 a6 e5 d5 exd6 Qxd6", "*"},
        CasPartie{"roques_zeros", "1. e4 e5 2. Nf3 Nf6 3. Bc4 Bc5 4. 0-0 O-O *", 1, "e4 e5 Nf3 Nf6 Bc4 Bc5 0-0 O-O",
                  "*"},
        CasPartie{"fins_de_ligne_windows", "[White \"A\"]\r\n[Black \"B\"]\r\n\r\n1. e4\r\ne5 *\r\n", 1, "e4 e5", "*"},
        CasPartie{"marque_d_ordre", "\xEF\xBB\xBF[White \"A\"]\n\n1. d4 *", 1, "d4", "*"},
        CasPartie{"ligne_d_echappement", "% produit par un autre programme\n1. c4 *", 1, "c4", "*"},
        CasPartie{"sans_resultat", "1. e4 e5", 1, "e4 e5", ""},
        CasPartie{"commentaire_plus_long_qu_une_chaine", "1. e4 {" + std::string(5000, 'x') + "} e5 *", 1, "e4 e5",
                  "*"},
        CasPartie{"deuxieme_partie", "[Event \"a\"]\n1. e4 *\n\n[Event \"b\"]\n1. d4 { [x] } d5 1-0\n", 2, "d4 d5",
                  "1-0"},
        CasPartie{"troisieme_apres_une_sans_resultat",
                  "[Event \"a\"]\n1. e4 (1. d4 *) e5\n[Event \"b\"]\n1. c4 0-1\n[Event \"c\"]\n1. Nf3 *", 3, "Nf3",
                  "*"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(LecturePgn, EtiquettesAvecEchappements) {
  const auto lue = lire("[White \"Le \\\"Fou\\\" \\\\ Dupont\"]\n[Black \"Zoé\"]\n\n1. e4 *");
  ASSERT_TRUE(std::holds_alternative<PartiePgn>(lue));
  const auto& etiquettes = std::get<PartiePgn>(lue).etiquettes;
  ASSERT_EQ(etiquettes.size(), 2u);
  EXPECT_EQ(etiquettes[0].nom, "White");
  EXPECT_EQ(etiquettes[0].valeur, "Le \"Fou\" \\ Dupont");
  EXPECT_EQ(etiquettes[1].valeur, "Zoé");
  EXPECT_EQ(etiquettes[1].ligne, 2);
}

TEST(LecturePgn, LigneDeChaqueCoup) {
  const auto lue = lire("[Event \"x\"]\n\n1. e4 {un\ncommentaire\nlong} e5\r\n2. Nf3 *");
  ASSERT_TRUE(std::holds_alternative<PartiePgn>(lue));
  const auto& coups = std::get<PartiePgn>(lue).coups;
  ASSERT_EQ(coups.size(), 3u);
  EXPECT_EQ(coups[0].ligne, 3);
  EXPECT_EQ(coups[1].ligne, 5);
  EXPECT_EQ(coups[2].ligne, 6);
}

// n tags "[a "xx…"]" of a value of longueur bytes, one a line, then a move.
std::string etiquettes(std::size_t n, std::size_t longueur) {
  std::string pgn;
  for (std::size_t k = 0; k < n; ++k) pgn += "[a \"" + std::string(longueur, 'x') + "\"]\n";
  return pgn + "\n1. e4 *\n";
}

// As many tags and tag bytes as a game may hold: the longest tag section taken.
TEST(LecturePgn, EtiquettesJusquALaLimite) {
  const auto lue = lire(etiquettes(ETIQUETTES_MAX, OCTETS_ETIQUETTES_MAX / ETIQUETTES_MAX - 1));
  ASSERT_TRUE(std::holds_alternative<PartiePgn>(lue)) << std::get<ErreurPgn>(lue).message;
  EXPECT_EQ(std::get<PartiePgn>(lue).etiquettes.size(), ETIQUETTES_MAX);
  EXPECT_EQ(coups(std::get<PartiePgn>(lue)), "e4");
}

struct CasErreur {
  const char* nom;
  std::string pgn;
  int numero;
  int ligne;
  const char* message;
};

class ErreurLecturePgn : public ::testing::TestWithParam<CasErreur> {};

TEST_P(ErreurLecturePgn, NommeLaLigne) {
  const auto lue = lire(GetParam().pgn, GetParam().numero, 4);
  ASSERT_TRUE(std::holds_alternative<ErreurPgn>(lue));
  EXPECT_EQ(std::get<ErreurPgn>(lue).ligne, GetParam().ligne);
  EXPECT_EQ(std::get<ErreurPgn>(lue).message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Fautes, ErreurLecturePgn,
    ::testing::Values(
        CasErreur{"commentaire_ouvert", "1. e4\n{ sans fin\n\n", 1, 2,
                  "le commentaire ouvert par « { » n'est jamais fermé"},
        CasErreur{"variante_ouverte", "1. e4\n(1. d4 d5\n", 1, 2, "la variante ouverte par « ( » n'est jamais fermée"},
        CasErreur{"parenthese_seule", "1. e4 ) e5 *", 1, 1, "« ) » ferme une variante qui n'a pas été ouverte"},
        CasErreur{"valeur_sans_guillemets", "[White Dupont]\n1. e4 *", 1, 1,
                  "la valeur de l'étiquette White doit être entre guillemets"},
        CasErreur{"etiquette_non_fermee", "[White \"Dupont\"\n1. e4 *", 1, 2,
                  "« ] » est attendu après la valeur de l'étiquette White"},
        CasErreur{"caractere_inattendu", "1. e4 & e5 *", 1, 1, "caractère inattendu : « & »"},
        CasErreur{"chaine_trop_longue", "[White \"" + std::string(5000, 'a') + "\"]\n1. e4 *", 1, 1,
                  "une chaîne de plus de 4096 octets"},
        CasErreur{"mot_trop_long", "1. e4 " + std::string(5000, 'N') + " *", 1, 1, "un mot de plus de 4096 octets"},
        CasErreur{"nag_trop_long", "1. e4 $" + std::string(5000, '1') + " e5 *", 1, 1, "un NAG de plus de 4096 octets"},
        CasErreur{"annotation_trop_longue", "1. e4\n" + std::string(5000, '!') + " e5 *", 1, 2,
                  "une annotation de plus de 4096 octets"},
        CasErreur{"une_etiquette_de_trop", etiquettes(257, 1), 1, 257,
                  "la partie a plus de 256 étiquettes, bien plus qu'une vraie"},
        // 257 bytes on line 1, 256 on each next: the 256th tag passes 65,536 by one byte.
        CasErreur{"un_octet_d_etiquette_de_trop", "[b \"" + std::string(256, 'x') + "\"]\n" + etiquettes(255, 255), 1,
                  256, "les étiquettes de la partie passent 65536 octets, bien plus que celles d'une vraie"},
        CasErreur{"octet_inattendu", "1. e4\n\xC3\xA9 *", 1, 2, "caractère inattendu : l'octet 0xC3"},
        CasErreur{"trop_de_coups", "1. e4 e5 2. Nf3 Nc6\n3. Bb5 *", 1, 2,
                  "la partie dépasse 4 demi-coups, le plus qu'un fichier de partie puisse contenir"},
        CasErreur{"fichier_vide", "  \n", 1, 0, "le fichier ne contient aucune partie"},
        CasErreur{"partie_absente", "1. e4 *\n1. d4 *\n", 3, 0, "le fichier ne contient que 2 parties"},
        CasErreur{"pourcent_en_milieu_de_ligne", "1. e4 % e5\n*", 1, 1, "caractère inattendu : « % »"}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace pionvert

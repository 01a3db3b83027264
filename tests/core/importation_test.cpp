// SPDX-License-Identifier: GPL-3.0-or-later
#include "pgn/importation.h"

#include <gtest/gtest.h>

#include <sstream>

#include "gamefile/noms.h"
#include "partie_jouee.h"

namespace pionvert {
namespace {

using essai::fichier_joue;

std::variant<PartieImportee, ErreurImport> importer(const std::string& pgn, OptionsImport options = {}) {
  std::istringstream flux(pgn);
  return importer_pgn(flux, options);
}

std::string fichier_importe(const std::string& pgn, OptionsImport options = {}) {
  const auto importee = importer(pgn, options);
  if (const auto* faute = std::get_if<ErreurImport>(&importee)) {
    ADD_FAILURE() << faute->message;
    return "";
  }
  return octets_fichier(lignes_fichier(std::get<PartieImportee>(importee).partie));
}

const std::string roster = "[Event \"Tournoi \\\"open\\\" \\\\ 2024\"]\n[White \"Alice\"]\n[Black \"Bruno\"]\n\n";

struct CasImport {
  const char* nom;
  std::string pgn;
  std::vector<std::string> coups;  // the same game in English SAN, played as jouer plays it
  int numero = 1;
};

class Import : public ::testing::TestWithParam<CasImport> {};

// Byte for byte the file that playing the same moves one by one gives.
TEST_P(Import, DonneLeFichierDeLaPartieJouee) {
  OptionsImport options;
  options.numero = GetParam().numero;
  EXPECT_EQ(fichier_importe(GetParam().pgn, options), fichier_joue(GetParam().coups));
}

void attendre_la_meme_position(const PositionJouee& importee, const PositionJouee& rejouee, std::size_t k) {
  EXPECT_EQ(importee.position, rejouee.position) << "demi-coup " << k;
  EXPECT_EQ(importee.horloge, rejouee.horloge) << "demi-coup " << k;
  EXPECT_EQ(importee.prise_en_passant, rejouee.prise_en_passant) << "demi-coup " << k;
}

// The history played with the import is the one its file replays to, so the notebook can use it.
TEST_P(Import, SonHistoriqueEstCeluiDuFichierRejoue) {
  OptionsImport options;
  options.numero = GetParam().numero;
  const auto importee = importer(GetParam().pgn, options);
  ASSERT_TRUE(std::holds_alternative<PartieImportee>(importee));
  const PartieImportee& importation = std::get<PartieImportee>(importee);
  const auto rejoue = rejouer(importation.partie);
  ASSERT_TRUE(std::holds_alternative<Historique>(rejoue));
  const Historique& attendu = std::get<Historique>(rejoue);
  const Historique& historique = importation.historique;
  EXPECT_EQ(historique.noms, attendu.noms);
  attendre_la_meme_position(historique.depart, attendu.depart, 0);
  ASSERT_EQ(historique.demi_coups.size(), attendu.demi_coups.size());
  for (std::size_t k = 0; k < attendu.demi_coups.size(); ++k) {
    const DemiCoupJoue& demi = historique.demi_coups[k];
    const DemiCoupJoue& rejouee = attendu.demi_coups[k];
    EXPECT_EQ(demi.camp, rejouee.camp) << "demi-coup " << k + 1;
    EXPECT_EQ(demi.coup, rejouee.coup) << "demi-coup " << k + 1;
    EXPECT_EQ(std::pair(demi.prise, demi.pion), std::pair(rejouee.prise, rejouee.pion)) << "demi-coup " << k + 1;
    EXPECT_EQ(demi.texte, rejouee.texte);
    EXPECT_EQ(demi.san, rejouee.san);
    EXPECT_EQ(demi.san_francais, rejouee.san_francais);
    attendre_la_meme_position(demi.apres, rejouee.apres, k + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Syntaxe, Import,
    ::testing::Values(
        CasImport{"numeros_et_resultat",
                  roster + "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 1/2-1/2\n",
                  {"e4", "e5", "Nf3", "Nc6", "Bb5", "a6"}},
        CasImport{"numeros_des_noirs", roster + "1.e4 1...e5 2.Nf3 2... Nc6 *", {"e4", "e5", "Nf3", "Nc6"}},
        CasImport{"lettres_francaises",
                  roster + "1. e4 e5 2. Cf3 Cc6 3. Fb5 a6 4. 0-0 Cf6 5. Te1 Fe7 6. De2 d6 7. c3 0-0 *",
                  {"e4", "e5", "Nf3", "Nc6", "Bb5", "a6", "O-O", "Nf6", "Re1", "Be7", "Qe2", "d6", "c3", "O-O"}},
        CasImport{"promotion_francaise",
                  roster + "1. e4 d5 2. e5 f5 3. exf6 Cc6 4. fxg7 Ff5 5. gxh8=C *",
                  {"e4", "d5", "e5", "f5", "exf6", "Nc6", "fxg7", "Bf5", "gxh8=N"}},
        CasImport{"roques_en_zeros",
                  roster + "1. e4 e5 2. Nf3 Nf6 3. Bc4 Bc5 4. 0-0 0-0 *",
                  {"e4", "e5", "Nf3", "Nf6", "Bc4", "Bc5", "O-O", "O-O"}},
        CasImport{
            "en_passant_note", roster + "1. e4 a6 2. e5 d5 3. exd6 e.p. c5 *", {"e4", "a6", "e5", "d5", "exd6", "c5"}},
        CasImport{"annotations",
                  roster + "1. e4! e5?! 2. Nf3 $1 Nc6 $2 3. Bb5!? a6?? *",
                  {"e4", "e5", "Nf3", "Nc6", "Bb5", "a6"}},
        CasImport{
            "commentaires_et_variantes",
            roster + "1. e4 {le coup du roi} e5 ; la réponse classique\n2. Nf3 (2. f4 exf4 (2... d5) 3. Nf3) Nc6 *",
            {"e4", "e5", "Nf3", "Nc6"}},
        CasImport{"fins_de_ligne_windows_et_marque",
                  "\xEF\xBB\xBF[White \"Alice\"]\r\n[Black \"Bruno\"]\r\n\r\n1. d4 d5\r\n*\r\n",
                  {"d4", "d5"}},
        CasImport{"promotion_avec_prise",
                  roster + "1. e4 d5 2. e5 f5 3. exf6 Nc6 4. fxg7 Bf5 5. gxh8=N *",
                  {"e4", "d5", "e5", "f5", "exf6", "Nc6", "fxg7", "Bf5", "gxh8=N"}},
        CasImport{"seulement_des_tours_en_anglais", roster + "1. a4 a5 2. Ra3 Ra6 *", {"a4", "a5", "Ra3", "Ra6"}},
        CasImport{"seulement_le_roi_en_francais", roster + "1. e4 e5 2. Re2 Re7 *", {"e4", "e5", "Ke2", "Ke7"}},
        CasImport{"troisieme_partie",
                  "[White \"X\"]\n[Black \"Y\"]\n\n1. c4 *\n\n" + roster + "1. d4 *\n\n" + roster + "1. e4 c5 *\n",
                  {"e4", "c5"},
                  3},
        CasImport{"mise_en_place_zero", roster + "[SetUp \"0\"]\n\n1. e4 e5 *", {"e4", "e5"}}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(ImportPgn, NomsWindows1252EtOptions) {
  const std::string pgn = "[White \"Ren\xE9\"]\n[Black \"Zo\xC3\xAB\"]\n\n1. e4 *";
  const auto importee = importer(pgn);
  ASSERT_TRUE(std::holds_alternative<PartieImportee>(importee)) << std::get<ErreurImport>(importee).message;
  EXPECT_EQ(std::get<PartieImportee>(importee).partie.noms[BLANC], "René");
  EXPECT_EQ(std::get<PartieImportee>(importee).partie.noms[NOIR], "Zoë");
  EXPECT_FALSE(std::get<PartieImportee>(importee).noms_rendus_valides);
  OptionsImport options;
  options.blancs = "Alice";
  const auto renommee = importer(pgn, options);
  ASSERT_TRUE(std::holds_alternative<PartieImportee>(renommee));
  EXPECT_EQ(std::get<PartieImportee>(renommee).partie.noms[BLANC], "Alice");
  EXPECT_EQ(std::get<PartieImportee>(renommee).partie.noms[NOIR], "Zoë");
}

TEST(ImportPgn, PartieSansCoupEstUneNouvellePartie) {
  const auto importee = importer(roster + "*");
  ASSERT_TRUE(std::holds_alternative<PartieImportee>(importee));
  EXPECT_EQ(octets_fichier(lignes_fichier(std::get<PartieImportee>(importee).partie)), fichier_joue({}));
}

TEST(ImportPgn, PositionDeDepartEnFenAcceptee) {
  for (const std::string fen : {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                                "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -"}) {
    EXPECT_EQ(fichier_importe(roster + "[SetUp \"1\"]\n[FEN \"" + fen + "\"]\n\n1. e4 *"), fichier_joue({"e4"})) << fen;
  }
}

TEST(ImportPgn, VariantesDesEchecsAcceptees) {
  for (const std::string variante : {"Standard", "chess", "CHESS", "From Position", ""}) {
    EXPECT_EQ(fichier_importe(roster + "[Variant \"" + variante + "\"]\n\n1. e4 *"), fichier_joue({"e4"})) << variante;
  }
}

struct CasNoms {
  const char* nom;
  std::string etiquettes;
  std::optional<std::string> blancs, noirs;  // given as --blancs, --noirs
  std::string attendu_blancs, attendu_noirs;
  std::optional<std::string> remarque;
};

class NomsImportes : public ::testing::TestWithParam<CasNoms> {};

// Made the names a player would have typed, each change said in one line.
TEST_P(NomsImportes, RendusValides) {
  OptionsImport options;
  options.blancs = GetParam().blancs;
  options.noirs = GetParam().noirs;
  const auto importee = importer(GetParam().etiquettes + "\n1. e4 *", options);
  ASSERT_TRUE(std::holds_alternative<PartieImportee>(importee)) << std::get<ErreurImport>(importee).message;
  const PartieImportee& partie = std::get<PartieImportee>(importee);
  EXPECT_EQ(partie.partie.noms[BLANC], GetParam().attendu_blancs);
  EXPECT_EQ(partie.partie.noms[NOIR], GetParam().attendu_noirs);
  EXPECT_EQ(partie.noms_rendus_valides, GetParam().remarque);
  EXPECT_EQ(verifier_noms(partie.partie.noms[BLANC], partie.partie.noms[NOIR]), std::nullopt);
}

const std::string rendus = "noms des joueurs rendus valides : ";

INSTANTIATE_TEST_SUITE_P(
    Noms, NomsImportes,
    ::testing::Values(
        CasNoms{"deux_inconnus",
                "[White \"?\"]\n[Black \"?\"]\n",
                {},
                {},
                "Blancs",
                "Noirs",
                rendus + "« Blancs » de l'étiquette White « ? », « Noirs » de l'étiquette Black « ? »"},
        CasNoms{"etiquettes_absentes",
                "",
                {},
                {},
                "Blancs",
                "Noirs",
                rendus + "« Blancs » faute d'étiquette White, « Noirs » faute d'étiquette Black"},
        CasNoms{"nom_vide",
                "[White \"\"]\n[Black \"Bruno\"]\n",
                {},
                {},
                "Blancs",
                "Bruno",
                rendus + "« Blancs » de l'étiquette White «  »"},
        CasNoms{"blancs_autour",
                "[White \" Dupont, Jean \"]\n[Black \"\xC2\xA0Zo\xC3\xAB\t\"]\n",
                {},
                {},
                "Dupont, Jean",
                "Zoë",
                rendus + "« Dupont, Jean » de l'étiquette White «  Dupont, Jean  », « Zoë » de l'étiquette Black "
                         "« \xC2\xA0Zoë? »"},
        CasNoms{"partie_en_consultation",
                "[White \"Alice / Bruno\"]\n[Black \"Carl\\\\Dora\"]\n",
                {},
                {},
                "Alice - Bruno",
                "Carl-Dora",
                rendus + "« Alice - Bruno » de l'étiquette White « Alice / Bruno », « Carl-Dora » de l'étiquette "
                         "Black « Carl\\Dora »"},
        CasNoms{"controle_et_direction",
                "[White \"Ali\nce\xE2\x80\xAE\"]\n[Black \"Bruno\"]\n",
                {},
                {},
                "Ali ce",
                "Bruno",
                rendus + "« Ali ce » de l'étiquette White « Ali?ce? »"},
        CasNoms{"noms_egaux",
                "[White \"NN\"]\n[Black \"NN\"]\n",
                {},
                {},
                "NN (Blancs)",
                "NN (Noirs)",
                rendus + "« NN (Blancs) » de l'étiquette White « NN », « NN (Noirs) » de l'étiquette Black « NN »"},
        CasNoms{"egal_au_nom_donne",
                "[White \"?\"]\n[Black \"Bruno\"]\n",
                "Bruno",
                {},
                "Bruno",
                "Bruno (Noirs)",
                rendus + "« Bruno (Noirs) » de l'étiquette Black « Bruno »"},
        CasNoms{"noms_donnes", "[White \"?\"]\n", "Alice", "Bruno", "Alice", "Bruno", std::nullopt}),
    [](const auto& info) { return std::string(info.param.nom); });

struct CasCoupee {
  const char* nom;
  std::string pgn;
  std::size_t demi_coups;
  std::optional<std::string> avertissement;
};

class PartieCoupee : public ::testing::TestWithParam<CasCoupee> {};

// Imported all the same, the warning saying why the text looks cut short and what was read.
TEST_P(PartieCoupee, ImporteeAvecAvertissement) {
  const auto importee = importer(GetParam().pgn);
  ASSERT_TRUE(std::holds_alternative<PartieImportee>(importee)) << std::get<ErreurImport>(importee).message;
  EXPECT_EQ(static_cast<std::size_t>(std::get<PartieImportee>(importee).partie.nbcoups), GetParam().demi_coups);
  EXPECT_EQ(std::get<PartieImportee>(importee).partie_coupee, GetParam().avertissement);
}

const std::string sans_fin = "la partie semble coupée : son texte finit sans marque de fin (1-0, 0-1, 1/2-1/2 ou *) ; ";
const std::string un_contre_zero = "[White \"A\"]\n[Black \"B\"]\n[Result \"1-0\"]\n\n";

INSTANTIATE_TEST_SUITE_P(
    Fins, PartieCoupee,
    ::testing::Values(
        CasCoupee{"resultat_sans_marque", un_contre_zero + "1. e4 e5 2. Nf3\n", 3, sans_fin + "3 demi-coups lus"},
        CasCoupee{"un_seul_demi_coup", roster + "1. e4", 1, sans_fin + "1 demi-coup lu"},
        CasCoupee{"coupee_avant_la_partie_suivante", un_contre_zero + "1. d4 d5\n\n[Event \"b\"]\n1. e4 *", 2,
                  sans_fin + "2 demi-coups lus"},
        CasCoupee{"marque_en_cours_contre_le_resultat", un_contre_zero + "1. e4 e5 *", 2,
                  "la partie semble coupée : l'étiquette Result dit 1-0 mais son texte finit par * ; 2 demi-coups lus"},
        CasCoupee{"marque_contraire", un_contre_zero + "1. e4 e5 0-1", 2,
                  "la partie semble coupée : l'étiquette Result dit 1-0 mais son texte finit par 0-1 ; 2 demi-coups "
                  "lus"},
        CasCoupee{"abandon_entier", un_contre_zero + "1. e4 e5 1-0", 2, std::nullopt},
        CasCoupee{"resultat_inconnu_et_marque", "[Result \"*\"]\n\n1. e4 1-0", 1, std::nullopt},
        CasCoupee{"mat_sans_marque", roster + "1. f3 e5 2. g4 Qh4#", 4, std::nullopt}),
    [](const auto& info) { return std::string(info.param.nom); });

std::string mille_demi_coups() {
  std::string pgn = roster;
  for (int coup = 1; coup <= 500; ++coup) pgn += std::to_string(coup) + (coup % 2 == 1 ? ". Nf3 Nf6\n" : ". Ng1 Ng8\n");
  return pgn + "*\n";
}

struct CasRefus {
  const char* nom;
  std::string pgn;
  int ligne;
  FauteImport faute;
  std::string message;
};

class RefusImport : public ::testing::TestWithParam<CasRefus> {};

TEST_P(RefusImport, NommeLaLigneDuPgn) {
  const auto importee = importer(GetParam().pgn);
  ASSERT_TRUE(std::holds_alternative<ErreurImport>(importee)) << GetParam().nom;
  const ErreurImport& erreur = std::get<ErreurImport>(importee);
  EXPECT_EQ(erreur.ligne, GetParam().ligne);
  EXPECT_EQ(erreur.faute, GetParam().faute);
  EXPECT_EQ(erreur.message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Fautes, RefusImport,
    ::testing::Values(
        CasRefus{"coup_illegal", roster + "1. e4 e5\n2. Ke3 *", 6, FauteImport::coup,
                 "ligne 6 du PGN : demi-coup 3, le coup « Ke3 » n'est pas légal dans cette position"},
        CasRefus{"coup_ambigu", roster + "1. d4 d5 2. Nf3 Nf6 3. Nd2 *", 5, FauteImport::coup,
                 "ligne 5 du PGN : demi-coup 5, le coup « Nd2 » est ambigu : il peut désigner Cf3-d2 ou Cb1-d2"},
        CasRefus{"coup_illisible", roster + "1. e4 Zz9 *", 5, FauteImport::coup,
                 "ligne 5 du PGN : demi-coup 2, coup illisible : « Zz9 »"},
        CasRefus{"coup_illegal_en_lettres_francaises", roster + "1. e4 e5 2. Cf3 Cc6\n3. Fb6 *", 6, FauteImport::coup,
                 "ligne 6 du PGN : demi-coup 5, le coup « Fb6 » n'est pas légal dans cette position"},
        CasRefus{"coup_apres_le_mat", roster + "1. f3 e5 2. g4 Qh4#\n3. a3 *", 6, FauteImport::coup,
                 "ligne 6 du PGN : demi-coup 5, le coup « a3 » suit la fin de la partie (mat)"},
        CasRefus{"position_posee", roster + "[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/8/4K3 w - - 0 1\"]\n\n1. Kd2 *", 6,
                 FauteImport::position_posee,
                 "ligne 6 du PGN : la partie part d'une position posée (étiquette FEN) ; seules les parties depuis la "
                 "position de départ peuvent être importées"},
        CasRefus{
            "mise_en_place_sans_fen", roster + "[SetUp \"1\"]\n\n1. e4 *", 5, FauteImport::position_posee,
            "ligne 5 du PGN : la partie part d'une position posée (étiquette SetUp) ; seules les parties depuis la "
            "position de départ peuvent être importées"},
        CasRefus{
            "nom_refuse", "[White \"startA\"]\n[Black \"Bruno\"]\n\n1. e4 *", 1, FauteImport::noms,
            "ligne 1 du PGN : les noms « startA » et « Bruno » sont refusés : " + *verifier_noms("startA", "Bruno")},
        CasRefus{"nom_trop_long", "[White \"Alice\"]\n[Black \"" + std::string(101, 'b') + "\"]\n\n1. e4 *", 1,
                 FauteImport::noms,
                 "ligne 1 du PGN : les noms « Alice » et « " + std::string(60, 'b') +
                     "… » sont refusés : " + *verifier_noms("Alice", std::string(101, 'b'))},
        CasRefus{"variante_crazyhouse", roster + "[Variant \"crazyhouse\"]\n\n1. e4 *", 5, FauteImport::variante,
                 "ligne 5 du PGN : la partie est de la variante « crazyhouse » (étiquette Variant), pas des échecs ; "
                 "seules les parties d'échecs peuvent être importées"},
        CasRefus{"variante_chess960_avant_sa_position",
                 roster + "[Variant \"Chess960\"]\n[SetUp \"1\"]\n[FEN \"bbqnnrkr/pppppppp/8/8/8/8/PPPPPPPP/"
                          "BBQNNRKR w HFhf - 0 1\"]\n\n1. e4 *",
                 5, FauteImport::variante,
                 "ligne 5 du PGN : la partie est de la variante « Chess960 » (étiquette Variant), pas des échecs ; "
                 "seules les parties d'échecs peuvent être importées"},
        CasRefus{"coup_uci", roster + "1. e4 e5\n2. g1f3 *", 6, FauteImport::coup,
                 "ligne 6 du PGN : demi-coup 3, le coup « g1f3 » n'est pas de la notation SAN : il donne la case de "
                 "départ puis celle d'arrivée, au lieu de la pièce et de sa case d'arrivée (« Nf3 », « e8=Q »)"},
        CasRefus{"coup_uci_jouable_et_promotion", roster + "1. e2e4 *", 5, FauteImport::coup,
                 "ligne 5 du PGN : demi-coup 1, le coup « e2e4 » n'est pas de la notation SAN : il donne la case de "
                 "départ puis celle d'arrivée, au lieu de la pièce et de sa case d'arrivée (« Nf3 », « e8=Q »)"},
        CasRefus{"promotion_uci", roster + "1. e4 d5 2. e5 f5 3. exf6 Nc6 4. fxg7 Bf5 5. g7h8q *", 5, FauteImport::coup,
                 "ligne 5 du PGN : demi-coup 9, le coup « g7h8q » n'est pas de la notation SAN : il donne la case de "
                 "départ puis celle d'arrivée, au lieu de la pièce et de sa case d'arrivée (« Nf3 », « e8=Q »)"},
        CasRefus{"lettres_melees", roster + "1. e4 e5 2. Nf3\nCc6 *", 6, FauteImport::lettres_melees,
                 "ligne 6 du PGN : la partie mêle lettres anglaises (« Nf3 ») et françaises (« Cc6 ») ; ses coups "
                 "doivent être tous dans l'une ou tous dans l'autre"},
        CasRefus{"mille_demi_coups", mille_demi_coups(), 504, FauteImport::lecture,
                 "ligne 504 du PGN : la partie dépasse 999 demi-coups, le plus qu'un fichier de partie puisse "
                 "contenir"}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace pionvert

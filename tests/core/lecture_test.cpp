// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefile/lecture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <tuple>
#include <vector>

#include "dossier_temporaire.h"
#include "exemples.h"

namespace pionvert {
namespace {

using namespace exemples;

const std::vector<std::string> LIGNES_E4 = {"Alice",
                                            "Bruno",
                                            "0100000000002628",
                                            "001",
                                            "00",
                                            "00",
                                            "-3-5-4-1-2-4-5-3",
                                            "-6-6-600-6-6-6-6",
                                            "0000000000000000",
                                            "000000-600000000",
                                            "0000000000000000",
                                            "0000000000000000",
                                            "0606060606060606",
                                            "0305040102040503",
                                            " e2-e4 "};

std::string joindre(const std::vector<std::string>& lignes, const std::string& fin = "\r\n") {
  std::string texte;
  for (const std::string& ligne : lignes) texte += ligne + fin;
  return texte;
}

// The worked example with line numero (1-based) replaced.
std::string e4_avec(int numero, const std::string& texte) {
  std::vector<std::string> lignes = LIGNES_E4;
  lignes[static_cast<std::size_t>(numero - 1)] = texte;
  return joindre(lignes);
}

std::vector<std::string> lignes_lues(const std::vector<std::string>& fichier) {
  std::vector<std::string> lignes{""};
  lignes.insert(lignes.end(), fichier.begin(), fichier.end());
  return lignes;
}

TEST(Lecture, ExempleApresE4) {
  Partie partie;
  const auto chemin = donnees("exemple_e4.sch");
  ASSERT_EQ(lecture_fic_entree(chemin, partie), std::nullopt);

  Partie attendue = apres_e2_e4_chargee();
  attendue.lignes = lignes_lues(LIGNES_E4);
  attendue.nomfic = chemin.string();
  EXPECT_EQ(partie, attendue);
  EXPECT_EQ(partie.plateau[27], -PION);  // the white pawn on e4 in black's view
  EXPECT_EQ(partie.plateau[59], ROI);
}

TEST(Lecture, ModeleDonneLaPositionInitiale) {
  Partie partie;
  ASSERT_EQ(lecture_fic_entree(modele(), partie), std::nullopt);
  Partie attendue = position_initiale();
  attendue.lignes = lignes_lues({"Blancs", "Noirs", "-100000000009999", "000", "00", "00", "0305040201040503",
                                 "0606060606060606", "0000000000000000", "0000000000000000", "0000000000000000",
                                 "0000000000000000", "-6-6-6-6-6-6-6-6", "-3-5-4-2-1-4-5-3"});
  attendue.nomfic = modele().string();
  EXPECT_EQ(partie, attendue);
}

// Black to move and in check from the pawn white has just pushed to e4 (black king on f5),
// white's kingside right lost.
const std::vector<std::string> LIGNES_ECHEC = {"Alice",
                                               "Bruno",
                                               "0101990000002628",
                                               "001",
                                               "00",
                                               "00",
                                               "000000-1000000-3",
                                               "0000000000000000",
                                               "0000000000000000",
                                               "000000-600000000",
                                               "0000010000000000",
                                               "0000000000000000",
                                               "0600000000000000",
                                               "0000000000000000",
                                               " e2-e4+"};

TEST(Lecture, StatutEnEchecAvecPriseEnPassant) {
  const std::vector<std::string>& lignes = LIGNES_ECHEC;
  Partie partie;
  ASSERT_EQ(lire_partie(joindre(lignes), partie), std::nullopt);
  EXPECT_EQ(partie.trait, NOIR);
  EXPECT_EQ(partie.etat, ETAT_ECHEC);
  EXPECT_EQ(partie.petit_roque_perdu[BLANC], AUCUNE);
  EXPECT_EQ(partie.petit_roque_perdu[NOIR], 0);
  EXPECT_EQ(partie.grand_roque_perdu[BLANC], 0);
  EXPECT_EQ(partie.grand_roque_perdu[NOIR], 0);
  EXPECT_EQ(partie.en_passant[1], 26);
  EXPECT_EQ(partie.en_passant[2], 28);
  EXPECT_EQ(partie.coups.back(), " e2-e4+");
}

TEST(Lecture, PrisesDesDeuxCamps) {
  Partie partie;
  ASSERT_EQ(lire_partie(e4_avec(5, "020504"), partie), std::nullopt);
  EXPECT_EQ(partie.nbprises[BLANC], 2);
  EXPECT_EQ(partie.prises[BLANC][1], CAVALIER);
  EXPECT_EQ(partie.prises[BLANC][2], FOU);
  ASSERT_EQ(lire_partie(e4_avec(6, "01-2"), partie), std::nullopt);
  EXPECT_EQ(partie.nbprises[NOIR], 1);
  EXPECT_EQ(partie.prises[NOIR][1], -DAME);
}

// Line 4 alone decides how many move lines are read; the lines after them are ignored.
TEST(Lecture, CompteDeDemiCoups) {
  std::vector<std::string> lignes(LIGNES_E4.begin(), LIGNES_E4.begin() + 14);
  for (int k = 1; k <= 13; ++k) lignes.push_back("coup " + std::to_string(k));
  for (auto [compte, nombre] : {std::pair{"000", 0}, {"0", 0}, {"", 0}, {"012", 12}, {"12", 12}}) {
    lignes[3] = compte;
    Partie partie;
    ASSERT_EQ(lire_partie(joindre(lignes), partie), std::nullopt) << compte;
    EXPECT_EQ(partie.nbcoups, nombre) << compte;
    ASSERT_EQ(partie.coups.size(), static_cast<std::size_t>(nombre + 1)) << compte;
    EXPECT_EQ(partie.lignes.size(), static_cast<std::size_t>(15 + nombre)) << compte;
    EXPECT_EQ(partie.coups.back(), nombre > 0 ? "coup 12" : "") << compte;
  }
}

// Forms the opponent's files may hold that read as the worked example itself.
struct CasTolere {
  const char* nom;
  std::string octets;
  friend void PrintTo(const CasTolere& cas, std::ostream* os) { *os << cas.nom; }
};

class Tolerance : public testing::TestWithParam<CasTolere> {};

TEST_P(Tolerance, LitLaMemePosition) {
  Partie attendue;
  ASSERT_EQ(lire_partie(joindre(LIGNES_E4), attendue), std::nullopt);
  Partie partie;
  ASSERT_EQ(lire_partie(GetParam().octets, partie), std::nullopt);
  partie.lignes = attendue.lignes;
  EXPECT_EQ(partie, attendue);
}

INSTANTIATE_TEST_SUITE_P(
    Lecture, Tolerance,
    testing::Values(CasTolere{"FinsDeLigneLF", joindre(LIGNES_E4, "\n")},
                    CasTolere{"DerniereLigneSansFin", joindre(LIGNES_E4).substr(0, joindre(LIGNES_E4).size() - 2)},
                    CasTolere{"LignesEnTrop", joindre(LIGNES_E4) + "Cg8-f6 \r\nn'importe quoi\r\n"},
                    CasTolere{"Ligne5Vide", e4_avec(5, "")}, CasTolere{"Ligne6Vide", e4_avec(6, "")},
                    CasTolere{"CasesManquantes", e4_avec(9, "")}, CasTolere{"RangeeCourte", e4_avec(10, "000000-6")},
                    CasTolere{"StatutProlonge", e4_avec(3, "0100000000002628 et la suite")},
                    CasTolere{"RangeeProlongee", e4_avec(13, "0606060606060606999")},
                    CasTolere{"CompteSansZeros", e4_avec(4, "1")},
                    CasTolere{"ChampsAvecBlancs", e4_avec(3, " 1 0 0 0 0 02628")},
                    CasTolere{"MarqueUtf8EnTete", "\xEF\xBB\xBF" + joindre(LIGNES_E4)},
                    CasTolere{"DeuxMarquesUtf8EnTete", "\xEF\xBB\xBF\xEF\xBB\xBF" + joindre(LIGNES_E4)}),
    [](const testing::TestParamInfo<CasTolere>& info) { return std::string(info.param.nom); });

struct CasAbime {
  const char* nom;
  std::string octets;
  int ligne;
  FauteLecture faute;
  friend void PrintTo(const CasAbime& cas, std::ostream* os) { *os << cas.nom; }
};

class FichierAbime : public testing::TestWithParam<CasAbime> {};

TEST_P(FichierAbime, EstRefuseSansToucherLaPartie) {
  Partie partie;
  ASSERT_EQ(lecture_fic_entree(modele(), partie), std::nullopt);
  const Partie avant = partie;

  const auto erreur = lire_partie(GetParam().octets, partie);
  ASSERT_TRUE(erreur.has_value());
  EXPECT_EQ(erreur->ligne, GetParam().ligne);
  EXPECT_EQ(erreur->faute, GetParam().faute);
  if (erreur->ligne > 0) {
    EXPECT_EQ(erreur->message.rfind("Ligne " + std::to_string(erreur->ligne) + " : ", 0), 0u) << erreur->message;
  } else {
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(erreur->message[0]))) << erreur->message;
  }
  EXPECT_EQ(partie, avant) << erreur->message;
}

// An ASCII text as a text editor's "Unicode" saves it, little-endian unless the mark says otherwise.
std::string en_utf16(const std::string& texte, const std::string& marque) {
  std::string octets = marque;
  for (char c : texte) octets += marque == "\xFE\xFF" ? std::string{'\0', c} : std::string{c, '\0'};
  return octets;
}

std::string trop_de_prises() {
  std::string ligne = "21";
  for (int i = 0; i < 21; ++i) ligne += "06";
  return ligne;
}

INSTANTIATE_TEST_SUITE_P(
    Lecture, FichierAbime,
    testing::Values(CasAbime{"PlusDeUnMio", joindre(LIGNES_E4) + std::string(1024 * 1024, 'x'), 0,
                             FauteLecture::taille},
                    CasAbime{"Vide", "", 1, FauteLecture::ligne_manquante},
                    CasAbime{"Utf16", en_utf16(joindre(LIGNES_E4), "\xFF\xFE"), 0, FauteLecture::forme},
                    CasAbime{"Utf16GrandBoutiste", en_utf16(joindre(LIGNES_E4), "\xFE\xFF"), 0, FauteLecture::forme},
                    CasAbime{"FinsDeLigneCR", joindre(LIGNES_E4, "\r"), 0, FauteLecture::forme},
                    CasAbime{"EnteteIncomplete", joindre({LIGNES_E4.begin(), LIGNES_E4.begin() + 10}), 11,
                             FauteLecture::ligne_manquante},
                    CasAbime{"DemiCoupsManquants", e4_avec(4, "003"), 16, FauteLecture::ligne_manquante},
                    CasAbime{"PlusDe999DemiCoups", e4_avec(4, "1000"), 4, FauteLecture::compte},
                    CasAbime{"CompteNegatif", e4_avec(4, "-01"), 4, FauteLecture::compte},
                    CasAbime{"TraitNul", e4_avec(3, "0000000000002628"), 3, FauteLecture::statut},
                    CasAbime{"TraitDeux", e4_avec(3, "0200000000002628"), 3, FauteLecture::statut},
                    CasAbime{"EtatQuatre", e4_avec(3, "0104000000002628"), 3, FauteLecture::statut},
                    CasAbime{"EtatNegatif", e4_avec(3, "01-1000000002628"), 3, FauteLecture::statut},
                    CasAbime{"PetitRoqueBlancCinq", e4_avec(3, "0100050000002628"), 3, FauteLecture::statut},
                    CasAbime{"GrandRoqueNoirUn", e4_avec(3, "0100000000012628"), 3, FauteLecture::statut},
                    CasAbime{"EnPassant64", e4_avec(3, "0100000000006428"), 3, FauteLecture::statut},
                    CasAbime{"EnPassantNegatif", e4_avec(3, "010000000000-128"), 3, FauteLecture::statut},
                    CasAbime{"EnPassantDeuxHorsPlateau", e4_avec(3, "0100000000002698"), 3, FauteLecture::statut},
                    CasAbime{"VingtEtUnePrises", e4_avec(5, trop_de_prises()), 5, FauteLecture::prises},
                    CasAbime{"NombreDePrisesNegatif", e4_avec(6, "-1"), 6, FauteLecture::prises},
                    CasAbime{"BlancsPrennentUnePieceBlanche", e4_avec(5, "01-5"), 5, FauteLecture::prises},
                    CasAbime{"NoirsPrennentUnePieceNoire", e4_avec(6, "0203-2"), 6, FauteLecture::prises},
                    CasAbime{"PriseAnnonceeAbsente", e4_avec(5, "0205"), 5, FauteLecture::prises},
                    CasAbime{"CodeSept", e4_avec(9, "0000000700000000"), 9, FauteLecture::piece},
                    CasAbime{"CodeMoinsSept", e4_avec(12, "00000000000000-7"), 12, FauteLecture::piece},
                    CasAbime{"DeuxRoisBlancs", e4_avec(11, "0000-10000000000"), 11, FauteLecture::rois},
                    CasAbime{"DeuxRoisNoirs", e4_avec(9, "0000000000000001"), 14, FauteLecture::rois},
                    CasAbime{"SansRoiBlanc", e4_avec(7, "-3-5-4-0-2-4-5-3"), 7, FauteLecture::rois},
                    CasAbime{"SansRoiNoir", e4_avec(14, "0305040002040503"), 7, FauteLecture::rois},
                    CasAbime{"PionSurLaRangeeDuHaut", e4_avec(7, "-3-5-4-1-2-4-5-6"), 7, FauteLecture::pions},
                    CasAbime{"PionSurLaRangeeDuBas", e4_avec(14, "0305040102040506"), 14, FauteLecture::pions},
                    CasAbime{"EchecNonAnnonce",
                             [] {
                               std::vector<std::string> lignes = LIGNES_ECHEC;
                               lignes[2] = "0100990000002628";
                               return joindre(lignes);
                             }(),
                             3, FauteLecture::etat},
                    CasAbime{"EchecAnnonceSansEchec", e4_avec(3, "0101000000002628"), 3, FauteLecture::etat},
                    CasAbime{"MatAnnonceSansEchec", e4_avec(3, "0102000000002628"), 3, FauteLecture::etat},
                    CasAbime{"RoiQuiVientDeJouerEnPrise", e4_avec(8, "-6-6-602-6-6-6-6"), 3, FauteLecture::etat},
                    // A received name becomes part of the answer's file name.
                    CasAbime{"NomBlancsVide", e4_avec(1, ""), 1, FauteLecture::nom},
                    CasAbime{"NomNoirsAvecTabulation", e4_avec(2, "Bo\tb"), 2, FauteLecture::nom},
                    CasAbime{"NomAvecInversionBidi", e4_avec(1, "Alice\xE2\x80\xAEhcs.gpj"), 1, FauteLecture::nom},
                    CasAbime{"NomAvecIsolatBidi", e4_avec(2, "Bob\xE2\x81\xA6"), 2, FauteLecture::nom},
                    CasAbime{"NomNoirsAvecMarqueDOrdre",
                             e4_avec(2,
                                     "\xEF\xBB\xBF"
                                     "Bob"),
                             2, FauteLecture::nom},
                    CasAbime{"NomOctetSansCaractere1252", e4_avec(2, "Bo\x81"), 2, FauteLecture::nom},
                    CasAbime{"NomPlusLongQuUnNomDeFichier", e4_avec(1, std::string(256, 'a')), 1, FauteLecture::nom}),
    [](const testing::TestParamInfo<CasAbime>& info) { return std::string(info.param.nom); });

// Names the new-game dialog takes, or that only look odd, are read as they are.
TEST(Lecture, NomsRecusLusTelsQuels) {
  for (const auto& [ligne, nom, lu] : {std::tuple{1, "-rf", "-rf"},
                                       {1, "start", "start"},
                                       {2, "J\xE9r\xF4me", "Jérôme"},
                                       {2, "Bob/Paul: 2", "Bob/Paul: 2"}}) {
    Partie partie;
    EXPECT_EQ(lire_partie(e4_avec(ligne, nom), partie), std::nullopt) << nom;
    EXPECT_EQ(partie.noms[ligne == 1 ? BLANC : NOIR], lu);
  }
}

// What the player reads of a refused name: the file, the line, the character.
TEST(Lecture, NomRefuseNommeLeCaractere) {
  Partie partie;
  const auto erreur = lire_partie(e4_avec(1, "Alice\xE2\x80\xAEhcs.gpj"), partie);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->message, "Ligne 1 : le nom des Blancs contient un caractère de direction du texte (U+202E).");
  EXPECT_EQ(lire_partie(e4_avec(2, ""), partie)->message, "Ligne 2 : le nom des Noirs est vide.");
}

// The rules engine's verdict replaces the one announced: this mate was saved as a mere check.
TEST(Lecture, GardeLeVerdictDesRegles) {
  std::string fichier = octets(donnees("mat_du_berger.sch"));
  fichier.replace(fichier.find("0102000000009999"), 16, "0101000000009999");
  Partie partie;
  ASSERT_EQ(lire_partie(fichier, partie), std::nullopt);
  EXPECT_EQ(partie.etat, ETAT_MAT);
  EXPECT_EQ(partie.lignes[3], "0101000000009999");  // the lines stay as read
  EXPECT_EQ(partie.nbprises[BLANC], 1);
  EXPECT_EQ(partie.prises[BLANC][1], PION);
  EXPECT_EQ(partie.coups[7], "Dh5xf7#");
}

// What follows the fields of a number line is ignored, and so it does not decide how the names
// are decoded either.
TEST(Lecture, LaFinIgnoreeDUneLigneNeChangePasLEncodage) {
  std::string fichier = octets(donnees("noms_utf8.sch"));
  fichier.insert(fichier.find("\r\n", fichier.find("-1000")), " \xE9t\xE9");
  Partie partie;
  ASSERT_EQ(lire_partie(fichier, partie), std::nullopt);
  EXPECT_EQ(partie.noms[BLANC], "Hélène");
  EXPECT_EQ(partie.noms[NOIR], "Noël");
}

TEST(Lecture, FichierIntrouvable) {
  Partie partie;
  const auto erreur = lecture_fic_entree(donnees("absent.sch"), partie);
  ASSERT_TRUE(erreur.has_value());
  EXPECT_EQ(erreur->ligne, 0);
  EXPECT_EQ(erreur->faute, FauteLecture::fichier);
  EXPECT_NE(erreur->message.find("absent.sch"), std::string::npos);
  EXPECT_EQ(partie, Partie{});
}

class LectureDisque : public AvecDossier {};

TEST_F(LectureDisque, FichierDePlusDeUnMio) {
  const auto chemin = racine() / "gros.sch";
  std::ofstream(chemin, std::ios::binary) << joindre(LIGNES_E4) << std::string(1024 * 1024, ' ');
  Partie partie;
  const auto erreur = lecture_fic_entree(chemin, partie);
  ASSERT_TRUE(erreur.has_value());
  EXPECT_EQ(erreur->ligne, 0);
  EXPECT_EQ(erreur->faute, FauteLecture::taille);
  EXPECT_NE(erreur->message.find("1 Mio"), std::string::npos) << erreur->message;
  EXPECT_EQ(partie, Partie{});
}

// The date read from the open file is the one the file system gives for its path, to the
// nanosecond: the games list and the reflection time take it instead of a second lookup.
TEST_F(LectureDisque, LaDateEstCelleDuFichier) {
  const auto chemin = racine() / "Alice-Bob_3.sch";
  std::ofstream(chemin, std::ios::binary) << joindre(LIGNES_E4);
  for (const auto date : {std::filesystem::file_time_type::clock::now() - std::chrono::days(400),
                          std::filesystem::last_write_time(chemin) + std::chrono::nanoseconds(123456789)}) {
    std::filesystem::last_write_time(chemin, date);
    Partie partie;
    std::filesystem::file_time_type lue;
    ASSERT_FALSE(lecture_fic_entree(chemin, partie, &lue).has_value());
    EXPECT_EQ(lue, std::filesystem::last_write_time(chemin));
  }
}

// Messages name the file (60 characters at most), then the line, in one form for every fault.
TEST_F(LectureDisque, LeMessageNommeLeFichier) {
  struct Cas {
    std::string nom;
    std::string octets;
    std::string message;
  };
  const std::string long_nom = std::string(70, 'A') + "-B_3.sch";
  for (const Cas& cas :
       {Cas{"Alice-Bob_3.sch", e4_avec(9, "0000000700000000"),
            "Alice-Bob_3.sch, ligne 9 : la case 4 porte le code 07, qui n'est pas une pièce (de -6 à 06)."},
        {"Alice-Bob_3.sch", e4_avec(7, "-3-5-4-0-2-4-5-3"),
         "Alice-Bob_3.sch, ligne 7 : il n'y a pas de roi blanc sur l'échiquier (lignes 7 à 14)."},
        {"Alice-Bob_3.sch", joindre(LIGNES_E4, "\r"),
         "Alice-Bob_3.sch : fins de ligne CR seules : réenregistrez le fichier avec des fins de ligne CR LF ou LF."},
        {"Alice-Bob_3.sch", en_utf16(joindre(LIGNES_E4), "\xFF\xFE"),
         "Alice-Bob_3.sch : fichier en UTF-16 : réenregistrez-le en UTF-8 ou ANSI."},
        {long_nom, "", std::string(60, 'A') + "…, ligne 1 : manquante ; un fichier de partie a au moins 14 lignes."}}) {
    std::ofstream(racine() / cas.nom, std::ios::binary) << cas.octets;
    Partie partie;
    const auto erreur = lecture_fic_entree(racine() / cas.nom, partie);
    ASSERT_TRUE(erreur.has_value());
    EXPECT_EQ(erreur->message, cas.message);
  }
}

TEST(Lecture, DossierAuLieuDUnFichier) {
  Partie partie;
  const auto erreur = lecture_fic_entree(donnees(""), partie);
  ASSERT_TRUE(erreur.has_value());
  EXPECT_EQ(erreur->ligne, 0);
  EXPECT_EQ(erreur->faute, FauteLecture::fichier);
  EXPECT_EQ(partie, Partie{});
}

}  // namespace
}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that replay the whole game: verifier, historique, nulle, pgn, importer.

#include <gtest/gtest.h>

#include <fstream>

#include "../core/lignes_fichier.h"
#include "outil_cli.h"
#include "pgn_extract.h"

namespace pionvert::test {
namespace {

using essai::ligne_remplacee;

class Historique : public DossierTemporaire {
 protected:
  // A game file of the test's own, in the output folder.
  fs::path fichier(const std::string& nom, const std::string& octets) const {
    const fs::path chemin = sortie() / nom;
    std::ofstream(chemin, std::ios::binary) << octets;
    return chemin;
  }
};

struct CasVerification {
  const char* nom;
  int ligne;          // the line of mat_du_berger.sch changed, 0 for none
  const char* texte;  // its new text
  int statut;
  const char* extrait;  // part of what verifier writes
};

class Verifier : public Historique, public ::testing::WithParamInterface<CasVerification> {};

TEST_P(Verifier, DitSiLeFichierEstCeQueDonnentSesCoups) {
  std::string octets = contenu(donnees("mat_du_berger.sch"));
  if (GetParam().ligne != 0) octets = ligne_remplacee(octets, GetParam().ligne, GetParam().texte);
  const Execution execution = lancer({"verifier", fichier("partie.sch", octets).string()});
  EXPECT_EQ(execution.statut, GetParam().statut) << execution.erreurs;
  EXPECT_NE(execution.sortie.find(GetParam().extrait), std::string::npos) << execution.sortie;
  EXPECT_EQ(execution.erreurs, "");
}

INSTANTIATE_TEST_SUITE_P(
    Fichiers, Verifier,
    ::testing::Values(
        CasVerification{"intact", 0, "", 0, "Fichier conforme à ses coups\n"},
        CasVerification{"piece_ajoutee", 9, "00000000000000-5", 1,
                        "Le fichier ne correspond pas à ses coups : en a3 : une case vide d'après les coups, un "
                        "cavalier blanc dans le fichier.\n"},
        CasVerification{"prises_changees", 5, "0102", 1,
                        "les pièces prises par les Blancs (ligne 5) : « 0106 » d'après les coups, « 0102 » dans le "
                        "fichier"},
        CasVerification{"coup_change", 17, "Ff1-d3 ", 1, "ligne 21, le coup « Dh5xf7# » devrait s'écrire « Dh5xf7+ »"},
        CasVerification{"droit_de_roque_change", 3, "0102990000009999", 1,
                        "le droit de petit roque des Blancs (ligne 3) : permis d'après les coups, perdu dans le "
                        "fichier"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Historique, VerifierUnFichierIllisible) {
  const Execution execution = lancer({"verifier", donnees("cli/abime.sch").string()});
  EXPECT_EQ(execution.statut, 1);
  EXPECT_EQ(execution.sortie, "");
  EXPECT_NE(execution.erreurs.find("abime.sch, ligne 5 : manquante"), std::string::npos) << execution.erreurs;
}

TEST_F(Historique, UneLigneParDemiCoup) {
  const Execution execution = lancer({"historique", donnees("mat_du_berger.sch").string()});
  EXPECT_EQ(execution.statut, 0) << execution.erreurs;
  EXPECT_EQ(execution.sortie,
            "1\t e2-e4 \te4\trnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1\n"
            "2\t e7-e5 \te5\trnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2\n"
            "3\tFf1-c4 \tBc4\trnbqkbnr/pppp1ppp/8/4p3/2B1P3/8/PPPP1PPP/RNBQK1NR b KQkq - 1 2\n"
            "4\tCb8-c6 \tNc6\tr1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/8/PPPP1PPP/RNBQK1NR w KQkq - 2 3\n"
            "5\tDd1-h5 \tQh5\tr1bqkbnr/pppp1ppp/2n5/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR b KQkq - 3 3\n"
            "6\tCg8-f6 \tNf6\tr1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4\n"
            "7\tDh5xf7#\tQxf7#\tr1bqkb1r/pppp1Qpp/2n2n2/4p3/2B1P3/8/PPPP1PPP/RNB1K1NR b KQkq - 0 4\n");
  EXPECT_EQ(lancer({"historique", donnees("partie/Alice-Bob_0.sch").string()}).sortie, "");
}

// The knights go out and back twice: the start position is on the board for the third time.
TEST_F(Historique, NulleParTripleRepetition) {
  fs::path fichier = donnees("partie/Alice-Bob_0.sch");
  const std::vector<std::string> va_et_vient{"Cg1-f3", "Cg8-f6", "Cf3-g1", "Cf6-g8"};
  for (int tour = 0; tour < 2; ++tour) {
    for (const std::string& coup : va_et_vient) {
      const Execution jeu = lancer({"jouer", fichier.string(), coup});
      ASSERT_EQ(jeu.statut, 0) << jeu.erreurs;
      fichier = jeu.sortie.substr(0, jeu.sortie.find('\n'));
      if (tour == 0) {
        EXPECT_EQ(lancer({"nulle", fichier.string()}).sortie, "");
      }
    }
  }
  const Execution nulle = lancer({"nulle", fichier.string()});
  EXPECT_EQ(nulle.statut, 0) << nulle.erreurs;
  EXPECT_EQ(nulle.sortie, "triple-repetition\n");
  EXPECT_NE(lancer({"afficher", fichier.string()}).sortie.find("\nNulle possible : triple répétition\n"),
            std::string::npos);
  EXPECT_EQ(lancer({"fen", fichier.string()}).sortie, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 8 5\n");
}

struct CasIndisponible {
  const char* nom;
  std::vector<std::string> mots;
};

class HistoireIndisponible : public Historique, public ::testing::WithParamInterface<CasIndisponible> {};

// A file that is not what its moves give has no history: the commands that need one refuse it.
TEST_P(HistoireIndisponible, RefuseAvecCeQuiDiffere) {
  std::vector<std::string> mots = GetParam().mots;
  mots.push_back(donnees("cli/pat_mat.sch").string());
  const Execution execution = lancer(mots);
  EXPECT_EQ(execution.statut, 1);
  EXPECT_EQ(execution.sortie, "");
  EXPECT_EQ(execution.erreurs.rfind("pionvert-cli : Le fichier ne correspond pas à ses coups : en a8 : ", 0), 0u)
      << execution.erreurs;
}

INSTANTIATE_TEST_SUITE_P(Commandes, HistoireIndisponible,
                         ::testing::Values(CasIndisponible{"historique", {"historique"}},
                                           CasIndisponible{"nulle", {"nulle"}}, CasIndisponible{"pgn", {"pgn"}}),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Historique, PgnDUnePartieMatee) {
  const Execution execution = lancer({"pgn", donnees("mat_du_berger.sch").string()});
  EXPECT_EQ(execution.statut, 0) << execution.erreurs;
  EXPECT_EQ(execution.sortie,
            "[Event \"Partie par correspondance\"]\n"
            "[Site \"?\"]\n"
            "[Date \"????.??.??\"]\n"
            "[Round \"-\"]\n"
            "[White \"Alice\"]\n"
            "[Black \"Bruno\"]\n"
            "[Result \"1-0\"]\n"
            "\n"
            "1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 4. Qxf7# 1-0\n"
            "\n");
  lu_sans_avertissement_par_pgn_extract(fichier("partie.pgn", execution.sortie));
}

TEST_F(Historique, FenSansHistoriqueGardeZero) {
  const Execution execution = lancer({"fen", donnees("cli/pat_mat.sch").string()});
  EXPECT_EQ(execution.statut, 0);
  EXPECT_EQ(execution.sortie.substr(execution.sortie.size() - 5), " 0 1\n");
}

// --- importer ---------------------------------------------------------------------------------

const std::string berger =
    "[Event \"Partie par correspondance\"]\n[White \"Alice\"]\n[Black \"Bruno\"]\n[Result \"1-0\"]\n\n"
    "1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6?? 4. Qxf7# 1-0\n";

class Importer : public Historique {
 protected:
  // Where an import goes: the subfolder «Importées» of the game folder, --dossier's too.
  fs::path importees() const { return sortie() / "Importées"; }
  // The PGN beside the output folder, so that only the imported file lands in it.
  std::string pgn(const std::string& texte) const {
    const fs::path chemin = sortie().parent_path() / "parties.pgn";
    std::ofstream(chemin, std::ios::binary) << texte;
    return chemin.string();
  }
};

TEST_F(Importer, EcritLeFichierQueJouerAuraitEcrit) {
  const Execution execution = lancer({"importer", pgn(berger)});
  EXPECT_EQ(execution.statut, 0) << execution.erreurs;
  EXPECT_EQ(execution.sortie, (importees() / "Alice-Bruno_7.sch").string() + "\nEchec et Mat!\n");
  EXPECT_EQ(contenu(importees() / "Alice-Bruno_7.sch"), contenu(donnees("mat_du_berger.sch")));
}

TEST_F(Importer, LaNiemePartieAvecDAutresNoms) {
  const Execution execution = lancer({"importer", pgn("1. d4 *\n\n" + berger + "\n1. c4 *\n"), "--partie", "2",
                                      "--blancs", "Hélène", "--noirs", "Noël", "--dossier", sortie().string()});
  EXPECT_EQ(execution.statut, 0) << execution.erreurs;
  EXPECT_EQ(execution.sortie, (importees() / "Hélène-Noël_7.sch").string() + "\nEchec et Mat!\n");
}

TEST_F(Importer, RemplaceSeulementQuandOnLeDemande) {
  const std::string source = pgn(berger);
  ASSERT_EQ(lancer({"importer", source}).statut, 0);
  EXPECT_EQ(lancer({"importer", source}).statut, 0);  // the same bytes again: nothing is lost
  const fs::path cible = importees() / "Alice-Bruno_7.sch";
  std::ofstream(cible, std::ios::binary) << "une autre partie";
  const Execution refus = lancer({"importer", source});
  EXPECT_EQ(refus.statut, 1);
  EXPECT_NE(refus.erreurs.find("Le fichier Alice-Bruno_7.sch existe déjà et contient une autre partie. Rien n'a été "
                               "écrit ; ajoutez --remplacer pour le remplacer."),
            std::string::npos)
      << refus.erreurs;
  EXPECT_EQ(contenu(cible), "une autre partie");
  EXPECT_EQ(lancer({"importer", source, "--remplacer"}).statut, 0);
  EXPECT_EQ(contenu(cible), contenu(donnees("mat_du_berger.sch")));
}

// Names of a real collection and a text cut short: the file written, each change said on
// standard error, the first line still the path.
TEST_F(Importer, NomsRendusValidesEtPartieCoupeeDitsSurLaSortieDErreur) {
  const Execution execution =
      lancer({"importer", pgn("[White \"?\"]\n[Black \"Dupont, Jean \"]\n[Result \"1-0\"]\n\n1. e4 e5 2. Nf3\n")});
  EXPECT_EQ(execution.statut, 0) << execution.erreurs;
  EXPECT_EQ(execution.sortie, (importees() / "Blancs-Dupont, Jean_3.sch").string() + "\n");
  EXPECT_EQ(execution.erreurs,
            "pionvert-cli : « parties.pgn » : noms des joueurs rendus valides : « Blancs » de l'étiquette White « ? », "
            "« Dupont, Jean » de l'étiquette Black « Dupont, Jean  » (--blancs et --noirs en donnent d'autres)\n"
            "pionvert-cli : « parties.pgn » : la partie semble coupée : son texte finit sans marque de fin (1-0, 0-1, "
            "1/2-1/2 ou *) ; 3 demi-coups lus\n");
  const Execution donnes =
      lancer({"importer", pgn("[White \"?\"]\n\n1. e4 *\n"), "--blancs", "Alice", "--noirs", "Bruno", "--remplacer"});
  EXPECT_EQ(donnes.statut, 0) << donnes.erreurs;
  EXPECT_EQ(donnes.sortie, (importees() / "Alice-Bruno_1.sch").string() + "\n");
  EXPECT_EQ(donnes.erreurs, "");
}

struct CasRefusImport {
  const char* nom;
  std::string pgn;
  std::vector<std::string> options;
  int statut;
  const char* extrait;
};

class RefusImporter : public Importer, public ::testing::WithParamInterface<CasRefusImport> {};

TEST_P(RefusImporter, RienNEstEcrit) {
  std::vector<std::string> mots{"importer", pgn(GetParam().pgn)};
  mots.insert(mots.end(), GetParam().options.begin(), GetParam().options.end());
  const Execution execution = lancer(mots);
  EXPECT_EQ(execution.statut, GetParam().statut);
  EXPECT_EQ(execution.sortie, "");
  EXPECT_NE(execution.erreurs.find(GetParam().extrait), std::string::npos) << execution.erreurs;
  EXPECT_TRUE(fichiers_ecrits().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Fautes, RefusImporter,
    ::testing::Values(
        CasRefusImport{"coup_illegal",
                       "[White \"A\"]\n[Black \"B\"]\n\n1. e4 e5\n2. Ke3 *",
                       {},
                       1,
                       "parties.pgn » : ligne 5 du PGN : demi-coup 3, le coup « Ke3 » n'est pas légal"},
        CasRefusImport{"nom_refuse",
                       "[White \"startA\"]\n[Black \"B\"]\n\n1. e4 *",
                       {},
                       1,
                       "parties.pgn » : ligne 1 du PGN : les noms « startA » et « B » sont refusés : "},
        CasRefusImport{"nom_refuse_avec_le_moyen_d_en_donner",
                       "[White \"startA\"]\n[Black \"B\"]\n\n1. e4 *",
                       {},
                       1,
                       " (--blancs et --noirs donnent d'autres noms)\n"},
        CasRefusImport{
            "nom_donne_verifie_tel_quel",
            "[White \"?\"]\n[Black \"B\"]\n\n1. e4 *",
            {"--blancs", "Alice "},
            1,
            "parties.pgn » : ligne 2 du PGN : les noms « Alice  » et « B » sont refusés : Le nom des Blancs commence "
            "ou finit "
            "par un blanc."},
        CasRefusImport{"variante",
                       "[Variant \"Antichess\"]\n[White \"A\"]\n[Black \"B\"]\n\n1. e3 *",
                       {},
                       1,
                       "parties.pgn » : ligne 1 du PGN : la partie est de la variante « Antichess »"},
        CasRefusImport{"coup_uci",
                       "[White \"A\"]\n[Black \"B\"]\n\n1. e2e4 *",
                       {},
                       1,
                       "parties.pgn » : ligne 4 du PGN : demi-coup 1, le coup « e2e4 » n'est pas de la notation SAN"},
        CasRefusImport{
            "partie_absente", berger, {"--partie", "2"}, 1, "parties.pgn » : le fichier ne contient qu'une partie"},
        CasRefusImport{"numero_illisible", berger, {"--partie", "0"}, 2, "--partie attend un entier à partir de 1"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Importer, UnNomDeFichierTropLongEstCite) {
  const std::string nom(200, 'p');
  const Execution execution = lancer({"importer", (sortie().parent_path() / (nom + ".pgn")).string()});
  EXPECT_EQ(execution.statut, 1);
  EXPECT_EQ(execution.erreurs.find(nom), std::string::npos) << execution.erreurs;
  EXPECT_NE(execution.erreurs.find(nom.substr(0, 60)), std::string::npos) << execution.erreurs;
}

TEST_F(Importer, UnDossierNEstPasUnPgn) {
  const Execution execution = lancer({"importer", sortie().string()});
  EXPECT_EQ(execution.statut, 1);
  EXPECT_NE(execution.erreurs.find("c'est un dossier, pas un fichier"), std::string::npos) << execution.erreurs;
}

}  // namespace
}  // namespace pionvert::test

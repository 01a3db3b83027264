// SPDX-License-Identifier: GPL-3.0-or-later
// pionvert-cli parties: the listing of a scene of folders, as the player reads it.

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

#include "outil_cli.h"
#include "pgn_extract.h"

namespace pionvert::test {
namespace {

class Parties : public DossierTemporaire {
 protected:
  // Copies the fixture into the folder of the scene (relative to the tool's current folder),
  // dated minute minutes after a fixed moment.
  void poser(const std::string& dossier, const std::string& nom, const fs::path& fixture, int minute) const {
    const fs::path chemin = sortie().parent_path() / dossier / nom;
    fs::create_directories(chemin.parent_path());
    fs::copy_file(fixture, chemin);
    dater(chemin, minute);
  }
  void poser_texte(const std::string& dossier, const std::string& nom, const std::string& octets, int minute) const {
    const fs::path chemin = sortie().parent_path() / dossier / nom;
    fs::create_directories(chemin.parent_path());
    std::ofstream(chemin, std::ios::binary) << octets;
    dater(chemin, minute);
  }
  static void dater(const fs::path& chemin, int minute) {
    using namespace std::chrono;
    const sys_seconds midi = sys_days{year{2026} / 12 / 1} + hours{12};
    fs::last_write_time(chemin, file_clock::from_sys(midi + minutes{minute}));
  }
  Execution parties(const std::vector<std::string>& dossiers) const {
    std::vector<std::string> mots{"parties", "--dossier", "sortie"};
    mots.insert(mots.end(), dossiers.begin(), dossiers.end());
    return lancer(mots, "TZ=UTC PIONVERT_DOSSIER=/nulle/part");
  }
};

// The player (white, Alice) wrote _1 and _3; Bob's answer _4 waits in the downloads, beside a
// finished game, a note, a damaged file under a name that would drive the terminal, and things
// that are not offered at all.
TEST_F(Parties, LaListeDuJoueur) {
  poser("sortie", "Alice-Bob_1.sch", donnees("partie/Alice-Bob_1.sch"), 1);
  poser("sortie", "Alice-Bob_3.sch", donnees("partie/Alice-Bob_3.sch"), 3);
  poser("sortie", "start.sch", modele(), 0);
  poser("sortie", "abime.sch", donnees("cli/abime.sch"), 0);
  poser("recus", "Alice-Bob_4.sch", donnees("partie/Alice-Bob_4.sch"), 4);
  poser("recus", "berger.sch", donnees("mat_du_berger.sch"), 9);
  poser_texte("recus", "notes.txt", "Rendez-vous jeudi.\n", 5);
  poser_texte("recus", "faux\x1b[2J.sch", "x", 5);
  poser_texte("recus", "photo.jpg", "\xFF\xD8", 5);

  const Execution execution = parties({"recus"});
  EXPECT_EQ(execution.statut, 0) << execution.erreurs;
  EXPECT_EQ(execution.erreurs, "");
  EXPECT_EQ(execution.sortie,
            "Tour\tBlancs\tNoirs\tDemi-coups\tTrait\tDernier coup\tÉtat\tDate\tFichier\n"
            "à vous\tAlice\tBob\t4\tBlancs\tCb8-c6\ten cours\t2026-12-01 12:04\trecus/Alice-Bob_4.sch\n"
            "finie\tAlice\tBruno\t7\tNoirs\tDh5xf7#\tmat\t2026-12-01 12:09\trecus/berger.sch\n"
            "\n"
            "Fichiers écartés :\n"
            "recus/faux?[2J.sch\tfaux?[2J.sch, ligne 2 : manquante ; un fichier de partie a au moins 14 lignes.\n"
            "recus/notes.txt\tnotes.txt, ligne 2 : manquante ; un fichier de partie a au moins 14 lignes.\n"
            "sortie/abime.sch\tabime.sch, ligne 5 : manquante ; un fichier de partie a au moins 14 lignes.\n"
            "sortie/start.sch\tModèle de nouvelle partie.\n");
}

TEST_F(Parties, SansDossierRecuCEstAuTourDeLAdversaire) {
  poser("sortie", "Alice-Bob_3.sch", donnees("partie/Alice-Bob_3.sch"), 3);
  const Execution execution = parties({});
  EXPECT_EQ(execution.statut, 0) << execution.erreurs;
  EXPECT_EQ(execution.sortie,
            "Tour\tBlancs\tNoirs\tDemi-coups\tTrait\tDernier coup\tÉtat\tDate\tFichier\n"
            "à l'adversaire\tAlice\tBob\t3\tNoirs\tFf1-c4\ten cours\t2026-12-01 12:03\tsortie/Alice-Bob_3.sch\n");
}

// An imported game is the player's to go on with, as if received: «à vous» as the window says;
// once he answered, «à l'adversaire». --dossier gives the game folder to both.
TEST_F(Parties, ImporteePuisRepondue) {
  const fs::path pgn = sortie().parent_path() / "partie.pgn";
  std::ofstream(pgn, std::ios::binary) << "[White \"Alice\"]\n[Black \"Bob\"]\n\n1. e4 e5 2. Nf3 *\n";
  const Execution import = lancer({"importer", pgn.string(), "--dossier", "sortie"});
  ASSERT_EQ(import.statut, 0) << import.erreurs;
  EXPECT_EQ(import.sortie, "sortie/Importées/Alice-Bob_3.sch\n");
  const auto tours = [&] {
    std::string tours;
    const Execution liste = parties({});
    EXPECT_EQ(liste.statut, 0) << liste.erreurs;
    std::istringstream lignes(liste.sortie);
    std::string ligne;
    std::getline(lignes, ligne);
    while (std::getline(lignes, ligne))
      tours += ligne.substr(0, ligne.find('\t')) + "|" + ligne.substr(ligne.rfind('\t') + 1) + "\n";
    return tours;
  };
  EXPECT_EQ(tours(), "à vous|sortie/Importées/Alice-Bob_3.sch\n");
  const Execution reponse = lancer({"jouer", "sortie/Importées/Alice-Bob_3.sch", "b8c6", "--dossier", "sortie"});
  ASSERT_EQ(reponse.statut, 0) << reponse.erreurs;
  EXPECT_EQ(reponse.sortie.substr(0, reponse.sortie.find('\n')), "sortie/Alice-Bob_4.sch");
  EXPECT_EQ(tours(), "à l'adversaire|sortie/Alice-Bob_4.sch\n");
}

// A folder name that is not UTF-8 (from another system) is printed by its bytes' values, never raw.
TEST_F(Parties, OctetsNonUtf8DesCheminsMontresParLeurValeur) {
  poser("sortie", "Alice-Bob_3.sch", donnees("partie/Alice-Bob_3.sch"), 3);
  poser("re\xE7us", "Alice-Bob_4.sch", donnees("partie/Alice-Bob_4.sch"), 5);
  const Execution execution = parties({"re\xE7us"});
  EXPECT_EQ(execution.statut, 0) << execution.erreurs;
  EXPECT_EQ(execution.sortie,
            "Tour\tBlancs\tNoirs\tDemi-coups\tTrait\tDernier coup\tÉtat\tDate\tFichier\n"
            "à vous\tAlice\tBob\t4\tBlancs\tCb8-c6\ten cours\t2026-12-01 12:05\tre\\xE7us/Alice-Bob_4.sch\n");
}

// The game folder comes from PIONVERT_DOSSIER without --dossier; one not made yet holds no game,
// while a folder named on the command line that cannot be read is said so.
TEST_F(Parties, AucunePartie) {
  const Execution execution = lancer({"parties", "absent"}, "PIONVERT_DOSSIER=pas_encore");
  EXPECT_EQ(execution.statut, 0) << execution.erreurs;
  EXPECT_EQ(execution.sortie,
            "Aucune partie trouvée.\n"
            "\n"
            "Fichiers écartés :\n"
            "absent\tImpossible de lire le dossier : le chemin n'existe pas.\n");
}

// Every game found in one PGN: one game per game listed, Date its first file's day, the result
// of a mate, the notebook's variation with --carnet; a database reader takes it without a word.
TEST_F(Parties, ToutEnPgn) {
  poser("sortie", "Alice-Bob_1.sch", donnees("partie/Alice-Bob_1.sch"), 1);
  poser("sortie", "Alice-Bob_3.sch", donnees("partie/Alice-Bob_3.sch"), 3);
  poser("recus", "Alice-Bob_4.sch", donnees("partie/Alice-Bob_4.sch"), 60 * 24 * 3);
  poser("recus", "berger.sch", donnees("mat_du_berger.sch"), 9);
  poser_texte("recus", "abime.sch", "x", 5);
  const Execution ajout =
      lancer({"carnet", "recus/Alice-Bob_4.sch", "--ajouter", "3.Qh5 Nf6", "--dossier", "sortie"}, "TZ=UTC");
  ASSERT_EQ(ajout.statut, 0) << ajout.erreurs;

  const auto exporter = [&](bool carnet) {
    std::vector<std::string> mots{"parties", "--dossier", "sortie", "--pgn", "recus"};
    if (carnet) mots.push_back("--carnet");
    const Execution execution = lancer(mots, "TZ=UTC");
    EXPECT_EQ(execution.statut, 0) << execution.erreurs;
    EXPECT_EQ(execution.erreurs, "");
    const fs::path pgn = sortie().parent_path() / (carnet ? "avec_carnet.pgn" : "parties.pgn");
    std::ofstream(pgn, std::ios::binary) << execution.sortie;
    lu_sans_avertissement_par_pgn_extract(pgn, 2);
    return execution.sortie;
  };
  const std::string pgn = exporter(false);
  const auto alice = pgn.find("[White \"Alice\"]\n[Black \"Bob\"]");
  const auto bruno = pgn.find("[White \"Alice\"]\n[Black \"Bruno\"]");
  ASSERT_NE(alice, std::string::npos) << pgn;
  ASSERT_NE(bruno, std::string::npos) << pgn;
  EXPECT_LT(alice, bruno);  // the game waiting for the player first, as the list has it
  EXPECT_NE(pgn.find("[Date \"2026.12.01\"]\n[Round \"-\"]\n[White \"Alice\"]\n[Black \"Bob\"]"), std::string::npos);
  EXPECT_NE(pgn.find("4. Qxf7# 1-0"), std::string::npos) << pgn;
  EXPECT_NE(pgn.find("\n1. e4 e5 2. Bc4 Nc6 *\n"), std::string::npos) << pgn;
  EXPECT_NE(exporter(true).find("\n1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 *\n"), std::string::npos);
}

}  // namespace
}  // namespace pionvert::test

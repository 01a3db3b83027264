// SPDX-License-Identifier: GPL-3.0-or-later
// importer keeps in the game's notebook what the game file cannot hold, and pgn gives it back:
// the tags, the result of a game ended by resignation, the comments and the variations.

#include <gtest/gtest.h>

#include "outil_cli.h"

namespace pionvert::test {
namespace {

const char* const PGN_ABANDON =
    "[Event \"Open de Paris\"]\n[Site \"Paris\"]\n[Date \"2026.01.02\"]\n[Round \"3\"]\n"
    "[White \"Alice\"]\n[Black \"Bob\"]\n[Result \"0-1\"]\n[Annotator \"Carla\"]\n"
    "[Termination \"abandon\"]\n[WhiteElo \"2100\"]\n[BlackElo \"2250\"]\n\n"
    "1. e4 {Le plus joué} e5 $1 (1... c5 2. Nf3) 2. Nf3 Nc6 0-1\n";

const char* const TAGS_GARDES =
    "[Event \"Open de Paris\"]\n[Site \"Paris\"]\n[Date \"2026.01.02\"]\n[Round \"3\"]\n"
    "[White \"Alice\"]\n[Black \"Bob\"]\n[Result \"0-1\"]\n";

class ImportAvecCarnet : public DossierTemporaire {
 protected:
  // The PGN imported into the game folder; the game file's path.
  fs::path importer(const std::string& texte) {
    const fs::path source = sortie().parent_path() / "partie.pgn";
    std::ofstream(source, std::ios::binary) << texte;
    const Execution import = lancer({"importer", source.string()});
    EXPECT_EQ(import.statut, 0) << import.erreurs;
    return import.sortie.substr(0, import.sortie.find('\n'));
  }
  fs::path carnet() const { return sortie() / "carnets" / "Alice-Bob.pgn"; }
};

TEST_F(ImportAvecCarnet, EtiquettesResultatEtCommentairesGardes) {
  const fs::path fichier = importer(PGN_ABANDON);
  const Execution pgn = lancer({"pgn", fichier.string()});
  EXPECT_EQ(pgn.sortie, std::string(TAGS_GARDES) +
                            "[Termination \"abandon\"]\n[WhiteElo \"2100\"]\n[BlackElo \"2250\"]\n\n"
                            "1. e4 e5 2. Nf3 Nc6 0-1\n\n");
  const Execution entree = lancer({"carnet", fichier.string()});
  EXPECT_EQ(entree.sortie,
            std::string(TAGS_GARDES) +
                "[Termination \"abandon\"]\n[WhiteElo \"2100\"]\n[BlackElo \"2250\"]\n"
                "[PlyCount \"4\"]\n\n1. e4 {Le plus joué} 1... e5 $1 (1... c5 2. Nf3) 2. Nf3 Nc6 0-1\n\n");
  EXPECT_EQ(lancer({"pgn", fichier.string(), "--carnet"}).sortie, entree.sortie);
  // The game file is the one it always was: nothing of the notebook in it.
  EXPECT_EQ(contenu(fichier).find("Paris"), std::string::npos);
  // The notebooks' folder is not a games' folder, whatever is put there.
  fs::copy_file(fichier, sortie() / "carnets" / fichier.filename());
  std::ofstream(sortie() / "carnets" / "notes.txt") << "pas une partie\n";
  const Execution liste = lancer({"parties"});
  EXPECT_EQ(liste.sortie.find("carnets"), std::string::npos) << liste.sortie;
  EXPECT_EQ(liste.sortie.find("Fichiers écartés"), std::string::npos) << liste.sortie;
}

TEST_F(ImportAvecCarnet, UnCarnetAbimeRefuseLImport) {
  fs::create_directories(carnet().parent_path());
  const std::string abime = "1. e4 (\n";
  std::ofstream(carnet()) << abime;
  const fs::path source = sortie().parent_path() / "partie.pgn";
  std::ofstream(source, std::ios::binary) << PGN_ABANDON;
  const Execution import = lancer({"importer", source.string()});
  EXPECT_EQ(import.statut, 1);
  EXPECT_NE(import.erreurs.find("Alice-Bob.pgn"), std::string::npos) << import.erreurs;
  EXPECT_FALSE(fs::exists(sortie() / "Importées"));
  EXPECT_EQ(contenu(carnet()), abime);
}

// Imported again, the game's entry is replaced where it stands; another game's entry before it
// stays as it was.
TEST_F(ImportAvecCarnet, UnNouvelImportRemplaceLEntreeDeLaPartieSeule) {
  const std::string autre = "[Event \"Autre\"]\n[White \"Alice\"]\n[Black \"Bob\"]\n[Result \"*\"]\n\n";
  fs::create_directories(carnet().parent_path());
  std::ofstream(carnet()) << autre << "1. d4 {une autre partie} d5 *\n\n"
                          << "[Event \"Ancien\"]\n[White \"Alice\"]\n[Black \"Bob\"]\n[Result \"*\"]\n\n"
                          << "1. e4 {vieux} e5 *\n";
  importer("[Event \"Open\"]\n[White \"Alice\"]\n[Black \"Bob\"]\n[Result \"*\"]\n\n1. e4 {neuf} e5 2. Nf3 Nc6 *\n");
  EXPECT_EQ(contenu(carnet()), autre +
                                   "1. d4 {une autre partie} 1... d5 *\n\n"
                                   "[Event \"Open\"]\n[Site \"?\"]\n[Date \"????.??.??\"]\n[Round \"-\"]\n"
                                   "[White \"Alice\"]\n[Black \"Bob\"]\n[Result \"*\"]\n[PlyCount \"4\"]\n\n"
                                   "1. e4 {neuf} 1... e5 2. Nf3 Nc6 *\n\n");
}

// A PGN in French letters is imported as before, its game file alone.
TEST_F(ImportAvecCarnet, LettresFrancaisesSansCarnet) {
  const fs::path fichier = importer("[White \"Alice\"]\n[Black \"Bob\"]\n\n1. e4 e5 2. Cf3 *\n");
  EXPECT_TRUE(fs::exists(fichier));
  EXPECT_FALSE(fs::exists(carnet()));
}

}  // namespace
}  // namespace pionvert::test

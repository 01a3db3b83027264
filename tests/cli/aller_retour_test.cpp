// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games played file after file with jouer, then each file through pgn and importer and
// back, with historique, fen and nulle along the way; the exported PGN is checked against a
// fixture and read again by pgn-extract.

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "outil_cli.h"
#include "pgn_extract.h"

namespace pionvert::test {
namespace {

// Half-moves depuis..jusqua after which nulle prints noms.
struct Nulles {
  int depuis, jusqua;
  const char* noms;
};

struct PartieEntiere {
  const char* nom;   // also the fixture tests/data/pgn/<nom>.pgn, what pgn writes at the end
  bool en_francais;  // each move typed with French letters
  const char* fen_finale;
  std::vector<Nulles> nulles;
};

std::string etiquette(const std::string& pgn, const std::string& nom) {
  const std::string debut = "[" + nom + " \"";
  const std::size_t position = pgn.find(debut) + debut.size();
  return pgn.substr(position, pgn.find("\"]", position) - position);
}

// The SAN of the movetext, without move numbers and result.
std::vector<std::string> coups_du_pgn(const std::string& pgn) {
  std::istringstream mots(pgn.substr(pgn.find("\n\n") + 2));
  std::vector<std::string> coups;
  for (std::string mot; mots >> mot;) {
    if (mot.back() != '.') coups.push_back(mot);
  }
  coups.pop_back();
  return coups;
}

std::string en_lettres_francaises(std::string san) {
  const std::map<char, char> lettres{{'K', 'R'}, {'Q', 'D'}, {'R', 'T'}, {'B', 'F'}, {'N', 'C'}};
  for (char& c : san) {
    if (lettres.count(c) != 0) c = lettres.at(c);
  }
  return san;
}

std::vector<std::string> champs(const std::string& ligne) {
  std::vector<std::string> resultat;
  std::istringstream flux(ligne);
  for (std::string champ; std::getline(flux, champ, '\t');) resultat.push_back(champ);
  return resultat;
}

class AllerRetour : public DossierTemporaire, public ::testing::WithParamInterface<PartieEntiere> {
 protected:
  std::string nulles_attendues(int k) const {
    for (const Nulles& n : GetParam().nulles) {
      if (k >= n.depuis && k <= n.jusqua) return n.noms;
    }
    return "";
  }

  // pgn of the file, and importer of that PGN into a folder of its own: the same bytes.
  void pgn_puis_importer(const fs::path& fichier, int k) const {
    const Execution pgn = lancer({"pgn", fichier.string()});
    ASSERT_EQ(pgn.statut, 0) << pgn.erreurs;
    const fs::path source = sortie().parent_path() / (std::to_string(k) + ".pgn");
    std::ofstream(source, std::ios::binary) << pgn.sortie;
    const fs::path dossier = sortie().parent_path() / "importe";
    const Execution import = lancer({"importer", source.string(), "--dossier", dossier.string()});
    ASSERT_EQ(import.statut, 0) << import.erreurs;
    EXPECT_EQ(import.erreurs, "");  // its own PGN is whole and its names valid: nothing to warn of
    const fs::path importe = dossier / "Importées" / fichier.filename();
    EXPECT_EQ(import.sortie.substr(0, import.sortie.find('\n')), importe.string());
    EXPECT_EQ(contenu(importe), contenu(fichier));
  }
};

TEST_P(AllerRetour, FichierApresFichier) {
  const std::string attendu = contenu(donnees("pgn/" + std::string(GetParam().nom) + ".pgn"));
  const std::vector<std::string> coups = coups_du_pgn(attendu);
  const Execution depart = lancer(
      {"nouvelle", modele().string(), "--blancs", etiquette(attendu, "White"), "--noirs", etiquette(attendu, "Black")});
  ASSERT_EQ(depart.statut, 0) << depart.erreurs;
  fs::path fichier = depart.sortie.substr(0, depart.sortie.find('\n'));

  for (int k = 1; k <= static_cast<int>(coups.size()); ++k) {
    const std::string& san = coups[static_cast<std::size_t>(k - 1)];
    const std::string tape = GetParam().en_francais ? en_lettres_francaises(san) : san;
    SCOPED_TRACE(std::to_string(k) + " : " + tape);
    Execution jeu = lancer({"jouer", fichier.string(), tape});
    if (jeu.statut == 1 && jeu.erreurs.find("est ambigu : il peut désigner") != std::string::npos) {
      // "R" is a rook in English and a king in French: the other letter of the piece meant is not.
      EXPECT_EQ(tape[0], 'R') << jeu.erreurs;
      std::string sans_ambiguite = tape;
      sans_ambiguite[0] = GetParam().en_francais ? 'K' : 'T';
      jeu = lancer({"jouer", fichier.string(), sans_ambiguite});
    }
    ASSERT_EQ(jeu.statut, 0) << jeu.erreurs;
    fichier = jeu.sortie.substr(0, jeu.sortie.find('\n'));
    const Execution nulle = lancer({"nulle", fichier.string()});
    EXPECT_EQ(nulle.statut, 0) << nulle.erreurs;
    EXPECT_EQ(nulle.sortie, nulles_attendues(k));
    pgn_puis_importer(fichier, k);
  }

  EXPECT_EQ(lancer({"pgn", fichier.string()}).sortie, attendu);
  EXPECT_EQ(lancer({"fen", fichier.string()}).sortie, std::string(GetParam().fen_finale) + "\n");
  const Execution historique = lancer({"historique", fichier.string()});
  EXPECT_EQ(historique.statut, 0) << historique.erreurs;
  const std::vector<std::string> demi_coups = lignes(historique.sortie);
  ASSERT_EQ(demi_coups.size(), coups.size());
  for (std::size_t k = 0; k < coups.size(); ++k) {
    const std::vector<std::string> ligne = champs(demi_coups[k]);
    ASSERT_EQ(ligne.size(), 4u) << demi_coups[k];
    EXPECT_EQ(ligne[0], std::to_string(k + 1));
    EXPECT_EQ(ligne[2], coups[k]);
  }
  EXPECT_EQ(champs(demi_coups.back())[3], GetParam().fen_finale);

  // Another program's reading: no complaint, its own SAN the same, its FEN after every half-move
  // the one historique gives.
  const fs::path exporte = sortie().parent_path() / "partie.pgn";
  std::ofstream(exporte, std::ios::binary) << attendu;
  const auto relu = lire_avec_pgn_extract(exporte);
  if (!relu) GTEST_SKIP() << "pgn-extract n'est pas installé (scripts/installer.sh l'installe)";
  EXPECT_EQ(relu->journal.find("Line number"), std::string::npos) << relu->journal;
  EXPECT_EQ(relu->coups, coups);
  ASSERT_EQ(relu->fens.size(), coups.size());
  for (std::size_t k = 0; k < coups.size(); ++k) EXPECT_EQ(champs(demi_coups[k])[3], relu->fens[k]) << k + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Parties, AllerRetour,
    ::testing::Values(
        PartieEntiere{"mat_du_lion", false, "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", {}},
        PartieEntiere{"roques_en_passant_sous_promotion",
                      true,
                      "2kr1bnN/pppq3p/2n5/3p4/2B5/3b1N2/PPP2PPP/RNB2RK1 w - - 0 11",
                      {}},
        PartieEntiere{"pat", true, "5bnr/4p1pq/4Qpkr/7p/7P/4P3/PPPP1PP1/RNB1KBNR b KQ - 2 10", {}},
        PartieEntiere{"repetitions",
                      false,
                      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 16 9",
                      {{8, 15, "triple-repetition\n"}, {16, 16, "triple-repetition\nquintuple-repetition\n"}}},
        PartieEntiere{
            "finale_cinquante_coups", false, "1r6/5k2/8/2B5/8/7n/4R1K1/8 w - - 104 83", {{160, 164, "50-coups\n"}}}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace pionvert::test

// The commands that replay the whole game: verifier, historique, nulle, pgn, importer.

#include <gtest/gtest.h>

#include <fstream>

#include "../core/lignes_fichier.h"
#include "outil_cli.h"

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
  EXPECT_NE(execution.erreurs.find("Ligne 5 : manquante"), std::string::npos) << execution.erreurs;
}

}  // namespace
}  // namespace pionvert::test

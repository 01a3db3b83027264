// SPDX-License-Identifier: GPL-3.0-or-later
// pionvert-cli resultat: games ended by agreement, resignation and claim, as parties and pgn tell.

#include <gtest/gtest.h>

#include "outil_cli.h"

namespace pionvert::test {
namespace {

class Resultat : public DossierTemporaire {
 protected:
  // Alice (white) wrote _1 and _3 into the game folder; Bob's _4 waits among the files received.
  void SetUp() override {
    DossierTemporaire::SetUp();
    for (const char* nom : {"Alice-Bob_1.sch", "Alice-Bob_3.sch"})
      fs::copy_file(donnees(std::string("partie/") + nom), sortie() / nom);
    fs::create_directories(sortie().parent_path() / "recus");
    fs::copy_file(donnees("partie/Alice-Bob_4.sch"), sortie().parent_path() / "recus" / "Alice-Bob_4.sch");
  }
  Execution outil(std::vector<std::string> mots) const {
    mots.insert(mots.end(), {"--dossier", "sortie"});
    return lancer(mots, "TZ=UTC PIONVERT_DOSSIER=/nulle/part");
  }
  // The Tour and État fields of the game in `parties`.
  std::string tour_et_etat() const {
    const Execution liste = outil({"parties", "recus"});
    EXPECT_EQ(liste.statut, 0) << liste.erreurs;
    const std::string ligne = liste.sortie.substr(liste.sortie.find('\n') + 1);
    std::vector<std::string> champs;
    for (std::size_t debut = 0, fin; debut < ligne.size(); debut = fin + 1) {
      fin = ligne.find_first_of("\t\n", debut);
      champs.push_back(ligne.substr(debut, fin - debut));
    }
    return champs.size() > 6 ? champs[0] + "|" + champs[6] : ligne;
  }
  fs::path carnet() const { return sortie() / "carnets" / "Alice-Bob.pgn"; }
};

struct CasFin {
  const char* nom;
  const char* fichier;
  std::vector<std::string> mots;
  const char *dit, *tour_et_etat, *result, *termination;
};

class FinDePartie : public Resultat, public testing::WithParamInterface<CasFin> {};

// Noted once, the end is told by resultat again, listed by parties, exported by pgn, and final.
TEST_P(FinDePartie, NoteeListeeExportee) {
  const CasFin& cas = GetParam();
  EXPECT_EQ(outil({"resultat", cas.fichier}).statut, 1);
  std::vector<std::string> mots{"resultat", cas.fichier};
  mots.insert(mots.end(), cas.mots.begin(), cas.mots.end());
  mots.insert(mots.end(), {"--date", "2027-03-12"});
  const Execution note = outil(mots);
  ASSERT_EQ(note.statut, 0) << note.erreurs;
  EXPECT_EQ(note.sortie, std::string(cas.dit) + "\n");
  EXPECT_EQ(outil({"resultat", cas.fichier}).sortie, note.sortie);
  EXPECT_EQ(tour_et_etat(), cas.tour_et_etat);

  const Execution pgn = outil({"pgn", cas.fichier});
  ASSERT_EQ(pgn.statut, 0) << pgn.erreurs;
  EXPECT_NE(pgn.sortie.find("[Result \"" + std::string(cas.result) + "\"]\n"), std::string::npos) << pgn.sortie;
  EXPECT_NE(pgn.sortie.find("[Termination \"" + std::string(cas.termination) + "\"]\n"), std::string::npos)
      << pgn.sortie;
  EXPECT_EQ(pgn.sortie.substr(pgn.sortie.rfind(' ') + 1), std::string(cas.result) + "\n\n");

  const std::string avant = contenu(carnet());
  const Execution encore = outil({"resultat", cas.fichier, "nulle"});
  EXPECT_EQ(encore.statut, 1);
  EXPECT_NE(encore.erreurs.find("La partie est déjà finie : " + std::string(cas.dit)), std::string::npos)
      << encore.erreurs;
  EXPECT_EQ(outil({"resultat", cas.fichier, "--proposer-nulle"}).statut, 1);
  EXPECT_EQ(contenu(carnet()), avant);
  // A finished game takes no more moves.
  const Execution coup = outil({"jouer", "recus/Alice-Bob_4.sch", "g1f3"});
  EXPECT_EQ(coup.statut, 1);
  EXPECT_NE(coup.erreurs.find("La partie est finie"), std::string::npos) << coup.erreurs;
  EXPECT_FALSE(fs::exists(sortie() / "Alice-Bob_5.sch"));
}

INSTANTIATE_TEST_SUITE_P(Resultat, FinDePartie,
                         testing::Values(CasFin{"nulle_acceptee_par_alice_a_son_tour",
                                                "recus/Alice-Bob_4.sch",
                                                {"nulle"},
                                                "Partie nulle par accord (12/03/2027)",
                                                "finie|nulle (accord)",
                                                "1/2-1/2",
                                                "normal"},
                                         CasFin{"alice_abandonne_apres_son_coup",
                                                "sortie/Alice-Bob_3.sch",
                                                {"abandon"},
                                                "Vous avez perdu : vous avez abandonné (12/03/2027)",
                                                "finie|perte (abandon)",
                                                "0-1",
                                                "normal"},
                                         CasFin{"bob_abandonne",
                                                "recus/Alice-Bob_4.sch",
                                                {"gain"},
                                                "Vous avez gagné : abandon de Bob (12/03/2027)",
                                                "finie|gain (abandon)",
                                                "1-0",
                                                "normal"},
                                         CasFin{"bob_au_temps_selon_l_arbitre",
                                                "recus/Alice-Bob_4.sch",
                                                {"gain", "--raison", "temps"},
                                                "Vous avez gagné : temps dépassé par Bob (12/03/2027)",
                                                "finie|gain (temps)",
                                                "1-0",
                                                "time forfeit"}),
                         [](const auto& info) { return std::string(info.param.nom); });

struct CasRefus {
  const char* nom;
  std::vector<std::string> mots;
  int statut;
  const char* message;
};

class Refus : public Resultat, public testing::WithParamInterface<CasRefus> {};

// Nothing is written, and the game goes on.
TEST_P(Refus, RienNEstEcrit) {
  const Execution execution = outil(GetParam().mots);
  EXPECT_EQ(execution.statut, GetParam().statut);
  EXPECT_EQ(execution.sortie, "");
  EXPECT_NE(execution.erreurs.find(GetParam().message), std::string::npos) << execution.erreurs;
  EXPECT_FALSE(fs::exists(carnet()));
  EXPECT_EQ(tour_et_etat(), "à vous|en cours");
}

INSTANTIATE_TEST_SUITE_P(
    Resultat, Refus,
    testing::Values(CasRefus{"repetition_non_reunie",
                             {"resultat", "recus/Alice-Bob_4.sch", "nulle", "--raison", "repetition"},
                             1,
                             "la position n'est pas apparue trois fois"},
                    CasRefus{"cinquante_coups_non_reunis",
                             {"resultat", "recus/Alice-Bob_4.sch", "nulle", "--raison", "50coups"},
                             1,
                             "il n'y a pas eu 50 coups sans prise ni coup de pion"},
                    CasRefus{"gain_par_accord",
                             {"resultat", "recus/Alice-Bob_4.sch", "gain", "--raison", "accord"},
                             2,
                             "une fin par accord est une nulle, pas un gain"},
                    CasRefus{"abandon_au_temps",
                             {"resultat", "recus/Alice-Bob_4.sch", "abandon", "--raison", "temps"},
                             2,
                             "raison « temps » inconnue ici"},
                    CasRefus{"mat_note_a_la_main",
                             {"resultat", "recus/Alice-Bob_4.sch", "gain", "--raison", "mat"},
                             2,
                             "raison « mat » inconnue ici"},
                    CasRefus{"mot_inconnu",
                             {"resultat", "recus/Alice-Bob_4.sch", "victoire"},
                             2,
                             "« victoire » n'est ni nulle, ni gain, ni perte, ni abandon"},
                    CasRefus{"trente_fevrier",
                             {"resultat", "recus/Alice-Bob_4.sch", "nulle", "--date", "2027-02-30"},
                             2,
                             "date « 2027-02-30 » : AAAA-MM-JJ attendu"},
                    CasRefus{"offre_et_resultat",
                             {"resultat", "recus/Alice-Bob_4.sch", "nulle", "--proposer-nulle"},
                             2,
                             "un seul de nulle, gain, perte, abandon ou --proposer-nulle"},
                    CasRefus{"raison_sans_resultat",
                             {"resultat", "recus/Alice-Bob_4.sch", "--raison", "accord"},
                             2,
                             "--raison et --date vont avec nulle, gain, perte ou abandon"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Resultat, UnePartieMateeEstDejaFinie) {
  const Execution execution = outil({"resultat", donnees("mat_du_berger.sch").string(), "nulle"});
  EXPECT_EQ(execution.statut, 1);
  EXPECT_NE(execution.erreurs.find("La partie est déjà finie selon les règles (1-0)"), std::string::npos)
      << execution.erreurs;
}

TEST_F(Resultat, UnCarnetAbimeResteTelQuel) {
  fs::create_directories(carnet().parent_path());
  std::ofstream(carnet(), std::ios::binary) << "[White \"Alice\"\n";
  const Execution execution = outil({"resultat", "recus/Alice-Bob_4.sch", "abandon"});
  EXPECT_EQ(execution.statut, 1);
  EXPECT_NE(execution.erreurs.find("Alice-Bob.pgn"), std::string::npos) << execution.erreurs;
  EXPECT_EQ(contenu(carnet()), "[White \"Alice\"\n");
}

// The offer goes with the player's move: the one sent when the opponent is to move, the next one
// on his turn; asked again, it stays where it was, and it ends with the opponent's move.
TEST_F(Resultat, LaNulleProposeeTientJusquAuCoupDeLAdversaire) {
  const Execution envoye = outil({"resultat", "sortie/Alice-Bob_3.sch", "--proposer-nulle"});
  ASSERT_EQ(envoye.statut, 0) << envoye.erreurs;
  EXPECT_EQ(envoye.sortie, "Nulle proposée avec le demi-coup 3.\n");
  EXPECT_NE(contenu(carnet()).find("[NulleProposee \"3\"]"), std::string::npos) << contenu(carnet());
  EXPECT_EQ(outil({"resultat", "recus/Alice-Bob_4.sch", "--proposer-nulle"}).sortie,
            "Nulle proposée avec le demi-coup 5.\n");
  EXPECT_EQ(outil({"resultat", "recus/Alice-Bob_4.sch", "--proposer-nulle"}).sortie,
            "Nulle proposée avec le demi-coup 5.\n");
  EXPECT_EQ(tour_et_etat(), "à vous|en cours");
}

// A position seen three times: the draw is claimed and noted.
TEST_F(Resultat, NulleReclameeParTripleRepetition) {
  const fs::path pgn = sortie().parent_path() / "repetition.pgn";
  std::ofstream(pgn, std::ios::binary) << "[White \"Alice\"]\n[Black \"Bob\"]\n\n"
                                          "1. Nf3 Nf6 2. Ng1 Ng8 3. Nf3 Nf6 4. Ng1 Ng8 *\n";
  ASSERT_EQ(outil({"importer", pgn.string()}).statut, 0);
  const Execution execution = outil(
      {"resultat", "sortie/Importées/Alice-Bob_8.sch", "nulle", "--raison", "repetition", "--date", "2027-03-12"});
  EXPECT_EQ(execution.statut, 0) << execution.erreurs;
  EXPECT_EQ(execution.sortie, "Partie nulle par triple répétition (12/03/2027)\n");
  const Execution export_pgn = outil({"pgn", "sortie/Importées/Alice-Bob_8.sch"});
  EXPECT_NE(export_pgn.sortie.find("[Result \"1/2-1/2\"]"), std::string::npos) << export_pgn.sortie;
}

}  // namespace
}  // namespace pionvert::test

// SPDX-License-Identifier: GPL-3.0-or-later
// pionvert-cli parties --temps and carnet --temps: the days of a whole exchange from the files'
// dates, a time limit set in the notebook, a file missing.

#include <gtest/gtest.h>

#include <chrono>

#include "outil_cli.h"

namespace pionvert::test {
namespace {

using std::chrono::hours;

class OutilTemps : public DossierTemporaire {
 protected:
  void SetUp() override {
    DossierTemporaire::SetUp();
    for (const fs::path& dossier : {alice(), bob(), recus()}) fs::create_directories(dossier);
  }

  fs::path alice() const { return sortie() / "alice"; }
  fs::path bob() const { return sortie() / "bob"; }
  fs::path recus() const { return sortie() / "alice_recus"; }  // Alice's downloads

  std::string chez(const fs::path& jeu) const {
    return "PIONVERT_DOSSIER=" + entre_apostrophes(jeu.string()) +
           " XDG_DATA_HOME=" + entre_apostrophes((sortie() / "donnees").string());
  }

  // Alice (white) plays in her folder, Bob in his; each of Bob's files lands in Alice's
  // downloads. Each file then gets its date, in hours before now.
  void jouer(const std::vector<std::pair<const char*, int>>& coups) {
    const Execution depart =
        lancer({"nouvelle", modele().string(), "--blancs", "Alice", "--noirs", "Bob"}, chez(alice()));
    ASSERT_EQ(depart.statut, 0) << depart.erreurs;
    fs::path dernier = depart.sortie.substr(0, depart.sortie.find('\n'));
    dater(dernier, coups.front().second);
    for (std::size_t k = 0; k < coups.size(); ++k) {
      const bool par_alice = k % 2 == 0;
      const Execution jeu = lancer({"jouer", dernier.string(), coups[k].first}, chez(par_alice ? alice() : bob()));
      ASSERT_EQ(jeu.statut, 0) << coups[k].first << " : " << jeu.erreurs;
      dernier = jeu.sortie.substr(0, jeu.sortie.find('\n'));
      if (!par_alice) {
        fs::copy_file(dernier, recus() / dernier.filename());
        dernier = recus() / dernier.filename();
      }
      dater(dernier, coups[k].second);
    }
  }

  static void dater(const fs::path& fichier, int heures_avant) {
    fs::last_write_time(fichier, fs::file_time_type::clock::now() - hours(heures_avant));
  }

  Execution temps() const { return lancer({"parties", "--temps", recus().string()}, chez(alice())); }

  Execution cadence(const std::string& valeur) const {
    return lancer({"carnet", (recus() / "Alice-Bob_4.sch").string(), "--temps", valeur}, chez(alice()));
  }

  std::string ligne(const std::string& colonnes) const {
    return "à vous\tAlice\tBob\t" + colonnes + "\t" + (recus() / "Alice-Bob_4.sch").string() + "\n";
  }
};

constexpr const char* EN_TETE =
    "Tour\tBlancs\tNoirs\tVous\tAdversaire\tAttente\tCadence\tReste vous\tReste adversaire\tMoyenne vous\t"
    "Moyenne adversaire\tRemarques\tFichier\n";

TEST_F(OutilTemps, EchangeEntierCadencePuisFichierManquant) {
  // 1.e4 at once; Bob answers 2 days later, Alice 3 days after that, Bob within 47 hours (one
  // day), and Alice has had it for 3 days.
  jouer({{"e2e4", 240}, {"e7e5", 192}, {"g1f3", 120}, {"b8c6", 73}});
  const Execution sans_cadence = temps();
  ASSERT_EQ(sans_cadence.statut, 0) << sans_cadence.erreurs;
  EXPECT_EQ(sans_cadence.sortie,
            EN_TETE + ligne("3 jours\t3 jours\tà vous depuis 3 jours\t-\t-\t-\t1,5 jour\t1,5 jour\t-"));

  const Execution pose = cadence("10/50");
  ASSERT_EQ(pose.statut, 0) << pose.erreurs;
  EXPECT_NE(pose.sortie.find("[TimeControl \"10/4320000\"]\n"), std::string::npos) << pose.sortie;
  EXPECT_NE(contenu(alice() / "carnets" / "Alice-Bob.pgn").find("[TimeControl \"10/4320000\"]"), std::string::npos);
  EXPECT_EQ(temps().sortie, EN_TETE + ligne("3 jours\t3 jours\tà vous depuis 3 jours\t10/50\t44 jours pour 8 coups\t"
                                            "47 jours pour 8 coups\t1,5 jour\t1,5 jour\t-"));

  // Under 30+3, no move has yet gone beyond 20 days: 30 + 2 × 3 − 6 left to Alice.
  ASSERT_EQ(cadence("30+3").statut, 0);
  EXPECT_NE(temps().sortie.find("\t30+3\t30 jours\t33 jours\t"), std::string::npos) << temps().sortie;

  // Bob's first answer lost: neither his move nor Alice's reply to it can be timed.
  fs::remove(recus() / "Alice-Bob_2.sch");
  EXPECT_EQ(temps().sortie, EN_TETE + ligne("0 jour\t1 jour\tà vous depuis 3 jours\t30+3\t33 jours\t35 jours\t"
                                            "0,0 jour\t1,0 jour\tincomplet : 1 fichier manque"));

  ASSERT_EQ(cadence("aucune").statut, 0);
  EXPECT_EQ(contenu(alice() / "carnets" / "Alice-Bob.pgn").find("TimeControl"), std::string::npos);
  EXPECT_NE(temps().sortie.find("\tà vous depuis 3 jours\t-\t-\t-\t"), std::string::npos);
}

TEST_F(OutilTemps, CadenceIllisibleRienNEstEcrit) {
  jouer({{"e2e4", 240}, {"e7e5", 192}, {"g1f3", 120}, {"b8c6", 73}});
  ASSERT_EQ(cadence("j/5").statut, 0);
  const std::string avant = contenu(alice() / "carnets" / "Alice-Bob.pgn");
  const Execution refus = cadence("10-50");
  EXPECT_EQ(refus.statut, 1);
  EXPECT_EQ(refus.sortie, "");
  EXPECT_NE(refus.erreurs.find("Cadence illisible : « 10-50 »"), std::string::npos) << refus.erreurs;
  EXPECT_NE(refus.erreurs.find("Rien n'a été écrit"), std::string::npos) << refus.erreurs;
  EXPECT_EQ(contenu(alice() / "carnets" / "Alice-Bob.pgn"), avant);
  // j/5: Alice has used 3 of this move's 5 days, Bob has his 5 for the next.
  EXPECT_NE(temps().sortie.find("\tj/5\t2 jours\t5 jours\t"), std::string::npos) << temps().sortie;
}

}  // namespace
}  // namespace pionvert::test

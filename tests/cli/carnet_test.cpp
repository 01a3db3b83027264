// SPDX-License-Identifier: GPL-3.0-or-later
// pionvert-cli carnet: two players with their own game folders, one of whom prepares his answer
// in his notebook while the other plays into it; the lines refused, the damaged notebook left as
// it was.

#include <gtest/gtest.h>

#include "outil_cli.h"

namespace pionvert::test {
namespace {

// The tags every new entry starts with, before PlyCount.
std::string etiquettes(int demi_coups) {
  return "[Event \"Partie par correspondance\"]\n[Site \"?\"]\n[Date \"????.??.??\"]\n[Round \"-\"]\n"
         "[White \"Alice\"]\n[Black \"Bob\"]\n[Result \"*\"]\n[PlyCount \"" +
         std::to_string(demi_coups) + "\"]\n\n";
}

class OutilCarnet : public DossierTemporaire {
 protected:
  void SetUp() override {
    DossierTemporaire::SetUp();
    alice_ = sortie() / "alice";
    bob_ = sortie() / "bob";
    alice_recus_ = sortie() / "alice_recus";
    bob_recus_ = sortie() / "bob_recus";
    for (const fs::path& dossier : {alice_, bob_, alice_recus_, bob_recus_}) fs::create_directories(dossier);
  }

  static std::string chez(const fs::path& jeu) { return "PIONVERT_DOSSIER=" + entre_apostrophes(jeu.string()); }

  // Alice's new game, then the half-moves given, each by the side to move with jouer and carried
  // to the other player's downloads; dernier_ the file last received.
  void jouer(const std::vector<const char*>& coups) {
    if (dernier_.empty()) {
      const Execution depart =
          lancer({"nouvelle", modele().string(), "--blancs", "Alice", "--noirs", "Bob"}, chez(alice_));
      ASSERT_EQ(depart.statut, 0) << depart.erreurs;
      dernier_ = depart.sortie.substr(0, depart.sortie.find('\n'));
    }
    for (const char* coup : coups) {
      const bool par_alice = joues_ % 2 == 0;
      const Execution jeu = lancer({"jouer", dernier_.string(), coup}, chez(par_alice ? alice_ : bob_));
      ASSERT_EQ(jeu.statut, 0) << coup << " : " << jeu.erreurs;
      const fs::path ecrit = jeu.sortie.substr(0, jeu.sortie.find('\n'));
      dernier_ = (par_alice ? bob_recus_ : alice_recus_) / ecrit.filename();
      fs::copy_file(ecrit, dernier_);
      ++joues_;
    }
  }

  Execution carnet(const fs::path& jeu, std::vector<std::string> options = {}) const {
    options.insert(options.begin(), {"carnet", dernier_.string()});
    return lancer(options, chez(jeu));
  }

  fs::path carnet_d_alice() const { return alice_ / "carnets" / "Alice-Bob.pgn"; }

  fs::path alice_, bob_, alice_recus_, bob_recus_;
  fs::path dernier_;
  std::size_t joues_ = 0;
};

TEST_F(OutilCarnet, UneReponsePrepareeEtJoueeParLAdversaire) {
  jouer({"e2e4", "e7e5", "g1f3"});
  // Bob has the file, Alice waits: no notebook yet on either side.
  EXPECT_EQ(carnet(alice_).statut, 1);
  const Execution sans = carnet(bob_);
  EXPECT_EQ(sans.statut, 1);
  EXPECT_NE(sans.erreurs.find("pas encore de carnet"), std::string::npos) << sans.erreurs;

  // Alice, on the file she sent, prepares her answer to 2...Nc6, in French letters.
  dernier_ = alice_ / dernier_.filename();
  const Execution prepare = carnet(alice_, {"--ajouter", "2...Cc6 3.Fb5", "--commentaire", "L'espagnole"});
  ASSERT_EQ(prepare.statut, 0) << prepare.erreurs;
  const std::string apres_prepare = etiquettes(3) + "1. e4 e5 2. Nf3 Nc6 3. Bb5 {L'espagnole} *\n\n";
  EXPECT_EQ(prepare.sortie, apres_prepare);
  EXPECT_EQ(contenu(carnet_d_alice()), apres_prepare);
  EXPECT_FALSE(fs::exists(bob_ / "carnets"));

  dernier_ = bob_recus_ / dernier_.filename();
  jouer({"b8c6"});
  const Execution reponse = carnet(alice_, {"--reponse"});
  ASSERT_EQ(reponse.statut, 0) << reponse.erreurs;
  EXPECT_EQ(reponse.sortie, "Ff1-b5\tFb5\tcarnet\n");
  EXPECT_EQ(carnet(bob_, {"--reponse"}).statut, 1);  // Bob's folder has no notebook
  const Execution liste = lancer({"parties", alice_recus_.string()}, chez(alice_));
  EXPECT_NE(liste.sortie.find("\nà vous (réponse préparée)\tAlice\tBob\t4\t"), std::string::npos) << liste.sortie;
  // Printing the entry follows the game, the answer still a move to come.
  EXPECT_EQ(carnet(alice_).sortie, etiquettes(4) + "1. e4 e5 2. Nf3 Nc6 3. Bb5 {L'espagnole} *\n\n");
  EXPECT_EQ(contenu(carnet_d_alice()), apres_prepare);  // printing writes nothing

  // Alice plays it; Bob goes another way than anything prepared.
  jouer({"f1b5", "g8f6"});
  const Execution rien = carnet(alice_, {"--reponse"});
  EXPECT_EQ(rien.statut, 1);
  EXPECT_EQ(rien.sortie, "");
  EXPECT_NE(lancer({"parties", alice_recus_.string()}, chez(alice_)).sortie.find("\nà vous\tAlice"), std::string::npos);

  // The repertoire answers it, whatever the order its moves came in.
  std::ofstream(alice_ / "carnets" / "repertoire.pgn") << "1. e4 e5 2. Bb5 Nf6 3. Nf3 Nc6 4. O-O *\n";
  const Execution repertoire = carnet(alice_, {"--reponse"});
  ASSERT_EQ(repertoire.statut, 0) << repertoire.erreurs;
  EXPECT_EQ(repertoire.sortie, "0-0\t0-0\trépertoire\n");

  const Execution pgn = lancer({"pgn", dernier_.string(), "--carnet"}, chez(alice_));
  EXPECT_EQ(pgn.sortie, etiquettes(6) + "1. e4 e5 2. Nf3 Nc6 3. Bb5 {L'espagnole} 3... Nf6 *\n\n");
}

struct LigneRefusee {
  const char* cas;
  const char* ligne;
  const char* nomme;  // what the message names
};

class LignesRefusees : public OutilCarnet, public ::testing::WithParamInterface<LigneRefusee> {};

TEST_P(LignesRefusees, RienNEstEcrit) {
  jouer({"e2e4", "e7e5"});
  const std::string avant = "[White \"Alice\"]\n[Black \"Bob\"]\n\n1. e4 e5 2. Nc3 {gardé} *\n";
  fs::create_directories(carnet_d_alice().parent_path());
  std::ofstream(carnet_d_alice()) << avant;
  const Execution refus = carnet(alice_, {"--ajouter", GetParam().ligne});
  EXPECT_EQ(refus.statut, 1);
  EXPECT_EQ(refus.sortie, "");
  EXPECT_NE(refus.erreurs.find(GetParam().nomme), std::string::npos) << refus.erreurs;
  EXPECT_NE(refus.erreurs.find("Rien n'a été écrit"), std::string::npos) << refus.erreurs;
  EXPECT_EQ(contenu(carnet_d_alice()), avant);
}

INSTANTIATE_TEST_SUITE_P(OutilCarnet, LignesRefusees,
                         ::testing::Values(LigneRefusee{"illegal", "2.Cf3 Cc6 3.Fb6", "Fb6"},
                                           LigneRefusee{"ambigu", "2.Cc3 Cc6 3.Ce2", "Ce2"},
                                           LigneRefusee{"illisible", "2.Cf3 Zz9", "Zz9"},
                                           LigneRefusee{"du_mauvais_camp", "2...Cc6", "Cc6"}),
                         [](const auto& info) { return std::string(info.param.cas); });

TEST_F(OutilCarnet, UnCarnetAbimeNEstJamaisReecrit) {
  jouer({"e2e4", "e7e5"});
  const std::string abime = "[White \"Alice\"]\n[Black \"Bob\"]\n\n1. e4 e5\n2. Qxf7 *\n";
  fs::create_directories(carnet_d_alice().parent_path());
  std::ofstream(carnet_d_alice()) << abime;
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{}, {"--ajouter", "2.Cf3"}, {"--commentaire", "à voir"}, {"--reponse"}}) {
    const Execution refus = carnet(alice_, options);
    EXPECT_EQ(refus.statut, 1) << refus.sortie;
    EXPECT_NE(refus.erreurs.find("« Alice-Bob.pgn »"), std::string::npos) << refus.erreurs;
    EXPECT_NE(refus.erreurs.find("ligne 5"), std::string::npos) << refus.erreurs;
  }
  EXPECT_EQ(lancer({"pgn", dernier_.string(), "--carnet"}, chez(alice_)).statut, 1);
  // The game itself exports all the same, the notebook's fault told beside it.
  const Execution pgn = lancer({"pgn", dernier_.string()}, chez(alice_));
  EXPECT_EQ(pgn.statut, 0);
  EXPECT_EQ(pgn.sortie, lancer({"pgn", dernier_.string()}, chez(bob_)).sortie);
  EXPECT_NE(pgn.erreurs.find("Alice-Bob.pgn"), std::string::npos);
  EXPECT_EQ(contenu(carnet_d_alice()), abime);
  EXPECT_EQ(lancer({"carnet", dernier_.string(), "--reponse", "--ajouter", "2.Cf3"}, chez(alice_)).statut, 2);
}

}  // namespace
}  // namespace pionvert::test

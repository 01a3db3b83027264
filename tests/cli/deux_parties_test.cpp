// SPDX-License-Identifier: GPL-3.0-or-later
// Two games between the same players, in the same colours, played to the mate with pionvert-cli
// on both sides: each player has his game folder and a downloads folder where the opponent's
// files land. File names are made of the names and the count only, so the second game's files
// would take the first one's names: no replace question may come, and no file of the other game
// may change.

#include <gtest/gtest.h>

#include <map>

#include "outil_cli.h"

namespace pionvert::test {
namespace {

struct Joueur {
  fs::path jeu;    // his game folder
  fs::path recus;  // his downloads folder
};

// One game between Alice (white) and Bob, its moves in order and the file last received.
struct Partie2 {
  std::vector<const char*> coups;
  std::size_t joues = 0;
  fs::path dernier;  // the file the player to move received (Alice's template first)
};

class DeuxParties : public DossierTemporaire {
 protected:
  void SetUp() override {
    DossierTemporaire::SetUp();
    alice_ = {sortie() / "alice", sortie() / "alice_recus"};
    bob_ = {sortie() / "bob", sortie() / "bob_recus"};
    for (Joueur* joueur : {&alice_, &bob_}) fs::create_directories(joueur->recus);
  }

  std::string dossier_de(const Joueur& joueur) const {
    return "PIONVERT_DOSSIER=" + entre_apostrophes(joueur.jeu.string());
  }

  // Every file of both players' folders, with its bytes.
  std::map<fs::path, std::string> tous_les_fichiers() const {
    std::map<fs::path, std::string> fichiers;
    for (const Joueur* joueur : {&alice_, &bob_})
      for (const fs::path& racine : {joueur->jeu, joueur->recus})
        if (fs::exists(racine))
          for (const auto& entree : fs::recursive_directory_iterator(racine))
            if (entree.is_regular_file()) fichiers[entree.path()] = contenu(entree.path());
    return fichiers;
  }

  // A new game by Alice from the template: its file of count 0 in her folder.
  void commencer(Partie2& partie) {
    const Execution depart =
        lancer({"nouvelle", modele().string(), "--blancs", "Alice", "--noirs", "Bob"}, dossier_de(alice_));
    ASSERT_EQ(depart.statut, 0) << depart.erreurs;
    partie.dernier = depart.sortie.substr(0, depart.sortie.find('\n'));
  }

  // The next half-move of partie, by the side to move, written with jouer (no --remplacer) and
  // carried to the other player's downloads; nothing that was there before changes.
  void jouer_un_coup(Partie2& partie) {
    const bool par_alice = partie.joues % 2 == 0;
    const Joueur& joueur = par_alice ? alice_ : bob_;
    const Joueur& autre = par_alice ? bob_ : alice_;
    const std::map<fs::path, std::string> avant = tous_les_fichiers();
    const Execution jeu = lancer({"jouer", partie.dernier.string(), partie.coups[partie.joues]}, dossier_de(joueur));
    ASSERT_EQ(jeu.statut, 0) << partie.coups[partie.joues] << " : " << jeu.erreurs;
    const fs::path ecrit = jeu.sortie.substr(0, jeu.sortie.find('\n'));
    for (const auto& [chemin, octets] : avant)
      EXPECT_EQ(contenu(chemin), octets) << chemin << " a changé en jouant " << partie.coups[partie.joues];
    // A file that was there already is the same game's, written again to the same bytes.
    // Saved as a mail client saves an attachment whose name is taken: "Alice-Bob_4 (1).sch".
    partie.dernier = autre.recus / ecrit.filename();
    for (int n = 1; fs::exists(partie.dernier); ++n)
      partie.dernier = autre.recus / (ecrit.stem().string() + " (" + std::to_string(n) + ").sch");
    fs::copy_file(ecrit, partie.dernier);
    ++partie.joues;
  }

  void jouer_jusqu_au_bout(Partie2& partie) {
    while (partie.joues < partie.coups.size() && !HasFatalFailure()) jouer_un_coup(partie);
  }

  // Both games listed for each player, each over: two games, not one nor a mix.
  void verifier_listes() const {
    for (const Joueur* joueur : {&alice_, &bob_}) {
      const Execution liste = lancer({"parties", joueur->recus.string()}, dossier_de(*joueur));
      ASSERT_EQ(liste.statut, 0) << liste.erreurs;
      std::size_t finies = 0;
      for (std::size_t pos = 0; (pos = liste.sortie.find("\nfinie\tAlice\tBob\t", pos)) != std::string::npos; ++pos)
        ++finies;
      EXPECT_EQ(finies, 2u) << liste.sortie;
    }
  }

  Joueur alice_;
  Joueur bob_;
  // Black mates in two, then white in four: the second game's first move is another one.
  Partie2 premiere_{{"f2f3", "e7e5", "g2g4", "d8h4"}, 0, {}};
  Partie2 seconde_{{"e2e4", "e7e5", "f1c4", "b8c6", "d1h5", "g8f6", "h5f7"}, 0, {}};
};

TEST_F(DeuxParties, LUneApresLAutre) {
  commencer(premiere_);
  jouer_jusqu_au_bout(premiere_);
  commencer(seconde_);
  jouer_jusqu_au_bout(seconde_);
  verifier_listes();
}

TEST_F(DeuxParties, EnMemeTemps) {
  commencer(premiere_);
  jouer_un_coup(premiere_);
  jouer_un_coup(premiere_);
  commencer(seconde_);
  while ((premiere_.joues < premiere_.coups.size() || seconde_.joues < seconde_.coups.size()) && !HasFatalFailure()) {
    if (seconde_.joues < seconde_.coups.size()) jouer_un_coup(seconde_);
    if (premiere_.joues < premiere_.coups.size()) jouer_un_coup(premiere_);
  }
  verifier_listes();
}

// The same first moves for a while: the receiver writes the first game's files again to the same
// bytes, until the second game parts from the first one.
TEST_F(DeuxParties, LaMemeOuvertureAuDebut) {
  premiere_.coups = {"e2e4", "e7e5", "f1c4", "b8c6", "d1h5", "g8f6", "h5f7"};
  seconde_.coups = {"e2e4", "e7e5", "f1c4", "f8c5", "d1h5", "g8f6", "h5f7"};
  commencer(premiere_);
  jouer_jusqu_au_bout(premiere_);
  commencer(seconde_);
  jouer_jusqu_au_bout(seconde_);
  verifier_listes();
}

}  // namespace
}  // namespace pionvert::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefile/remplacement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <utility>
#include <vector>

#include "dossier_temporaire.h"
#include "exemples.h"
#include "gamefile/ecriture.h"
#include "gamefile/lecture.h"
#include "rules/commit.h"
#include "rules/trait.h"

namespace pionvert {
namespace {

using namespace exemples;

class Remplacer : public AvecDossier {};

using Coups = std::vector<std::pair<Entier, Entier>>;

// The game from the initial position, each half-move given in the view of its side; the last one
// committed and not sent.
Partie jouee(const Coups& coups, const std::string& blancs = "Alice", const std::string& noirs = "Bruno") {
  Partie partie = position_initiale();
  partie.noms[BLANC] = blancs;
  partie.noms[NOIR] = noirs;
  for (std::size_t k = 0; k < coups.size(); ++k) {
    if (k > 0) passer_trait(partie);
    EXPECT_FALSE(valider_coup(partie, {coups[k].first, coups[k].second, 0}).refus);
  }
  return partie;
}

// White's e2-e4, d2-d4; black's e7-e5, c7-c5 in black's view.
const std::pair<Entier, Entier> e4{52, 36}, d4{51, 35}, e5{51, 35}, c5{53, 37};

void envoyer_la(Partie partie, const std::filesystem::path& dossier) { ASSERT_TRUE(envoyer(partie, dossier).ok); }

// What sending partie's committed move into dossier would replace: the record as its file holds it.
ConstatRemplacement remplacement_du_coup(Partie partie, const std::filesystem::path& dossier) {
  passer_trait(partie);
  return remplacement_enregistrer(partie, dossier, texte_fichier(partie).octets);
}

TEST_F(Remplacer, CeQueLEnvoiRemplacerait) {
  const Partie ouverte = jouee({e4, e5});
  EXPECT_EQ(remplacement_du_coup(ouverte, racine()).genre, Remplacement::aucun);
  envoyer_la(ouverte, racine());

  const ConstatRemplacement meme = remplacement_du_coup(ouverte, racine());
  EXPECT_EQ(meme.genre, Remplacement::identique);
  EXPECT_EQ(meme.chemin, racine() / "Alice-Bruno_2.sch");
  EXPECT_FALSE(accord_necessaire(meme));

  // The position replayed with another last move: the file's move is named.
  const ConstatRemplacement rejouee = remplacement_du_coup(jouee({e4, c5}), racine());
  EXPECT_EQ(rejouee.genre, Remplacement::autre_coup);
  EXPECT_EQ(rejouee.coup, "e7-e5");
  EXPECT_TRUE(accord_necessaire(rejouee));
  EXPECT_EQ(decrire_remplacement(rejouee),
            "Le fichier Alice-Bruno_2.sch contient un autre coup de cette partie (e7-e5).");

  // An earlier move differs too: another game between the same players.
  const ConstatRemplacement autre = remplacement_du_coup(jouee({d4, c5}), racine());
  EXPECT_EQ(autre.genre, Remplacement::autre_partie);
  EXPECT_TRUE(accord_necessaire(autre));
  EXPECT_EQ(decrire_remplacement(autre), "Le fichier Alice-Bruno_2.sch existe déjà et contient une autre partie.");
  EXPECT_EQ(decrire_remplacement(meme), "");
}

TEST_F(Remplacer, NomsQuiDonnentLeMemeFichier) {
  envoyer_la(jouee({e4}, "Jean-Pierre", "Marie"), racine());
  const ConstatRemplacement constat = remplacement_du_coup(jouee({e4}, "Jean", "Pierre-Marie"), racine());
  EXPECT_EQ(constat.chemin.filename(), "Jean-Pierre-Marie_1.sch");
  EXPECT_EQ(constat.genre, Remplacement::autre_partie);
}

TEST_F(Remplacer, ModeleEnvoyeTelQuel) {
  Partie modele_nomme;
  ASSERT_EQ(lecture_fic_entree(modele(), modele_nomme), std::nullopt);
  modele_nomme.noms[BLANC] = "Alice";
  modele_nomme.noms[NOIR] = "Bruno";
  Partie copie = modele_nomme;
  ASSERT_TRUE(enregistrer(copie, racine()).ok);
  EXPECT_EQ(remplacement_enregistrer(modele_nomme, racine(), texte_fichier(modele_nomme).octets).genre,
            Remplacement::identique);
}

TEST_F(Remplacer, CeQuiNEstPasUnePartie) {
  const Partie partie = jouee({e4});
  const std::filesystem::path cible = racine() / "Alice-Bruno_1.sch";
  struct Cas {
    const char* nom;
    void (*preparer)(const std::filesystem::path&);
    Remplacement attendu;
  };
  const Cas cas[] = {
      {"fichier abîmé",
       [](const std::filesystem::path& c) { std::ofstream(c, std::ios::binary) << "Alice\r\nBruno\r\n"; },
       Remplacement::autre_partie},
      {"fichier vide", [](const std::filesystem::path& c) { std::ofstream(c, std::ios::binary); },
       Remplacement::autre_partie},
      // Replacing these loses nothing: the save replaces the name, and a pipe is never read.
      {"tube nommé", [](const std::filesystem::path& c) { ASSERT_EQ(mkfifo(c.c_str(), 0600), 0); },
       Remplacement::aucun},
      {"lien vers une partie",
       [](const std::filesystem::path& c) { std::filesystem::create_symlink(donnees("exemple_e4.sch"), c); },
       Remplacement::aucun},
      {"second lien dur d'une partie",
       [](const std::filesystem::path& c) {
         std::ofstream(c.parent_path() / "ailleurs.sch", std::ios::binary) << octets(donnees("exemple_e4.sch"));
         std::filesystem::create_hard_link(c.parent_path() / "ailleurs.sch", c);
       },
       Remplacement::aucun},
      // The writer refuses it with its own message.
      {"dossier", [](const std::filesystem::path& c) { std::filesystem::create_directory(c); }, Remplacement::aucun},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::filesystem::remove_all(cible);
    c.preparer(cible);
    EXPECT_EQ(remplacement_du_coup(partie, racine()).genre, c.attendu);
  }
}

}  // namespace
}  // namespace pionvert

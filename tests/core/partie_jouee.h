// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Games played in memory from the initial position, as pionvert-cli jouer plays them file after
// file, and the files they give.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "exemples.h"
#include "gamefile/ecriture.h"
#include "gamefile/lecture.h"
#include "history/position_initiale.h"
#include "lignes_fichier.h"
#include "rules/commit.h"
#include "rules/lecture_coup.h"
#include "rules/lecture_san.h"
#include "rules/trait.h"

namespace pionvert::essai {

// The record after the moves (SAN, English letters), each committed and the turn passed.
inline Partie partie_jouee(const std::vector<std::string>& coups) {
  Partie partie = position_initiale();
  partie.noms[BLANC] = "Alice";
  partie.noms[NOIR] = "Bruno";
  for (const std::string& texte : coups) {
    const LectureSan lecture = lire_san(partie, texte, {Langue::anglais});
    const std::optional<Coup>& coup = lecture.coup;
    EXPECT_TRUE(coup) << texte << " : " << lecture.erreur;
    if (!coup) break;
    EXPECT_FALSE(valider_coup(partie, *coup).refus) << texte;
    passer_trait(partie);
  }
  return partie;
}

// Alice-Bob loaded from the template, after the moves (UCI, separated by blanks) each committed and
// the turn passed: the file of the last mover; nomfic still names the template.
inline Partie alice_bob_apres(const std::string& coups) {
  Partie partie;
  EXPECT_EQ(lecture_fic_entree(exemples::modele(), partie), std::nullopt);
  partie.noms[BLANC] = "Alice";
  partie.noms[NOIR] = "Bob";
  std::istringstream flux(coups);
  for (std::string texte; flux >> texte;) {
    std::string erreur;
    const auto coup = lire_coup(partie, texte, erreur);
    EXPECT_TRUE(coup) << texte << " : " << erreur;
    if (!coup) break;
    EXPECT_FALSE(valider_coup(partie, *coup).refus) << texte;
    passer_trait(partie);
  }
  return partie;
}

// The same received from elsewhere: no nomfic, unless depuis_le_modele keeps the template's.
inline Partie alice_bob_recue(const std::string& coups, bool depuis_le_modele = false) {
  Partie partie = alice_bob_apres(coups);
  if (!depuis_le_modele) partie.nomfic.clear();
  return partie;
}

// The bytes of the file the last move's player sends.
inline std::string fichier_joue(const std::vector<std::string>& coups) {
  return octets_fichier(lignes_fichier(partie_jouee(coups)));
}

// The file's bytes read back as the program loads them.
inline Partie chargee(const std::string& octets) {
  Partie partie;
  const auto refus = lire_partie(octets, partie);
  EXPECT_FALSE(refus) << (refus ? refus->message : "");
  return partie;
}

}  // namespace pionvert::essai

// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a received game file: every legal move is committed, the turn passes, and the
// next file's bytes read back to exactly the game that was sent.

#include <string_view>

#include "exiger.h"
#include "gamefile/ecriture.h"
#include "gamefile/lecture.h"
#include "rules/commit.h"
#include "rules/coups.h"
#include "rules/trait.h"

using namespace pionvert;
using fuzz::exiger;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const std::string_view octets = fuzz::texte_de(donnees, taille);
  Partie recue;
  if (lire_partie(octets, recue)) return 0;
  const auto refus_attendu = refus_de_la_partie(recue);
  for (const Coup& coup : coups_legaux(recue)) {
    Partie partie = recue;
    const ResultatCoup resultat = valider_coup(partie, coup);
    exiger(resultat.refus == refus_attendu);
    if (resultat.refus) continue;

    passer_trait(partie);
    partie.lignes = lignes_fichier(partie);
    Partie relue;
    exiger(!lire_partie(octets_fichier(partie.lignes), relue));
    exiger(relue == partie);  // the record holds nothing a file does not
  }
  return 0;
}

// Any bytes as a received game file: every legal move is committed, the turn passes, and the
// next file's bytes read back to exactly the game that was sent.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/ecriture.h"
#include "game/lecture.h"
#include "rules/commit.h"
#include "rules/coups.h"
#include "rules/trait.h"

namespace {

using namespace pionvert;

void exiger(bool condition) {
  if (!condition) std::abort();
}

// What the reader gives back of a game it did not play: the board copied, no pending move.
Partie telle_que_relue(Partie envoyee) {
  envoyee.plateau_copie = envoyee.plateau;
  envoyee.prise_faite = FAUX;
  envoyee.coup_petit_roque = FAUX;
  envoyee.coup_grand_roque = FAUX;
  envoyee.cible_possible.fill(0);
  envoyee.case_depart = 0;
  envoyee.case_arrivee = 0;
  return envoyee;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
  Partie recue;
  if (lire_partie(octets, recue)) return 0;
  const auto refus_attendu = refus_de_la_partie(recue);
  Partie generateur = recue;
  for (const Coup& coup : coups_legaux(generateur)) {
    Partie partie = recue;
    partie.case_depart = coup.depart;
    partie.case_arrivee = coup.arrivee;
    const ResultatCoup resultat = valider_coup(partie, coup.promue);
    exiger(resultat.refus == refus_attendu);
    if (resultat.refus) continue;

    passer_trait(partie);
    partie.lignes = lignes_fichier(partie);
    Partie relue;
    exiger(!lire_partie(octets_fichier(partie.lignes), relue));
    exiger(relue == telle_que_relue(partie));
  }
  return 0;
}

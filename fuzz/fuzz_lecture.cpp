// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes given to the reader: it refuses them with a message or accepts them, and what it
// accepts is written and read back to the same game; its move lines replay, or the replay says
// what differs.

#include <string_view>

#include "exiger.h"
#include "gamefile/ecriture.h"
#include "gamefile/lecture.h"
#include "gamefile/vue.h"
#include "history/conformite.h"
#include "record/encodage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace pionvert;
  using fuzz::exiger;
  const std::string_view octets = fuzz::texte_de(donnees, taille);
  Partie partie;
  const Partie avant = partie;
  if (const auto erreur = lire_partie(octets, partie)) {
    exiger(partie == avant && !erreur->message.empty());
    return 0;
  }
  exiger(partie.lignes.size() == static_cast<std::size_t>(15 + partie.nbcoups));
  exiger(partie.coups.size() == static_cast<std::size_t>(1 + partie.nbcoups));
  exiger(utf8_valide(partie.noms[BLANC]) && utf8_valide(partie.noms[NOIR]));
  vue_partie(partie);
  const HistoriqueFichier historique = historique_du_fichier(partie);
  exiger(historique.historique.has_value() == historique.ecart.empty());

  Partie relue = avant;
  exiger(!lire_partie(octets_fichier(lignes_fichier(partie)), relue));
  relue.lignes = partie.lignes;
  exiger(relue == partie);
  return 0;
}

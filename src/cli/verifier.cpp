// SPDX-License-Identifier: GPL-3.0-or-later
// verifier: whether a game file is what its moves give when replayed from the start.

#include <iostream>

#include "cli/commun.h"
#include "history/conformite.h"

namespace pionvert::cli {

namespace {

// Built when its command runs, not at every start of the tool.
const Syntaxe& syntaxe() {
  static const Syntaxe lue{
      "Usage : pionvert-cli verifier FICHIER\n"
      "\n"
      "Rejoue les coups de FICHIER depuis la position de départ, avec le moteur de\n"
      "règles de la partie, et compare leur résultat au fichier : l'échiquier, le\n"
      "trait, les pièces prises, les cases de prise en passant, l'état d'échec et les\n"
      "droits de roque qui peuvent encore servir. Écrit « Fichier conforme à ses\n"
      "coups » (statut 0), ou ce qui diffère (statut 1) : un fichier abîmé ou\n"
      "retouché à la main.\n"};
  return lue;
}

}  // namespace

int commande_verifier(const Mots& mots) {
  int sortie = SORTIE_OK;
  const auto arguments = lire_arguments(mots, syntaxe(), sortie);
  if (!arguments) return sortie;
  Partie partie;
  if (!charger(arguments->mots[0], partie)) return SORTIE_REFUS;
  const HistoriqueFichier historique = historique_du_fichier(partie);
  if (!historique.historique) {
    std::cout << historique.ecart << '\n';
    return SORTIE_REFUS;
  }
  std::cout << "Fichier conforme à ses coups\n";
  return SORTIE_OK;
}

}  // namespace pionvert::cli

// SPDX-License-Identifier: GPL-3.0-or-later
// nulle: the draw conditions that hold after the last half-move.

#include "history/nulle.h"

#include <iostream>

#include "cli/commun.h"

namespace pionvert::cli {

namespace {

// Built when its command runs, not at every start of the tool.
const Syntaxe& syntaxe() {
  static const Syntaxe lue{
      "Usage : pionvert-cli nulle FICHIER\n"
      "\n"
      "Écrit, une par ligne, les conditions de nulle des règles de la FIDE qui sont\n"
      "réunies après le dernier demi-coup de FICHIER, d'après ses coups rejoués :\n"
      "\n"
      "  triple-repetition      la même position pour la troisième fois (nulle à\n"
      "                         réclamer)\n"
      "  quintuple-repetition   la même position pour la cinquième fois (partie nulle)\n"
      "  50-coups               50 coups de chaque camp sans prise ni coup de pion\n"
      "                         (nulle à réclamer)\n"
      "  75-coups               75 coups de chaque camp sans prise ni coup de pion\n"
      "                         (partie nulle)\n"
      "  materiel-insuffisant   aucun camp ne peut plus mater (partie nulle)\n"
      "\n"
      "N'écrit rien quand aucune n'est réunie ; après un mat, aucune ne l'est. Le\n"
      "fichier n'est pas modifié : il ne garde aucune trace de nulle. Un fichier qui\n"
      "n'est pas ce que donnent ses coups est refusé avec ce qui diffère.\n"};
  return lue;
}

}  // namespace

int commande_nulle(const Mots& mots) {
  return repondre_sur_historique(mots, syntaxe(), [](const Historique& historique) {
    for (const std::string& nom : noms_conditions(conditions_nulle(historique, historique.demi_coups.size())))
      std::cout << nom << '\n';
  });
}

}  // namespace pionvert::cli

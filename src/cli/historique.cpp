// SPDX-License-Identifier: GPL-3.0-or-later
// historique: every half-move of the game, replayed from the start.

#include <iostream>
#include <string>

#include "cli/commun.h"
#include "rules/fen_verifiee.h"

namespace pionvert::cli {

namespace {

// Built when its command runs, not at every start of the tool.
const Syntaxe& syntaxe() {
  static const Syntaxe lue{
      "Usage : pionvert-cli historique FICHIER\n"
      "\n"
      "Rejoue les coups de FICHIER depuis la position de départ et écrit une ligne\n"
      "par demi-coup, quatre champs séparés par des tabulations : le numéro du\n"
      "demi-coup, le coup tel que l'écrit le fichier, le coup en notation algébrique\n"
      "standard (SAN, lettres anglaises) et la position qui le suit en FEN. Un\n"
      "fichier qui n'est pas ce que donnent ses coups est refusé avec ce qui diffère.\n"};
  return lue;
}

}  // namespace

int commande_historique(const Mots& mots) {
  return repondre_sur_historique(mots, syntaxe(), [](const Historique& historique) {
    // Written at once: a stream insertion per field cost as much as the FEN itself.
    std::string lignes;
    lignes.reserve(historique.demi_coups.size() * 100);  // a line's number, two moves and a FEN
    for (std::size_t k = 1; k <= historique.demi_coups.size(); ++k) {
      const DemiCoupJoue& demi = historique.demi_coups[k - 1];
      // Appended field by field: no temporary line.
      lignes.append(std::to_string(k)).append(1, '\t').append(demi.texte).append(1, '\t').append(demi.san);
      lignes.append(1, '\t').append(ecrire_fen(demi.apres.position, demi.apres.horloge)).append(1, '\n');
    }
    std::cout << lignes;
  });
}

}  // namespace pionvert::cli

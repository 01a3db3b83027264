// SPDX-License-Identifier: GPL-3.0-or-later
// fen: the position in Forsyth-Edwards notation, in the standard orientation.

#include <iostream>

#include "cli/commun.h"
#include "history/conformite.h"
#include "rules/fen_verifiee.h"

namespace pionvert::cli {

namespace {

// Built when its command runs, not at every start of the tool.
const Syntaxe& syntaxe() {
  static const Syntaxe lue{
      "Usage : pionvert-cli fen FICHIER\n"
      "\n"
      "Écrit la position de FICHIER en notation FEN : l'échiquier de la huitième à la\n"
      "première rangée, le camp au trait, les droits de roque du fichier, la case de\n"
      "prise en passant quand le fichier en donne une, le compteur des cinquante\n"
      "coups (les demi-coups depuis la dernière prise ou le dernier coup de pion,\n"
      "d'après les coups rejoués ; 0 quand le fichier n'est pas ce que donnent ses\n"
      "coups) et le numéro du coup tiré du nombre de demi-coups.\n"};
  return lue;
}

}  // namespace

int commande_fen(const Mots& mots) {
  int sortie = SORTIE_OK;
  const auto arguments = lire_arguments(mots, syntaxe(), sortie);
  if (!arguments) return sortie;
  Partie partie;
  if (!charger(arguments->mots[0], partie)) return SORTIE_REFUS;
  const HistoriqueFichier historique = historique_du_fichier(partie);
  const int horloge = historique.historique ? historique.historique->finale().horloge : 0;
  std::cout << ecrire_fen(partie, horloge) << '\n';
  return SORTIE_OK;
}

}  // namespace pionvert::cli

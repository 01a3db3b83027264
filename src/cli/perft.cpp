// SPDX-License-Identifier: GPL-3.0-or-later
// perft: the number of leaf positions at a given depth, through the rules engine of play.

#include "rules/perft.h"

#include <charconv>
#include <iostream>

#include "cli/commun.h"
#include "record/citation.h"

namespace pionvert::cli {

namespace {

// Built when its command runs, not at every start of the tool.
const Syntaxe& syntaxe() {
  static const Syntaxe lue{
      "Usage : pionvert-cli perft FICHIER N\n"
      "\n"
      "Compte les positions atteintes en N demi-coups depuis la position de FICHIER\n"
      "(une promotion compte quatre fois, une par pièce) et écrit ce nombre seul sur\n"
      "la dernière ligne. N est un entier positif ou nul.\n",
      2};
  return lue;
}

}  // namespace

int commande_perft(const Mots& mots) {
  int sortie = SORTIE_OK;
  const auto arguments = lire_arguments(mots, syntaxe(), sortie);
  if (!arguments) return sortie;
  const std::string& texte = arguments->mots[1];
  int profondeur = -1;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), profondeur);
  if (erreur != std::errc() || fin != texte.data() + texte.size() || profondeur < 0)
    return mauvais_usage("profondeur illisible : « " + citer(texte) + " » (un entier positif ou nul)", syntaxe());
  Partie partie;
  if (!charger(arguments->mots[0], partie)) return SORTIE_REFUS;
  std::cout << perft(partie, profondeur) << '\n';
  return SORTIE_OK;
}

}  // namespace pionvert::cli

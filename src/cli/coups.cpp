// SPDX-License-Identifier: GPL-3.0-or-later
// coups: the legal moves of the side to move.

#include "rules/coups.h"

#include <iostream>

#include "cli/commun.h"
#include "notation/texte_coup.h"

namespace pionvert::cli {

namespace {

// Built when its command runs, not at every start of the tool.
const Syntaxe& syntaxe() {
  static const Syntaxe lue{
      "Usage : pionvert-cli coups FICHIER [--uci]\n"
      "\n"
      "Écrit les coups légaux du camp au trait, un par ligne, dans la notation du\n"
      "programme sans suffixe (e2-e4, Cg1-f3, Fc4xf7, 0-0, 0-0-0 ; une promotion en\n"
      "quatre lignes De7-e8, Te7-e8, Fe7-e8, Ce7-e8). N'écrit rien quand la partie\n"
      "est finie.\n"
      "\n"
      "  --uci   en notation UCI : e2e4, g1f3, e1g1 (le roque par le coup du roi),\n"
      "          e7e8q, e7e8r, e7e8b, e7e8n\n",
      1,
      {},
      {"uci"}};
  return lue;
}

}  // namespace

int commande_coups(const Mots& mots) {
  int sortie = SORTIE_OK;
  const auto arguments = lire_arguments(mots, syntaxe(), sortie);
  if (!arguments) return sortie;
  Partie partie;
  if (!charger(arguments->mots[0], partie)) return SORTIE_REFUS;
  const bool uci = arguments->drapeaux.count("uci") != 0;
  for (const Coup& coup : coups_legaux(partie))
    std::cout << (uci ? texte_uci(partie, coup) : texte_programme(partie, coup)) << '\n';
  return SORTIE_OK;
}

}  // namespace pionvert::cli

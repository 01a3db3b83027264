// SPDX-License-Identifier: GPL-3.0-or-later
// afficher: the board as the side to move sees it, with what the window shows beside it.

#include <iostream>

#include "cli/commun.h"
#include "gamefile/vue.h"
#include "history/conformite.h"
#include "history/nulle.h"

namespace pionvert::cli {

namespace {

// Built when its command runs, not at every start of the tool.
const Syntaxe& syntaxe() {
  static const Syntaxe lue{
      "Usage : pionvert-cli afficher FICHIER\n"
      "\n"
      "Montre la partie de FICHIER comme la voit le camp au trait, placé en bas :\n"
      "l'échiquier avec les lettres des colonnes et les chiffres des rangées de ce\n"
      "point de vue, le nom du joueur d'en haut au-dessus, celui du joueur au trait\n"
      "au-dessous, l'état d'échec, le dernier coup, la nulle que permettent ou\n"
      "imposent les règles (répétition, 50 ou 75 coups, matériel insuffisant) et la\n"
      "liste des coups joués. Un fichier qui n'est pas ce que donnent ses coups est\n"
      "montré avec ce qui diffère.\n"
      "\n"
      "Pièces (initiales françaises) : R roi, D dame, T tour, F fou, C cavalier,\n"
      "P pion ; majuscules pour les Blancs, minuscules pour les Noirs ; « . » case vide.\n"};
  return lue;
}

char lettre_case(Entier piece) { return piece == 0 ? '.' : lettre_du_camp(LETTRES_FRANCAISES, piece); }

std::string couleur(Entier cote) { return cote == BLANC ? "Blancs" : "Noirs"; }

}  // namespace

int commande_afficher(const Mots& mots) {
  int sortie = SORTIE_OK;
  const auto arguments = lire_arguments(mots, syntaxe(), sortie);
  if (!arguments) return sortie;
  Partie partie;
  if (!charger(arguments->mots[0], partie)) return SORTIE_REFUS;

  const VuePartie vue = vue_partie(partie);
  std::cout << couleur(adverse(partie.trait)) << " : " << affichable(vue.nom_haut) << '\n';
  for (std::size_t rang = 0; rang < 8; ++rang) {
    std::cout << vue.chiffres[rang];
    for (std::size_t colonne = 0; colonne < 8; ++colonne)
      std::cout << ' ' << lettre_case(partie.plateau[8 * rang + colonne]);
    std::cout << '\n';
  }
  std::cout << ' ';
  for (const std::string& lettre : vue.lettres) std::cout << ' ' << lettre;
  std::cout << '\n' << couleur(partie.trait) << " : " << affichable(vue.nom_bas) << " (au trait)\n";
  if (!vue.texte_echec.empty()) std::cout << vue.texte_echec << '\n';
  if (partie.nbcoups > 0) {
    const auto dernier = static_cast<std::size_t>(partie.nbcoups);
    std::cout << "Dernier coup : " << affichable(texte_numerote(dernier, partie.coups[dernier])) << '\n';
  }
  const HistoriqueFichier historique = historique_du_fichier(partie);
  if (historique.historique) {
    const Historique& h = *historique.historique;
    for (const std::string& texte : textes_nulle(conditions_nulle(h, h.demi_coups.size()))) std::cout << texte << '\n';
  } else {
    std::cout << affichable(historique.ecart) << '\n';
  }
  if (!vue.liste_coups.empty()) {
    std::cout << "Coups joués :\n";
    for (const std::string& ligne : vue.liste_coups) std::cout << affichable(ligne) << '\n';
  }
  return SORTIE_OK;
}

}  // namespace pionvert::cli

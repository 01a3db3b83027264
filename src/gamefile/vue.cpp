// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefile/vue.h"

#include "notation/liste_coups.h"
#include "notation/mots_etat.h"

namespace pionvert {

VuePartie vue_partie(const Partie& partie) {
  VuePartie vue;
  for (int p = 0; p < 8; ++p) {
    vue.lettres[static_cast<std::size_t>(p)] = std::string(1, lettre_colonne(p, partie.trait));
    vue.chiffres[static_cast<std::size_t>(p)] = std::string(1, chiffre_rangee(p, partie.trait));
  }
  vue.nom_bas = partie.noms[partie.trait];
  vue.nom_haut = partie.noms[adverse(partie.trait)];
  vue.texte_echec = mot_etat(MOTS_CHARGE, partie.etat);
  vue.liste_coups = majtotcoups(partie, 0);
  return vue;
}

Entier case_roi_en_echec(const Position& partie, Entier cote) {
  if (partie.etat != ETAT_ECHEC && partie.etat != ETAT_MAT) return -1;
  for (std::size_t s = 0; s < partie.plateau.size(); ++s)
    if (partie.plateau[s] == piece_du_camp(cote, ROI)) return static_cast<Entier>(s);
  return -1;
}

}  // namespace pionvert

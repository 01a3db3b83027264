// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/position_initiale.h"

#include "gamefile/lecture.h"

namespace pionvert {

Partie position_initiale() {
  Partie partie;
  constexpr std::array<Entier, 8> arriere{TOUR, CAVALIER, FOU, DAME, ROI, FOU, CAVALIER, TOUR};
  for (std::size_t colonne = 0; colonne < 8; ++colonne) {
    partie.plateau[colonne] = piece_du_camp(NOIR, arriere[colonne]);
    partie.plateau[8 + colonne] = piece_du_camp(NOIR, PION);
    partie.plateau[48 + colonne] = piece_du_camp(BLANC, PION);
    partie.plateau[56 + colonne] = piece_du_camp(BLANC, arriere[colonne]);
  }
  partie.coups = {""};
  return partie;
}

bool est_modele(const Partie& partie) {
  static const Partie initiale = position_initiale();
  return partie.nbcoups == 0 && partie.trait == BLANC && partie.etat == initiale.etat &&
         partie.plateau == initiale.plateau && partie.petit_roque_perdu == initiale.petit_roque_perdu &&
         partie.grand_roque_perdu == initiale.grand_roque_perdu && partie.en_passant == initiale.en_passant &&
         partie.nbprises == initiale.nbprises && partie.noms[BLANC] == "Blancs" && partie.noms[NOIR] == "Noirs";
}

bool fichier_modele(const std::filesystem::path& chemin) {
  Partie partie;
  return !lecture_fic_entree(chemin, partie) && est_modele(partie);
}

}  // namespace pionvert

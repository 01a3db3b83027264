#include "exchange/position_initiale.h"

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

}  // namespace pionvert

#include "exchange/position_initiale.h"

namespace pionvert {

Partie position_initiale() {
  Partie partie;
  constexpr std::array<Entier, 8> arriere{TOUR, CAVALIER, FOU, DAME, ROI, FOU, CAVALIER, TOUR};
  for (std::size_t colonne = 0; colonne < 8; ++colonne) {
    partie.plateau[colonne] = arriere[colonne];
    partie.plateau[8 + colonne] = PION;
    partie.plateau[48 + colonne] = -PION;
    partie.plateau[56 + colonne] = static_cast<Entier>(-arriere[colonne]);
  }
  partie.plateau_copie = partie.plateau;
  partie.coups = {""};
  return partie;
}

}  // namespace pionvert

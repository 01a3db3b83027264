#include "rules/attaques.h"

#include <algorithm>

#include "rules/attaque_case.h"
#include "rules/coup_provisoire.h"
#include "rules/tables.h"

namespace pionvert {
namespace regles {

bool case_attaquee(const std::array<Entier, 64>& plateau, Entier cible, const Attaquants& attaquants) {
  const Entier camp = attaquants.camp;
  const auto& longueurs = TABLES.longueur[cible];
  for (int d = 0; d < 8; ++d) {
    const Entier glisseur = static_cast<Entier>(camp * (est_diagonale(d) ? FOU : TOUR));
    const int longueur = std::min<int>(longueurs[d], attaquants.portee);
    int s = cible;
    for (int i = 1; i <= longueur; ++i) {
      s += pas(d);
      const Entier piece = plateau[s];
      if (piece == 0) continue;
      if (piece == glisseur || piece == camp * DAME || (attaquants.avec_roi && i == 1 && piece == camp * ROI)) {
        return true;
      }
      break;
    }
  }
  const auto& sauts = TABLES.saut[cible];
  for (int j = 0; j < TABLES.nombre_sauts[cible]; ++j) {
    if (plateau[sauts[j]] == camp * CAVALIER) return true;
  }
  const int x = zi(cible);
  const int y = zj(cible) + attaquants.sens_pion;
  if (y < 0 || y > 7) return false;
  const Entier pion = static_cast<Entier>(camp * PION);
  return (x >= 1 && plateau[position(x - 1, y)] == pion) || (x <= 6 && plateau[position(x + 1, y)] == pion);
}

Entier test_echec_sans(Partie& partie, Entier cl, Entier retiree) {
  const CoupProvisoire essai(partie.plateau, partie.case_depart, partie.case_arrivee, retiree);
  const Attaquants attaquants = attaquants_echec(cl, partie.trait);
  const Entier roi = static_cast<Entier>(-cl * ROI);
  for (Entier k = 0; k < 64; ++k) {
    if (partie.plateau[k] == roi && case_attaquee(partie.plateau, k, attaquants)) return VRAI;
  }
  return FAUX;
}

bool camp_en_echec(const Partie& partie, Entier camp) {
  const Entier adverse = static_cast<Entier>(-camp);
  const Attaquants attaquants{adverse, adverse == partie.trait ? 1 : -1, 7, true};
  for (Entier k = 0; k < 64; ++k) {
    if (partie.plateau[k] == camp * ROI && case_attaquee(partie.plateau, k, attaquants)) return true;
  }
  return false;
}

}  // namespace regles

Entier test_echec(Partie& partie, Entier cl) { return regles::test_echec_sans(partie, cl, regles::SANS_CASE); }

// Looks only up to six squares along the lines; the generator's test_echec covers the seventh.
Entier test_roi(Partie& partie) {
  const regles::CoupProvisoire essai(partie.plateau, partie.case_depart, partie.case_arrivee);
  const regles::Attaquants adverses{static_cast<Entier>(-partie.trait), -1, 6, true};
  return regles::case_attaquee(partie.plateau, partie.case_arrivee, adverses) ? VRAI : FAUX;
}

}  // namespace pionvert

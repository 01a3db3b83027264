#include "notation/notation.h"

namespace pionvert {

std::string lettre_piece(Entier piece) {
  const Entier magnitude = valeur_absolue(piece);
  if (magnitude == PION) return " ";
  if (magnitude < ROI || magnitude > PION) return "";
  return {lettre_piece_dans(LETTRES_FRANCAISES, piece)};
}

std::string sep(Entier bol) { return bol == VRAI ? "x" : "-"; }

void ecrire_coup(Partie& partie) {
  std::string texte;
  if (partie.coup_petit_roque != FAUX || partie.coup_grand_roque != FAUX) {
    texte = partie.coup_petit_roque == VRAI ? "0-0" : "0-0-0";
  } else {
    texte = lettre_piece(partie.plateau[partie.case_depart]) + transf(partie.case_depart, partie.trait) +
            sep(partie.prise_faite) + transf(partie.case_arrivee, partie.trait);
  }
  const auto indice = static_cast<std::size_t>(partie.nbcoups + 1);
  if (partie.coups.size() <= indice) partie.coups.resize(indice + 1);
  partie.coups[indice] = texte;
}

}  // namespace pionvert

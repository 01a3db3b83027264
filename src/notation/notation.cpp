#include "notation/notation.h"

namespace pionvert {

std::string lettre_piece(Entier piece) {
  const Entier magnitude = valeur_absolue(piece);
  if (magnitude == PION) return " ";
  if (magnitude < ROI || magnitude > PION) return "";
  return {lettre_piece_dans(LETTRES_FRANCAISES, piece)};
}

std::string sep(Entier bol) { return bol == VRAI ? "x" : "-"; }

std::string texte_ecrit(const CoupEcrit& coup, Entier trait) {
  if (coup.roque != RoqueJoue::aucun) return coup.roque == RoqueJoue::petit ? "0-0" : "0-0-0";
  return lettre_piece(coup.piece) + transf(coup.depart, trait) + sep(coup.prise ? VRAI : FAUX) +
         transf(coup.arrivee, trait);
}

void ecrire_coup(Partie& partie, const CoupEcrit& coup) {
  const auto indice = static_cast<std::size_t>(partie.nbcoups + 1);
  if (partie.coups.size() <= indice) partie.coups.resize(indice + 1);
  partie.coups[indice] = texte_ecrit(coup, partie.trait);
}

}  // namespace pionvert

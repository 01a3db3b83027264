#include "notation/notation.h"

#include "rules/geometrie.h"

namespace pionvert {

std::string lettre_piece(Entier piece) {
  switch (valeur_absolue(piece)) {
    case ROI: return "R";
    case DAME: return "D";
    case TOUR: return "T";
    case FOU: return "F";
    case CAVALIER: return "C";
    case PION: return " ";
    default: return "";
  }
}

std::string sep(Entier bol) { return bol == VRAI ? "x" : "-"; }

std::string transf(Entier intt, Entier trait) {
  const int colonne = zi(intt);
  const int rang = zj(intt);
  if (colonne < 0 || colonne > 7 || rang < 0 || rang > 7) return "";
  const bool blancs = trait == BLANC;
  const char lettre = static_cast<char>(blancs ? 'a' + colonne : 'h' - colonne);
  const char chiffre = static_cast<char>(blancs ? '8' - rang : '1' + rang);
  return {lettre, chiffre};
}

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

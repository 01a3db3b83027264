#include "notation/fen.h"

namespace pionvert {

namespace {

std::string placement(const Position& partie) {
  std::string texte;
  texte.reserve(92);  // the longest FEN, which ecrire_fen builds on it, in one allocation
  for (Entier rang = 0; rang < 8; ++rang) {
    int vides = 0;
    for (Entier colonne = 0; colonne < 8; ++colonne) {
      const Entier piece = partie.plateau[case_du_trait(position(colonne, rang), partie.trait)];
      if (piece == 0) {
        ++vides;
        continue;
      }
      if (vides != 0) texte += static_cast<char>('0' + vides);
      vides = 0;
      texte += lettre_du_camp(LETTRES_ANGLAISES, piece);
    }
    if (vides != 0) texte += static_cast<char>('0' + vides);
    if (rang != 7) texte += '/';
  }
  return texte;
}

std::string roques(const Position& partie) {
  std::string texte;
  if (partie.petit_roque_perdu[BLANC] == FAUX) texte += 'K';
  if (partie.grand_roque_perdu[BLANC] == FAUX) texte += 'Q';
  if (partie.petit_roque_perdu[NOIR] == FAUX) texte += 'k';
  if (partie.grand_roque_perdu[NOIR] == FAUX) texte += 'q';
  return texte.empty() ? "-" : texte;
}

// en_passant holds the squares from which a pawn of the side to move may take; the target is
// the square it takes on, one row up and one column over.
std::string prise_en_passant(const Position& partie) {
  for (int sens : {1, 2}) {
    const Entier depart = partie.en_passant[static_cast<std::size_t>(sens)];
    if (depart < 0 || depart > 63) continue;
    const int colonne = zi(depart) + (sens == 1 ? 1 : -1);
    const int rang = zj(depart) - 1;
    if (sur_plateau(colonne, rang))
      return transf(position(static_cast<Entier>(colonne), static_cast<Entier>(rang)), partie.trait);
  }
  return "-";
}

}  // namespace

std::string ecrire_fen(const Position& partie) { return ecrire_fen(partie, 0); }

std::string ecrire_fen(const Position& partie, int horloge) {
  return placement(partie) + ' ' + (partie.trait == BLANC ? 'w' : 'b') + ' ' + roques(partie) + ' ' +
         prise_en_passant(partie) + ' ' + std::to_string(horloge) + ' ' + std::to_string(partie.nbcoups / 2 + 1);
}

}  // namespace pionvert

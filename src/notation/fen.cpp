// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/fen.h"

#include <algorithm>
#include <charconv>

namespace pionvert {

namespace {

// The writers below put their field at fin and return the end of it: a FEN is written into one
// buffer, historique writes one per half-move.
char* placement(const Position& partie, char* fin) {
  for (Entier rang = 0; rang < 8; ++rang) {
    int vides = 0;
    for (Entier colonne = 0; colonne < 8; ++colonne) {
      const Entier piece = partie.plateau[case_du_trait(position(colonne, rang), partie.trait)];
      if (piece == 0) {
        ++vides;
        continue;
      }
      if (vides != 0) *fin++ = static_cast<char>('0' + vides);
      vides = 0;
      *fin++ = lettre_du_camp(LETTRES_ANGLAISES, piece);
    }
    if (vides != 0) *fin++ = static_cast<char>('0' + vides);
    if (rang != 7) *fin++ = '/';
  }
  return fin;
}

char* roques(const Position& partie, char* fin) {
  char* const debut = fin;
  if (partie.petit_roque_perdu[BLANC] == FAUX) *fin++ = 'K';
  if (partie.grand_roque_perdu[BLANC] == FAUX) *fin++ = 'Q';
  if (partie.petit_roque_perdu[NOIR] == FAUX) *fin++ = 'k';
  if (partie.grand_roque_perdu[NOIR] == FAUX) *fin++ = 'q';
  if (fin == debut) *fin++ = '-';
  return fin;
}

// en_passant holds the squares from which a pawn of the side to move may take; the target is
// the square it takes on, one row up and one column over.
char* prise_en_passant(const Position& partie, char* fin) {
  for (int sens : {1, 2}) {
    const Entier depart = partie.en_passant[static_cast<std::size_t>(sens)];
    if (depart < 0 || depart > 63) continue;
    const int colonne = zi(depart) + (sens == 1 ? 1 : -1);
    const int rang = zj(depart) - 1;
    if (!sur_plateau(colonne, rang)) continue;
    const std::string nom = transf(position(static_cast<Entier>(colonne), static_cast<Entier>(rang)), partie.trait);
    return std::copy(nom.begin(), nom.end(), fin);
  }
  *fin++ = '-';
  return fin;
}

}  // namespace

std::string ecrire_fen(const Position& partie) { return ecrire_fen(partie, 0); }

std::string ecrire_fen(const Position& partie, int horloge) {
  // The board's 71 characters at most, then its five other fields, the clocks up to 11 each.
  std::string texte(128, ' ');
  char* const debut = texte.data();
  char* fin = placement(partie, debut);
  *fin++ = ' ';
  *fin++ = partie.trait == BLANC ? 'w' : 'b';
  *fin++ = ' ';
  fin = roques(partie, fin);
  *fin++ = ' ';
  fin = prise_en_passant(partie, fin);
  *fin++ = ' ';
  fin = std::to_chars(fin, debut + texte.size(), horloge).ptr;
  *fin++ = ' ';
  fin = std::to_chars(fin, debut + texte.size(), partie.nbcoups / 2 + 1).ptr;
  texte.resize(static_cast<std::size_t>(fin - debut));
  return texte;
}

}  // namespace pionvert

// fen: the position in Forsyth-Edwards notation, in the standard orientation.

#include <iostream>

#include "cli/commun.h"
#include "notation/notation.h"
#include "rules/geometrie.h"

namespace pionvert::cli {

namespace {

const Syntaxe syntaxe{
    "Usage : pionvert-cli fen FICHIER\n"
    "\n"
    "Écrit la position de FICHIER en notation FEN : l'échiquier de la huitième à la\n"
    "première rangée, le camp au trait, les droits de roque du fichier, la case de\n"
    "prise en passant quand le fichier en donne une, 0 pour le compteur des\n"
    "cinquante coups et le numéro du coup tiré du nombre de demi-coups.\n"};

// The square of the standard board (0 = a8, 63 = h1) in the view of the side to move.
Entier case_du_trait(Entier standard, Entier trait) { return trait == BLANC ? standard : case_tournee(standard); }

std::string placement(const Partie& partie) {
  static constexpr char lettres[] = " KQRBNP";
  std::string texte;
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
      const char lettre = lettres[valeur_absolue(piece)];
      texte += piece > 0 ? static_cast<char>(lettre - 'A' + 'a') : lettre;
    }
    if (vides != 0) texte += static_cast<char>('0' + vides);
    if (rang != 7) texte += '/';
  }
  return texte;
}

std::string roques(const Partie& partie) {
  std::string texte;
  if (partie.petit_roque_perdu[BLANC] == FAUX) texte += 'K';
  if (partie.grand_roque_perdu[BLANC] == FAUX) texte += 'Q';
  if (partie.petit_roque_perdu[NOIR] == FAUX) texte += 'k';
  if (partie.grand_roque_perdu[NOIR] == FAUX) texte += 'q';
  return texte.empty() ? "-" : texte;
}

// en_passant holds the squares from which a pawn of the side to move may take; the target is
// the square it takes on, one row up and one column over.
std::string prise_en_passant(const Partie& partie) {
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

int commande_fen(const Mots& mots) {
  int sortie = SORTIE_OK;
  const auto arguments = lire_arguments(mots, syntaxe, sortie);
  if (!arguments) return sortie;
  Partie partie;
  if (!charger(arguments->mots[0], partie)) return SORTIE_REFUS;
  std::cout << placement(partie) << ' ' << (partie.trait == BLANC ? 'w' : 'b') << ' ' << roques(partie) << ' '
            << prise_en_passant(partie) << " 0 " << partie.nbcoups / 2 + 1 << '\n';
  return SORTIE_OK;
}

}  // namespace pionvert::cli

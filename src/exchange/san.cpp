#include "exchange/san.h"

#include "rules/etoile.h"

namespace pionvert {

namespace {

bool est_roque(Entier piece, const Coup& coup) {
  const int ecart = zi(coup.arrivee) - zi(coup.depart);
  return valeur_absolue(piece) == ROI && (ecart == 2 || ecart == -2);
}

// The departure's file, rank or both, when other pieces of the kind could also reach the arrival.
std::string desambiguation(Partie& partie, const Coup& coup) {
  const Entier piece = partie.plateau[coup.depart];
  const std::string depart = transf(coup.depart, partie.trait);
  bool rivale = false, meme_colonne = false, meme_rangee = false;
  for (Entier s = 0; s < 64; ++s) {
    if (s == coup.depart || partie.plateau[s] != piece) continue;
    if (!contient(etoile(partie, piece, s), coup.arrivee)) continue;
    rivale = true;
    const std::string autre = transf(s, partie.trait);
    meme_colonne = meme_colonne || autre[0] == depart[0];
    meme_rangee = meme_rangee || autre[1] == depart[1];
  }
  if (!rivale) return "";
  if (!meme_colonne) return depart.substr(0, 1);
  if (!meme_rangee) return depart.substr(1, 1);
  return depart;
}

}  // namespace

char lettre_san(Entier magnitude, Langue langue) {
  if (magnitude < ROI || magnitude > CAVALIER) return '\0';
  return lettre_piece_dans(langue == Langue::anglais ? LETTRES_ANGLAISES : LETTRES_FRANCAISES, magnitude);
}

std::string san_sans_suffixe(Partie& partie, const Coup& coup, Langue langue) {
  const Entier piece = partie.plateau[coup.depart];
  const std::string arrivee = transf(coup.arrivee, partie.trait);
  if (est_roque(piece, coup)) {
    const std::string petit = langue == Langue::anglais ? "O-O" : "0-0";
    return arrivee[0] == 'g' ? petit : petit + (langue == Langue::anglais ? "-O" : "-0");
  }
  const bool prise =
      partie.plateau[coup.arrivee] != 0 || (valeur_absolue(piece) == PION && zi(coup.arrivee) != zi(coup.depart));
  std::string texte;
  if (valeur_absolue(piece) == PION) {
    if (prise) texte = transf(coup.depart, partie.trait).substr(0, 1);
  } else {
    texte = lettre_san(valeur_absolue(piece), langue);
    texte += desambiguation(partie, coup);
  }
  if (prise) texte += 'x';
  texte += arrivee;
  if (coup.promue != 0) {
    texte += '=';
    texte += lettre_san(coup.promue, langue);
  }
  return texte;
}

std::string suffixe_san(Verdict verdict) {
  switch (verdict) {
    case Verdict::echec: return "+";
    case Verdict::mat: return "#";
    default: return "";
  }
}

}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/san.h"

namespace pionvert {

namespace {

// The departure's file, rank or both, when other pieces of the kind also reach the arrival.
std::string desambiguation(const CoupSan& coup) {
  if (coup.rivales.empty()) return "";
  bool meme_colonne = false, meme_rangee = false;
  for (const std::string& autre : coup.rivales) {
    meme_colonne = meme_colonne || autre[0] == coup.depart[0];
    meme_rangee = meme_rangee || autre[1] == coup.depart[1];
  }
  if (!meme_colonne) return coup.depart.substr(0, 1);
  if (!meme_rangee) return coup.depart.substr(1, 1);
  return coup.depart;
}

}  // namespace

char lettre_san(Entier magnitude, Langue langue) {
  if (magnitude < ROI || magnitude > CAVALIER) return '\0';
  return lettre_piece_dans(langue == Langue::anglais ? LETTRES_ANGLAISES : LETTRES_FRANCAISES, magnitude);
}

std::string ecrire_san(const CoupSan& coup, Langue langue) {
  if (coup.roque != Roque::aucun) {
    const std::string petit = langue == Langue::anglais ? "O-O" : "0-0";
    return coup.roque == Roque::petit ? petit : petit + (langue == Langue::anglais ? "-O" : "-0");
  }
  std::string texte;
  if (coup.piece == PION) {
    if (coup.prise) texte = coup.depart.substr(0, 1);
  } else {
    texte = lettre_san(coup.piece, langue);
    texte += desambiguation(coup);
  }
  if (coup.prise) texte += 'x';
  texte += coup.arrivee;
  if (coup.promue != 0) {
    texte += '=';
    texte += lettre_san(coup.promue, langue);
  }
  return texte;
}

}  // namespace pionvert

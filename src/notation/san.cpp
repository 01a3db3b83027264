// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/san.h"

namespace pionvert {

namespace {

// The departure's file, rank or both, when other pieces of the kind also reach the arrival:
// appended to texte, no string of its own.
void ajouter_desambiguation(std::string& texte, const CoupSan& coup) {
  if (coup.rivales.empty()) return;
  bool meme_colonne = false, meme_rangee = false;
  for (const std::string& autre : coup.rivales) {
    meme_colonne = meme_colonne || autre[0] == coup.depart[0];
    meme_rangee = meme_rangee || autre[1] == coup.depart[1];
  }
  if (!meme_colonne) {
    if (!coup.depart.empty()) texte += coup.depart[0];
  } else if (!meme_rangee) {
    if (coup.depart.size() > 1) texte += coup.depart[1];
  } else {
    texte += coup.depart;
  }
}

}  // namespace

std::string ecrire_san(const CoupSan& coup, Langue langue) {
  // One string, returned in place, grown a byte at a time in its own room: a SAN is a few bytes.
  std::string texte;
  if (coup.roque != Roque::aucun) {
    texte = langue == Langue::anglais ? "O-O" : "0-0";
    if (coup.roque == Roque::grand) texte += langue == Langue::anglais ? "-O" : "-0";
    return texte;
  }
  if (coup.piece == PION) {
    if (coup.prise && !coup.depart.empty()) texte += coup.depart[0];
  } else {
    texte += lettre_san(coup.piece, langue);
    ajouter_desambiguation(texte, coup);
  }
  if (coup.prise) texte += 'x';
  for (const char octet : coup.arrivee) texte += octet;
  if (coup.promue != 0) {
    texte += '=';
    texte += lettre_san(coup.promue, langue);
  }
  return texte;
}

}  // namespace pionvert

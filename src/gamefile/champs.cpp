// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefile/champs.h"

namespace pionvert {

namespace {

constexpr int LIMITE = 1000000;

std::string derniers(std::string texte, std::size_t largeur) { return texte.substr(texte.size() - largeur); }

bool blanc(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string champ2(int valeur) { return derniers("00" + std::to_string(valeur), 2); }

std::string champ3(int valeur) { return derniers("000" + std::to_string(valeur), 3); }

int lire_nombre(std::string_view texte) {
  std::size_t i = 0;
  while (i < texte.size() && blanc(texte[i])) ++i;
  const bool negatif = i < texte.size() && texte[i] == '-';
  if (negatif) ++i;
  int valeur = 0;
  for (; i < texte.size(); ++i) {
    if (blanc(texte[i])) continue;
    if (texte[i] < '0' || texte[i] > '9') break;
    valeur = valeur * 10 + (texte[i] - '0');
    if (valeur > LIMITE) valeur = LIMITE;
  }
  return negatif ? -valeur : valeur;
}

int lire_champ(std::string_view ligne, std::size_t debut, std::size_t largeur) {
  if (debut >= ligne.size()) return 0;
  return lire_nombre(ligne.substr(debut, largeur));
}

}  // namespace pionvert

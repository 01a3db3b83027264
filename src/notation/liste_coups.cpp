// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/liste_coups.h"

namespace pionvert {

namespace {

// The last k characters of text (UTF-8 aware, so a name-like move text is never cut mid-letter).
std::string derniers_caracteres(const std::string& texte, std::size_t k) {
  std::size_t debut = texte.size();
  std::size_t compte = 0;
  while (debut > 0 && compte < k) {
    --debut;
    if ((static_cast<unsigned char>(texte[debut]) & 0xC0) != 0x80) ++compte;
  }
  return texte.substr(debut);
}

const std::string& texte_coup(const Partie& partie, int indice) {
  static const std::string vide;
  const auto i = static_cast<std::size_t>(indice);
  return i < partie.coups.size() ? partie.coups[i] : vide;
}

}  // namespace

std::vector<std::string> majtotcoups(const Partie& partie, Entier mj) {
  const int n = partie.nbcoups + mj;
  const int p = n / 2;
  std::vector<std::string> lignes;
  for (int i = 1; i <= p; ++i) {
    lignes.push_back(derniers_caracteres("        " + texte_coup(partie, 2 * i - 1), 8) + " / " +
                     derniers_caracteres("      " + texte_coup(partie, 2 * i), 7));
  }
  if (n - 2 * p == 1) lignes.push_back(derniers_caracteres("        " + texte_coup(partie, n), 8));
  return lignes;
}

}  // namespace pionvert

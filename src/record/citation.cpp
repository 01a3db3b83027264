// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/citation.h"

#include "record/blancs_unicode.h"
#include "record/encodage.h"
#include "record/vocabulaire.h"

namespace pionvert {

std::string citer(std::string_view texte) {
  std::string citation;
  std::size_t caracteres = 0;
  for (std::size_t i = 0; i < texte.size(); ++caracteres) {
    if (caracteres == CITATION_MAX) return citation + "…";
    char32_t point = 0;
    const std::size_t longueur = sequence_utf8(texte, i, point);
    // A direction mark would reorder the rest of the message around the quote.
    if (longueur == 0 || longueur_controle(texte, i) != 0 || est_marque_invisible(point)) {
      citation += '?';
      i += longueur == 0 ? 1 : longueur;
    } else {
      citation.append(texte, i, longueur);
      i += longueur;
    }
  }
  return citation;
}

}  // namespace pionvert

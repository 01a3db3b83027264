#include "record/citation.h"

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
    if (longueur == 0 || longueur_controle(texte, i) != 0) {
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

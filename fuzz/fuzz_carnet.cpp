// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a notebook: the reader refuses them with a message, or gives games whose PGN reads
// back to the same trees, tags and results, and writes again to the same bytes.

#include <sstream>
#include <string>

#include "exiger.h"
#include "notebook/ecriture_carnet.h"
#include "notebook/lecture_carnet.h"

using namespace pionvert;
using fuzz::exiger;

namespace {

std::variant<std::vector<EntreeCarnet>, ErreurPgn> lire(const std::string& texte) {
  std::istringstream flux(texte);
  return lire_carnet(flux);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const auto lu = lire(std::string(fuzz::texte_de(donnees, taille)));
  if (const auto* erreur = std::get_if<ErreurPgn>(&lu)) {
    exiger(!erreur->message.empty());
    return 0;
  }
  const auto& entrees = std::get<std::vector<EntreeCarnet>>(lu);
  const std::string texte = texte_carnet(entrees);
  const auto relu = lire(texte);
  exiger(std::holds_alternative<std::vector<EntreeCarnet>>(relu));
  const auto& relues = std::get<std::vector<EntreeCarnet>>(relu);
  exiger(relues.size() == entrees.size());
  for (std::size_t i = 0; i < entrees.size(); ++i) {
    exiger(relues[i].arbre == entrees[i].arbre);
    exiger(relues[i].resultat == entrees[i].resultat);
  }
  exiger(texte_carnet(relues) == texte);
  return 0;
}

#include "notebook/import_carnet.h"

#include <array>

namespace pionvert {

std::variant<EntreeCarnet, ErreurPgn> entree_importee(std::istream& flux, int numero) {
  auto lue = lire_entree(flux, numero);
  if (std::holds_alternative<ErreurPgn>(lue)) return lue;
  EntreeCarnet& entree = std::get<EntreeCarnet>(lue);
  static constexpr std::array<const char*, 10> gardees{"Event", "Site",   "Date",        "Round",    "White",
                                                       "Black", "Result", "Termination", "WhiteElo", "BlackElo"};
  std::vector<EtiquettePgn> etiquettes;
  for (const char* nom : gardees) {
    if (const std::string* valeur = valeur_etiquette(entree, nom)) etiquettes.push_back({nom, *valeur, 0});
  }
  entree.etiquettes = std::move(etiquettes);
  return lue;
}

}  // namespace pionvert

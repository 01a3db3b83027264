// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/carnet_du_fichier.h"

#include "cli/commun.h"
#include "gamefile/dossier.h"

namespace pionvert::cli {

std::variant<Carnet, CarnetAbime> carnet_de(const Arguments& arguments, const Historique& historique) {
  const std::filesystem::path dossier = dossier_de_sortie(arguments);
  // Never a notebook under the current folder: the game folder is unknown.
  if (dossier.empty()) return CarnetAbime{{}, "Pas de carnet : " + raison_sans_dossier() + "."};
  return charger_carnet(chemin_carnet(dossier, historique.noms[BLANC], historique.noms[NOIR]));
}

}  // namespace pionvert::cli

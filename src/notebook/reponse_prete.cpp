// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebook/reponse_prete.h"

namespace pionvert {

std::optional<Repertoire> repertoire_du_dossier(const std::filesystem::path& dossier_jeu) {
  if (dossier_jeu.empty()) return std::nullopt;
  auto lu = charger_repertoire(chemin_repertoire(dossier_jeu));
  if (auto* repertoire = std::get_if<Repertoire>(&lu)) return std::move(*repertoire);
  return std::nullopt;
}

}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The repertoire the player's list reads its prepared answers from, for `parties` and «Mes
// parties».

#include <filesystem>
#include <optional>

#include "notebook/reponse.h"

namespace pionvert {

// The repertoire of dossier_jeu for textes_de_la_liste: null when there is none or it cannot be read.
std::optional<Repertoire> repertoire_du_dossier(const std::filesystem::path& dossier_jeu);

}  // namespace pionvert

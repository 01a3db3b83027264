#pragma once
// Whether a game of the player's list has a prepared answer waiting, for `parties` and «Mes
// parties».

#include <filesystem>
#include <optional>
#include <string>

#include "games/inventaire.h"
#include "notebook/reponse.h"

namespace pionvert {

// True when the game waits for the player (a_vous) and its notebook in dossier_jeu, or else
// repertoire (may be null), answers its newest file's position. A file or notebook that cannot
// be read has none: the list shows the game all the same.
bool reponse_prete(const PartieTrouvee& partie, const std::filesystem::path& dossier_jeu, const Repertoire* repertoire);

// The repertoire of dossier_jeu for reponse_prete: null when there is none or it cannot be read.
std::optional<Repertoire> repertoire_du_dossier(const std::filesystem::path& dossier_jeu);

// texte_tour, «à vous (réponse préparée)» when reponse_prete.
std::string tour_et_reponse(const PartieTrouvee& partie, const std::filesystem::path& dossier_jeu,
                            const Repertoire* repertoire);

}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the list of games, `parties` and «Mes parties», takes from each game's notebook.

#include <filesystem>
#include <optional>
#include <string>

#include "games/cadence.h"
#include "games/inventaire.h"
#include "notebook/reponse.h"
#include "notebook/resultat.h"

namespace pionvert {

// The player's side in the game of the file at chemin, as the inventory tells it; nullopt when
// the inventory does not hold that file.
std::optional<Entier> camp_du_fichier(const Inventaire& inventaire, const std::filesystem::path& chemin);

// What the list says of a game, from its newest file and the notebook entry in dossier_jeu that
// follows it, each read once: its turn («finie» once a result is noted in the entry, else
// texte_tour, «à vous (réponse préparée)» when the entry, or else repertoire (may be null),
// answers the file's position), its state (texte_resultat_court of the noted result, else
// texte_etat) and the entry's time limit. A file or notebook that cannot be read says nothing
// more: the list shows the game all the same.
struct TextesListe {
  std::string tour;
  std::string etat;
  bool a_vous = false;               // the game waits for the player: not over, by the rules nor by a noted end
  bool finie = false;                // over, by the rules or by a noted end
  std::optional<Cadence> cadence{};  // cadence_de_l_entree
};
TextesListe textes_de_la_liste(const PartieTrouvee& partie, const std::filesystem::path& dossier_jeu,
                               const Repertoire* repertoire);

}  // namespace pionvert

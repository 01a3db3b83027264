#pragma once
// The result noted in a game's notebook, for `parties` and «Mes parties».

#include <filesystem>
#include <optional>
#include <string>

#include "games/inventaire.h"
#include "notebook/reponse.h"
#include "notebook/resultat.h"

namespace pionvert {

// The result noted in the game's notebook in dossier_jeu (resultat_note of the entry that follows
// its newest file); nullopt when there is none, or the file or the notebook cannot be read.
std::optional<ResultatPartie> resultat_de_la_partie(const PartieTrouvee& partie,
                                                    const std::filesystem::path& dossier_jeu);

// The player's side in the game of the file at chemin, as the inventory tells it; nullopt when
// the inventory does not hold that file.
std::optional<Entier> camp_du_fichier(const Inventaire& inventaire, const std::filesystem::path& chemin);

// What the list says of a game: its turn («finie» once a result is noted, else tour_et_reponse)
// and its state (texte_resultat_court of the noted result, else texte_etat).
struct TextesListe {
  std::string tour;
  std::string etat;
  bool a_vous = false;  // the game waits for the player: not over, by the rules nor by a noted end
  bool finie = false;   // over, by the rules or by a noted end
};
TextesListe textes_de_la_liste(const PartieTrouvee& partie, const std::filesystem::path& dossier_jeu,
                               const Repertoire* repertoire);

}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebook/resultat_liste.h"

#include "gamefile/lecture.h"
#include "history/conformite.h"
#include "notebook/cadence_carnet.h"
#include "notebook/suivi.h"

namespace pionvert {

std::optional<Entier> camp_du_fichier(const Inventaire& inventaire, const std::filesystem::path& chemin) {
  std::error_code faute;
  for (const PartieTrouvee& partie : inventaire.parties) {
    for (const FichierPartie& fichier : partie.fichiers) {
      if (std::filesystem::equivalent(fichier.chemin, chemin, faute)) return partie.camp_joueur;
    }
  }
  return std::nullopt;
}

TextesListe textes_de_la_liste(const PartieTrouvee& partie, const std::filesystem::path& dossier_jeu,
                               const Repertoire* repertoire) {
  TextesListe textes{texte_tour(partie), texte_etat(partie), partie.a_vous(), partie.finie()};
  if (dossier_jeu.empty()) return textes;
  const auto carnet = charger_carnet(chemin_carnet(dossier_jeu, partie.noms[BLANC], partie.noms[NOIR]));
  const Carnet* lu = std::get_if<Carnet>(&carnet);
  const bool entrees = lu != nullptr && !lu->entrees.empty();
  // Most games have no notebook: their file is read again only for an answer of the repertoire.
  if (!entrees && !(partie.a_vous() && repertoire != nullptr)) return textes;
  Partie fichier;
  if (lecture_fic_entree(partie.plus_recent().chemin, fichier)) return textes;
  const HistoriqueFichier historique = historique_du_fichier(fichier);
  if (!historique.historique) return textes;
  const EntreeCarnet* entree = nullptr;
  if (entrees) {
    if (const auto rang = entree_de_la_partie(lu->entrees, *historique.historique)) entree = &lu->entrees[*rang];
  }
  if (entree != nullptr) textes.cadence = cadence_de_l_entree(*entree);
  // The rules ended it: the file says how, and nothing noted can say otherwise.
  if (partie.finie()) return textes;
  if (const auto resultat = entree ? resultat_note(*entree) : std::nullopt) {
    textes.tour = "finie";
    textes.etat = texte_resultat_court(*resultat, partie.camp_joueur);
    textes.a_vous = false;
    textes.finie = true;
    return textes;
  }
  if (partie.a_vous() && reponse_preparee(*historique.historique, entree, repertoire))
    textes.tour += " (réponse préparée)";
  return textes;
}

}  // namespace pionvert

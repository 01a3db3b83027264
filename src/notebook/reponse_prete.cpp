#include "notebook/reponse_prete.h"

#include "gamefile/lecture.h"
#include "history/conformite.h"
#include "notebook/suivi.h"

namespace pionvert {

bool reponse_prete(const PartieTrouvee& partie, const std::filesystem::path& dossier_jeu,
                   const Repertoire* repertoire) {
  if (!partie.a_vous() || dossier_jeu.empty()) return false;
  Partie fichier;
  if (lecture_fic_entree(partie.plus_recent().chemin, fichier)) return false;
  const HistoriqueFichier historique = historique_du_fichier(fichier);
  if (!historique.historique) return false;
  const auto carnet = charger_carnet(chemin_carnet(dossier_jeu, partie.noms[BLANC], partie.noms[NOIR]));
  const EntreeCarnet* entree = nullptr;
  if (const Carnet* lu = std::get_if<Carnet>(&carnet)) {
    if (const auto rang = entree_de_la_partie(lu->entrees, *historique.historique)) entree = &lu->entrees[*rang];
  }
  return reponse_preparee(*historique.historique, entree, repertoire).has_value();
}

std::optional<Repertoire> repertoire_du_dossier(const std::filesystem::path& dossier_jeu) {
  if (dossier_jeu.empty()) return std::nullopt;
  auto lu = charger_repertoire(chemin_repertoire(dossier_jeu));
  if (auto* repertoire = std::get_if<Repertoire>(&lu)) return std::move(*repertoire);
  return std::nullopt;
}

std::string tour_et_reponse(const PartieTrouvee& partie, const std::filesystem::path& dossier_jeu,
                            const Repertoire* repertoire) {
  const std::string tour = texte_tour(partie);
  return reponse_prete(partie, dossier_jeu, repertoire) ? tour + " (réponse préparée)" : tour;
}

}  // namespace pionvert

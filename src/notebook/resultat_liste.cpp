#include "notebook/resultat_liste.h"

#include "gamefile/lecture.h"
#include "history/conformite.h"
#include "notebook/reponse_prete.h"
#include "notebook/suivi.h"

namespace pionvert {

std::optional<ResultatPartie> resultat_de_la_partie(const PartieTrouvee& partie,
                                                    const std::filesystem::path& dossier_jeu) {
  // The rules ended it: the file says how, and nothing noted can say otherwise.
  if (partie.finie() || dossier_jeu.empty()) return std::nullopt;
  Partie fichier;
  if (lecture_fic_entree(partie.plus_recent().chemin, fichier)) return std::nullopt;
  const HistoriqueFichier historique = historique_du_fichier(fichier);
  if (!historique.historique) return std::nullopt;
  const auto carnet = charger_carnet(chemin_carnet(dossier_jeu, partie.noms[BLANC], partie.noms[NOIR]));
  const Carnet* lu = std::get_if<Carnet>(&carnet);
  if (lu == nullptr) return std::nullopt;
  const auto rang = entree_de_la_partie(lu->entrees, *historique.historique);
  if (!rang) return std::nullopt;
  return resultat_note(lu->entrees[*rang]);
}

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
  if (const auto resultat = resultat_de_la_partie(partie, dossier_jeu))
    return {"finie", texte_resultat_court(*resultat, partie.camp_joueur), false, true};
  return {tour_et_reponse(partie, dossier_jeu, repertoire), texte_etat(partie), partie.a_vous(), partie.finie()};
}

}  // namespace pionvert

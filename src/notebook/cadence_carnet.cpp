// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebook/cadence_carnet.h"

#include <algorithm>

#include "gamefile/lecture.h"
#include "history/conformite.h"
#include "notebook/carnet.h"
#include "notebook/suivi.h"

namespace pionvert {

namespace {

constexpr std::string_view TIME_CONTROL = "TimeControl";

}  // namespace

std::optional<Cadence> cadence_de_l_entree(const EntreeCarnet& entree) {
  const std::string* valeur = valeur_etiquette(entree, TIME_CONTROL);
  if (valeur == nullptr) return std::nullopt;
  return cadence_de_time_control(*valeur);
}

void poser_cadence(EntreeCarnet& entree, const std::optional<Cadence>& cadence) {
  if (cadence) {
    poser_etiquette(entree, std::string(TIME_CONTROL), valeur_time_control(*cadence));
    return;
  }
  std::erase_if(entree.etiquettes, [](const EtiquettePgn& etiquette) { return etiquette.nom == TIME_CONTROL; });
}

std::optional<Cadence> cadence_de_la_partie(const PartieTrouvee& partie, const std::filesystem::path& dossier_jeu) {
  if (dossier_jeu.empty()) return std::nullopt;
  const auto carnet = charger_carnet(chemin_carnet(dossier_jeu, partie.noms[BLANC], partie.noms[NOIR]));
  const Carnet* lu = std::get_if<Carnet>(&carnet);
  // Most games have no notebook: the file is not read again for them.
  if (lu == nullptr || lu->entrees.empty()) return std::nullopt;
  Partie fichier;
  if (lecture_fic_entree(partie.plus_recent().chemin, fichier)) return std::nullopt;
  const HistoriqueFichier historique = historique_du_fichier(fichier);
  if (!historique.historique) return std::nullopt;
  const auto rang = entree_de_la_partie(lu->entrees, *historique.historique);
  if (!rang) return std::nullopt;
  return cadence_de_l_entree(lu->entrees[*rang]);
}

std::optional<std::string> enregistrer_cadence(const PartieTrouvee& partie, const std::filesystem::path& dossier_jeu,
                                               const std::optional<Cadence>& cadence) {
  if (dossier_jeu.empty()) return "pas de dossier des parties pour le carnet";
  Partie fichier;
  if (const auto refus = lecture_fic_entree(partie.plus_recent().chemin, fichier)) return refus->message;
  const HistoriqueFichier historique = historique_du_fichier(fichier);
  if (!historique.historique) return historique.ecart;
  auto lu = charger_carnet(chemin_carnet(dossier_jeu, partie.noms[BLANC], partie.noms[NOIR]));
  if (const auto* abime = std::get_if<CarnetAbime>(&lu)) return abime->message;
  Carnet& carnet = std::get<Carnet>(lu);
  EntreeCarnet& entree = entree_suivie(carnet.entrees, *historique.historique);
  suivre_la_partie(entree, *historique.historique);
  poser_cadence(entree, cadence);
  return enregistrer_carnet(carnet);
}

}  // namespace pionvert

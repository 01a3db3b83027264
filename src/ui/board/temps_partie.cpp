// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of a game's time limit: when the notebook sets one, the days each side
// has left, told in the prompt once fewer than five remain.

#include <chrono>

#include "games/cadence.h"
#include "notebook/cadence_carnet.h"
#include "notebook/suivi.h"
#include "ui/desktop/dossiers_des_parties.h"
#include "ui/echiquier.h"
#include "ui/texte_chemin.h"

namespace pionvert {

void Echiquier::noter_le_temps() {
  alerte_temps_.clear();
  // A new game has no files yet: the names alone would take another game's.
  if (debut_ || !carnet_ || !historique_.historique) return;
  const auto rang = entree_de_la_partie(carnet_->entrees, *historique_.historique);
  if (!rang) return;
  const auto cadence = cadence_de_l_entree(carnet_->entrees[*rang]);
  // Only a game with a limit pays for reading the folders again.
  if (!cadence) return;
  const Inventaire inventaire = dossiers_des_parties(texte_de(partie_chargee_.nomfic)).inventaire();
  alerte_temps_ = QString::fromStdString(alerte_temps_du_fichier(
      inventaire, fichier_, *cadence, charger_premieres_ouvertures(chemin_des_premieres_ouvertures()),
      std::chrono::system_clock::now()));
}

}  // namespace pionvert

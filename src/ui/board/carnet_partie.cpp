// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the notebook: read when a file of the game is opened, written after
// each change of the analysis, a damaged one set aside only with the player's word, and the
// prepared answer to the opponent's last move selected on the board for him to validate.

#include <QPushButton>
#include <QTimer>
#include <chrono>

#include "notebook/suivi.h"
#include "rules/commit.h"
#include "rules/etoile.h"
#include "ui/board/scene_plateau.h"
#include "ui/desktop/dossiers_des_parties.h"
#include "ui/dialogs/avertir.h"
#include "ui/echiquier.h"
#include "ui/texte_chemin.h"

namespace pionvert {

void Echiquier::charger_le_carnet() {
  carnet_.reset();
  abime_.reset();
  const std::filesystem::path jeu = dossiers_des_parties(QString()).jeu;
  QStringList messages;
  auto carnet = charger_carnet(chemin_carnet(jeu, fichier_.noms[BLANC], fichier_.noms[NOIR]));
  if (auto* lu = std::get_if<Carnet>(&carnet)) {
    carnet_ = std::move(*lu);
  } else {
    abime_ = std::get<CarnetAbime>(std::move(carnet));
    messages << QString::fromStdString(abime_->message);
  }
  // Kept from one file to the next while its bytes stay the same.
  auto repertoire = charger_repertoire(chemin_repertoire(jeu), std::move(repertoire_));
  if (auto* lu = std::get_if<Repertoire>(&repertoire)) {
    repertoire_ = std::move(*lu);
  } else {
    repertoire_ = Repertoire();
    messages << QString::fromStdString(std::get<CarnetAbime>(repertoire).message);
  }
  // The game opens and plays normally: the message comes once the window is up.
  for (const QString& message : messages) QTimer::singleShot(0, this, [this, message] { avertir(this, message); });
  lire_le_resultat();
}

EntreeCarnet* Echiquier::entree_du_carnet() {
  if (!carnet_ || !historique_.historique) return nullptr;
  return &entree_suivie(carnet_->entrees, *historique_.historique);
}

bool Echiquier::carnet_utilisable() {
  if (carnet_) return true;
  if (!abime_) return false;
  if (!confirmer(this,
                 QString::fromStdString(abime_->message) +
                     QStringLiteral("\nCommencer un nouveau carnet ? L'ancien est gardé à côté sous un autre nom."),
                 QStringLiteral("Nouveau carnet"), QStringLiteral("Annuler")))
    return false;
  const auto range = mettre_de_cote(abime_->chemin, std::chrono::system_clock::now());
  if (const auto* refus = std::get_if<std::string>(&range)) {
    avertir(this, QString::fromStdString(*refus));
    return false;
  }
  carnet_ = Carnet{abime_->chemin, {}, {}};
  abime_.reset();
  return true;
}

bool Echiquier::enregistrer_le_carnet() {
  // Refused, the analysis stays on screen and in memory; the next change tries again.
  if (!carnet_) return false;
  const auto refus = enregistrer_carnet(*carnet_);
  if (refus) avertir(this, QString::fromStdString(*refus));
  return !refus;
}

void Echiquier::proposer_reponse() {
  invite_reponse_.clear();
  if (tour_ != Tour::a_jouer || !historique_.historique || refus_de_la_partie(partie_)) return;
  const auto reponse = reponse_preparee(*historique_.historique, entree_du_carnet(), &repertoire_);
  if (!reponse) return;
  const Coup& coup = reponse->coup;
  const MasqueCases cibles = etoile(partie_, partie_.plateau[static_cast<std::size_t>(coup.depart)], coup.depart);
  if (!contient(cibles, coup.arrivee)) return;
  case_depart_ = coup.depart;
  cibles_ = cibles;
  case_arrivee_ = coup.arrivee;
  valider_->show();
  invite_reponse_ = QString::fromStdString(reponse->message);
  dessiner_partie();
  scene_->cibles(case_arrivee_);  // before the window is shown, "Valider" is not yet visible
  montrer_invite();
}

}  // namespace pionvert

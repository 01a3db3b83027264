// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/vue_historique.h"

#include "gamefile/vue.h"

namespace pionvert {

std::optional<CasesCoup> cases_du_demi_coup(const Historique& historique, std::size_t k, Entier camp) {
  if (k == 0 || k > historique.demi_coups.size()) return std::nullopt;
  const DemiCoupJoue& demi = historique.demi_coups[k - 1];
  return CasesCoup{case_vue_par(demi.coup.depart, demi.camp, camp), case_vue_par(demi.coup.arrivee, demi.camp, camp)};
}

Entier roi_en_echec_vu_par(const PositionJouee& position, Entier camp) {
  const Position& vue = position.position;
  const Entier roi = case_roi_en_echec(vue, vue.trait);
  return roi < 0 ? roi : case_vue_par(roi, vue.trait, camp);
}

QString texte_position(const Historique& historique, std::size_t k) {
  const QString retour = QStringLiteral(" — Fin pour revenir");
  if (k == 0) return QStringLiteral("Position de départ") + retour;
  const std::string coup = texte_numerote(k, historique.demi_coups[k - 1].san_francais);
  return QStringLiteral("Position après ") + QString::fromStdString(coup) + retour;
}

}  // namespace pionvert

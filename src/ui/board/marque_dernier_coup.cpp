// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/marque_dernier_coup.h"

#include <QPainter>

#include "ui/board/unites_fenetre.h"

namespace pionvert {

namespace {

// Amber, apart from the red and green of the target marks and the red of the check. One shade on
// both square colours, as far from the white as from the green (a contrast of about 2.3:1 with
// each), so that both squares of the move read alike; its dark frame gives the 3:1 edge.
const QColor AMBRE{220, 160, 30};
const QColor CADRE{0, 0, 0};
constexpr qreal TRAIT_CADRE = epaisseur(2);

}  // namespace

void MarqueDernierCoup::montrer(std::optional<CasesCoup> depart_arrivee) {
  prepareGeometryChange();
  cases_ = depart_arrivee;
  update();
}

QRectF MarqueDernierCoup::boundingRect() const {
  if (!cases_) return {};
  return case_en_unites(cases_->first).united(case_en_unites(cases_->second));
}

void MarqueDernierCoup::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  if (!cases_) return;
  painter->setPen(QPen(CADRE, TRAIT_CADRE));
  painter->setBrush(AMBRE);
  const qreal bord = TRAIT_CADRE / 2;
  for (const Entier c : {cases_->first, cases_->second})
    painter->drawRect(case_en_unites(c).adjusted(bord, bord, -bord, -bord));
}

}  // namespace pionvert

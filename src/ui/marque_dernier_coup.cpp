#include "ui/marque_dernier_coup.h"

#include <QPainter>

#include "ui/unites_fenetre.h"

namespace pionvert {

namespace {

// Amber, apart from the red and green of the target marks and the red of the check. A contrast of
// 3:1 with the square's own colour asks for a darker gold on the white squares and a paler one on
// the green squares.
const QColor SUR_CASE_CLAIRE{180, 130, 0};
const QColor SUR_CASE_FONCEE{240, 230, 100};

bool claire(Entier c) { return (zi(c) + zj(c)) % 2 == 0; }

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
  for (const Entier c : {cases_->first, cases_->second})
    painter->fillRect(case_en_unites(c), claire(c) ? SUR_CASE_CLAIRE : SUR_CASE_FONCEE);
}

}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The last move on the board: its departure and arrival squares tinted in one shade that reads
// alike on both square colours, each framed. It lies under the target marks and the pieces, which
// it never covers.

#include <QGraphicsItem>
#include <optional>

#include "ui/board/vue_historique.h"

namespace pionvert {

class MarqueDernierCoup : public QGraphicsItem {
 public:
  MarqueDernierCoup() = default;

  // Squares of the displayed board; none to hide the mark.
  void montrer(std::optional<CasesCoup> depart_arrivee);
  const std::optional<CasesCoup>& cases() const { return cases_; }

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  std::optional<CasesCoup> cases_;
};

}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows the board area scaled to the window, aspect kept, and turns a click into a square.
// The list box and the buttons are real widgets laid over it, placed from the same units.

#include <QGraphicsView>
#include <vector>

#include "record/partie.h"

namespace pionvert {

class VuePlateau : public QGraphicsView {
  Q_OBJECT

 public:
  explicit VuePlateau(QGraphicsScene& scene, QWidget* parent = nullptr);
  // Keeps controle (a child of this view) at place, in units, its font of `points` scaled; placed
  // again, it moves there.
  void placer(QWidget& controle, const QRectF& place, qreal points);
  // Where a point of the board area lies in the view's pixels (for the tests' mouse).
  QPoint point_ecran(const QPointF& unites) const;

 signals:
  // A left click on square index (column + 8 * row of the displayed board).
  void case_cliquee(Entier index);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  struct Place {
    QWidget* controle;
    QRectF unites;
    qreal points;
  };
  void ajuster(const Place& place);

  std::vector<Place> places_;
};

}  // namespace pionvert

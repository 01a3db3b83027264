// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/vue_plateau.h"

#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "ui/board/unites_fenetre.h"

namespace pionvert {

VuePlateau::VuePlateau(QGraphicsScene& scene, QWidget* parent) : QGraphicsView(&scene, parent) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  setSceneRect(ZONE_UNITES);
  setMinimumSize(170, 130);
  // A file dropped on the board goes to the window, which opens it.
  setAcceptDrops(false);
  viewport()->setAcceptDrops(false);
}

void VuePlateau::placer(QWidget& controle, const QRectF& place, qreal points) {
  auto deja = std::find_if(places_.begin(), places_.end(), [&](const Place& p) { return p.controle == &controle; });
  if (deja == places_.end()) deja = places_.insert(places_.end(), Place{&controle, place, points});
  *deja = {&controle, place, points};
  ajuster(*deja);
}

QPoint VuePlateau::point_ecran(const QPointF& unites) const { return mapFromScene(unites); }

void VuePlateau::resizeEvent(QResizeEvent* event) {
  QGraphicsView::resizeEvent(event);
  // The largest whole number of pixels per unit that fits, aspect kept: the squares' edges then
  // fall on pixel boundaries and stay crisp.
  const qreal pixels_par_unite = std::max<qreal>(
      1, std::floor(std::min(viewport()->width() / LARGEUR_UNITES, viewport()->height() / HAUTEUR_UNITES)));
  setTransform(QTransform::fromScale(pixels_par_unite, pixels_par_unite));
  centerOn(ZONE_UNITES.center());
  for (const Place& place : places_) ajuster(place);
}

void VuePlateau::ajuster(const Place& place) {
  const QRectF ecran = viewportTransform().mapRect(place.unites);
  const QPoint haut_gauche(qRound(ecran.left()), qRound(ecran.top()));
  const QPoint bas_droite(qRound(ecran.right()), qRound(ecran.bottom()));
  place.controle->setGeometry(
      QRect(haut_gauche, QSize(bas_droite.x() - haut_gauche.x(), bas_droite.y() - haut_gauche.y())));
  QFont police = place.controle->font();
  police.setPixelSize(taille_police(place.points, transform().m11()));
  place.controle->setFont(police);
}

void VuePlateau::mousePressEvent(QMouseEvent* event) {
  // The square comes from the position itself, not from the items under it, whose outlines
  // reach over the neighbouring squares.
  if (event->button() != Qt::LeftButton) return;
  const QPointF unites = viewportTransform().inverted().map(event->position());
  const int colonne = static_cast<int>(std::floor(unites.x())) - 2;
  const int rangee = static_cast<int>(std::floor(unites.y())) - 2;
  if (sur_plateau(colonne, rangee))
    emit case_cliquee(position(static_cast<Entier>(colonne), static_cast<Entier>(rangee)));
}

}  // namespace pionvert

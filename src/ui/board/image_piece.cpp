// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/image_piece.h"

#include <QPainter>

#include "ui/board/pieces.h"
#include "ui/board/pixels_ecran.h"

namespace pionvert {

ImagePiece::ImagePiece(const Pieces& pieces, qreal cote, Dessin dessin)
    : pieces_(pieces), cote_(cote), dessin_(dessin) {}

void ImagePiece::poser(Entier code) {
  if (code == code_) return;
  code_ = code;
  update();
}

QRectF ImagePiece::boundingRect() const { return {0, 0, cote_, cote_}; }

void ImagePiece::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  if (code_ == 0) return;
  // Drawn in screen pixels from a picture rendered at exactly that size: no scaling blur.
  painter->save();
  const QRectF ecran = passer_en_pixels_ecran(*painter, boundingRect());
  const int cote = qRound(ecran.width());
  if (cote > 0) {
    const QPixmap image = dessin_ == Dessin::cerne ? pieces_.image_cernee(code_, cote) : pieces_.image(code_, cote);
    painter->drawPixmap(QPoint(qRound(ecran.left()), qRound(ecran.top())), image);
  }
  painter->restore();
}

}  // namespace pionvert

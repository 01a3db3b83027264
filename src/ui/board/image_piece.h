// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A piece picture on the board or in a capture strip, drawn from the SVG at its size on screen so
// it stays sharp however large the window is.

#include <QGraphicsItem>

#include "record/partie.h"

namespace pionvert {

class Pieces;

class ImagePiece : public QGraphicsItem {
 public:
  enum class Dessin { simple, cerne };  // cerne: ringed with a dark line (Pieces::image_cernee)
  // A picture of cote x cote units; empty (code 0) until poser() is called.
  ImagePiece(const Pieces& pieces, qreal cote, Dessin dessin = Dessin::simple);
  void poser(Entier code);
  Entier code() const { return code_; }

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  const Pieces& pieces_;
  qreal cote_;
  Dessin dessin_;
  Entier code_ = 0;
};

}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The twelve piece pictures and the window icon, drawn as SVG for this program and compiled in as
// resources (:/assets/blanc_roi.svg ... :/assets/noir_pion.svg, :/assets/icone.svg).

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSvgRenderer>
#include <array>
#include <memory>
#include <vector>

#include "record/partie.h"

namespace pionvert {

class Pieces {
 public:
  Pieces();
  // The picture of a piece code (-6..-1 white, 1..6 black; 0 gives a null pixmap) rendered sharp at
  // cote x cote device-independent pixels for a screen of ratio dpr, transparent around the piece. Cached.
  QPixmap image(Entier code, int cote, qreal dpr = 1.0) const;
  // The same picture ringed by a dark line one screen pixel wide, which reads on a light background
  // whatever the piece's colour (the capture strips).
  QPixmap image_cernee(Entier code, int cote, qreal dpr = 1.0) const;
  // The window icon (:/assets/icone.svg), drawn from the same pictures: its sizes rendered as
  // images, which any thread may do, then made the icon, in the GUI thread.
  static std::vector<QImage> images_icone();
  static QIcon icone(const std::vector<QImage>& images = images_icone());

 private:
  // Index 0..5 white king..pawn, 6..11 black king..pawn.
  std::array<std::unique_ptr<QSvgRenderer>, 12> dessins_;
  mutable QHash<QString, QPixmap> cache_;
};

}  // namespace pionvert

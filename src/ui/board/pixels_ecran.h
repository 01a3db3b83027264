// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For the board's items that draw in the screen's own pixels: pictures rendered at their size on
// screen and text hinted at its scaled size stay sharp at any window size and pixel ratio.

#include <QPainter>
#include <QRectF>

namespace pionvert {

// Switches painter to the device's pixels and returns rect, given in the item's coordinates, in
// those pixels.
inline QRectF passer_en_pixels_ecran(QPainter& painter, const QRectF& rect) {
  const QRectF ecran = painter.combinedTransform().mapRect(rect);
  painter.resetTransform();
  // What is left after a reset is the device's pixel ratio; undo it too.
  painter.setWorldTransform(painter.combinedTransform().inverted());
  return ecran;
}

}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dialog layouts are given in twips, 1/1440 inch; on a 96-dot-per-inch screen 15 twips make a pixel.

#include <QRect>

namespace pionvert {

constexpr int pixels(int twips) { return twips * 96 / 1440; }

constexpr QRect rectangle(int gauche, int haut, int largeur, int hauteur) {
  return QRect(pixels(gauche), pixels(haut), pixels(largeur), pixels(hauteur));
}

}  // namespace pionvert

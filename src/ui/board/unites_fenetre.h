// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's own coordinates: 17 x 13 units, one board square per unit.

#include <QRectF>
#include <QtGlobal>
#include <algorithm>

#include "record/vocabulaire.h"

namespace pionvert {

inline constexpr qreal LARGEUR_UNITES = 17;
inline constexpr qreal HAUTEUR_UNITES = 13;
inline const QRectF ZONE_UNITES{0, 0, LARGEUR_UNITES, HAUTEUR_UNITES};

// Square i of the displayed board: the board lies from 2 to 10 across and down.
inline QRectF case_en_unites(Entier i) { return {zi(i) + 2.0, zj(i) + 2.0, 1, 1}; }

// Sizes are designed for 40 pixels per unit (the window's 680 pixels across at 96 dots per inch);
// fonts and line widths follow the window when it is resized.
inline constexpr qreal PIXELS_PAR_UNITE_MODELE = 40;

// A line of `pixels` at the design size, in units.
constexpr qreal epaisseur(qreal pixels) { return pixels / PIXELS_PAR_UNITE_MODELE; }

// Below this many pixels a text is no longer read; a small window keeps its texts at this size.
inline constexpr int POLICE_MINIMALE = 8;

// Pixel size of a font of `points` drawn at pixels_par_unite.
inline int taille_police(qreal points, qreal pixels_par_unite) {
  return std::max(POLICE_MINIMALE, qRound(points * 96.0 / 72.0 * pixels_par_unite / PIXELS_PAR_UNITE_MODELE));
}

}  // namespace pionvert

#include "ui/etiquette.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/pixels_ecran.h"
#include "ui/unites_fenetre.h"

namespace pionvert {

Etiquette::Etiquette(const QRectF& place, Style style) : place_(place), style_(std::move(style)) {}

void Etiquette::ecrire(const QString& texte) {
  if (texte == texte_) return;
  texte_ = texte;
  update();
}

QRectF Etiquette::boundingRect() const { return place_; }

void Etiquette::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  // Text is laid out in screen pixels at the font's scaled size, so it is hinted like any
  // other text of the window.
  painter->save();
  const QRectF ecran = passer_en_pixels_ecran(*painter, place_);
  const qreal pixels_par_unite = ecran.width() / place_.width();
  if (style_.fond.isValid()) painter->fillRect(ecran, style_.fond);
  if (style_.bordure) {
    const qreal trait = std::max<qreal>(1, std::round(pixels_par_unite / PIXELS_PAR_UNITE_MODELE));
    painter->setPen(QPen(style_.couleur, trait));
    painter->drawRect(ecran.adjusted(trait / 2, trait / 2, -trait / 2, -trait / 2));
  }
  QFont police = style_.police;
  police.setPixelSize(taille_police(style_.police.pointSizeF(), pixels_par_unite));
  painter->setFont(police);
  painter->setPen(style_.couleur);
  // A framed or filled label keeps its text off the edges.
  const qreal marge = style_.bordure || style_.fond.isValid() ? 1 + pixels_par_unite / 16 : 0;
  painter->drawText(ecran.adjusted(marge, marge / 2, -marge, 0), static_cast<int>(style_.alignement), texte_);
  painter->restore();
}

}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/etiquette.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "ui/board/pixels_ecran.h"
#include "ui/board/unites_fenetre.h"

namespace pionvert {

namespace {

// One paragraph broken into the lines that fit in largeur.
QStringList couper_aux_mots(const QString& paragraphe, const QFont& police, qreal largeur) {
  QTextLayout mise_en_page(paragraphe, police);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  mise_en_page.setTextOption(option);
  QStringList lignes;
  mise_en_page.beginLayout();
  for (QTextLine ligne = mise_en_page.createLine(); ligne.isValid(); ligne = mise_en_page.createLine()) {
    ligne.setLineWidth(largeur);
    lignes << paragraphe.mid(ligne.textStart(), ligne.textLength()).trimmed();
  }
  mise_en_page.endLayout();
  return lignes;
}

// A paragraph too long for one line breaks first after its colon ("Coup validé : cliquez sur
// Envoyer"), so that each half reads on its own.
QStringList couper(const QString& paragraphe, const QFont& police, qreal largeur) {
  const QString deux_points = QStringLiteral(" : ");
  const qsizetype coupure = paragraphe.indexOf(deux_points);
  if (coupure < 0 || QFontMetricsF(police).horizontalAdvance(paragraphe) <= largeur)
    return couper_aux_mots(paragraphe, police, largeur);
  const qsizetype fin = coupure + deux_points.size();
  return couper_aux_mots(paragraphe.left(fin).trimmed(), police, largeur) +
         couper_aux_mots(paragraphe.mid(fin), police, largeur);
}

}  // namespace

Etiquette::Etiquette(const QRectF& place, Style style) : place_(place), style_(std::move(style)) {}

void Etiquette::ecrire(const QString& texte) {
  if (texte == texte_) return;
  texte_ = texte;
  update();
}

QRectF Etiquette::boundingRect() const { return place_; }

QFont Etiquette::police(qreal pixels_par_unite) const {
  QFont police = style_.police;
  police.setPixelSize(taille_police(style_.police.pointSizeF(), pixels_par_unite));
  return police;
}

QRectF Etiquette::zone_texte(const QRectF& ecran) const {
  // A framed or filled label keeps its text off the edges.
  const qreal pixels_par_unite = ecran.width() / place_.width();
  const qreal marge = style_.bordure || style_.fond.isValid() ? 1 + pixels_par_unite / 16 : 0;
  return ecran.adjusted(marge, marge / 2, -marge, 0);
}

QStringList Etiquette::lignes_affichees(qreal pixels_par_unite) const {
  const QFont police_ecran = police(pixels_par_unite);
  const QFontMetricsF mesure(police_ecran);
  const QRectF zone = zone_texte(QRectF(place_.topLeft() * pixels_par_unite, place_.size() * pixels_par_unite));
  QStringList lignes;
  for (const QString& paragraphe : texte_.split(u'\n'))
    lignes << (style_.plusieurs_lignes ? couper(paragraphe, police_ecran, zone.width()) : QStringList{paragraphe});
  const auto tiennent = std::max<qsizetype>(1, static_cast<qsizetype>(zone.height() / mesure.lineSpacing()));
  if (lignes.size() > tiennent) {
    // What is left over goes at the end of the last line that fits, to be cut there.
    const QStringList reste = lignes.mid(tiennent - 1);
    lignes = lignes.mid(0, tiennent - 1);
    lignes << reste.join(u' ');
  }
  for (QString& ligne : lignes) ligne = mesure.elidedText(ligne, Qt::ElideRight, zone.width());
  return lignes;
}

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
  const QFont police_ecran = police(pixels_par_unite);
  painter->setFont(police_ecran);
  painter->setPen(style_.couleur);
  const QRectF zone = zone_texte(ecran);
  const QStringList lignes = lignes_affichees(pixels_par_unite);
  const qreal interligne = QFontMetricsF(police_ecran).lineSpacing();
  const qreal hauteur = interligne * static_cast<qreal>(lignes.size());
  qreal haut = zone.top();
  if (style_.alignement & Qt::AlignVCenter) haut = zone.center().y() - hauteur / 2;
  if (style_.alignement & Qt::AlignBottom) haut = zone.bottom() - hauteur;
  const int horizontal = static_cast<int>(style_.alignement & Qt::AlignHorizontal_Mask);
  for (const QString& ligne : lignes) {
    painter->drawText(QRectF(zone.left(), haut, zone.width(), interligne), horizontal | Qt::AlignVCenter, ligne);
    haut += interligne;
  }
  painter->restore();
}

}  // namespace pionvert

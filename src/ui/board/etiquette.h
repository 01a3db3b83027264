// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label of the board area: a text in a box given in units, its font scaled with the window. A
// text that does not fit ends in "…", so that nothing is drawn outside the box.

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QString>
#include <QStringList>

namespace pionvert {

class Etiquette : public QGraphicsItem {
 public:
  struct Style {
    QFont police;  // point size as designed for 40 pixels per unit
    QColor couleur;
    Qt::Alignment alignement;
    QColor fond;                    // invalid: transparent
    bool bordure = false;           // a single line in the text colour
    bool plusieurs_lignes = false;  // long lines wrap; otherwise each line of the text stays one line
  };

  Etiquette(const QRectF& place, Style style);
  // "\n" starts a new line.
  void ecrire(const QString& texte);
  const QString& texte() const { return texte_; }
  // The lines as drawn at pixels_par_unite, after wrapping and eliding.
  QStringList lignes_affichees(qreal pixels_par_unite) const;

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QFont police(qreal pixels_par_unite) const;
  // The text's box in pixels, inside the margins, for a box of `ecran` pixels.
  QRectF zone_texte(const QRectF& ecran) const;

  QRectF place_;
  Style style_;
  QString texte_;
};

}  // namespace pionvert

#pragma once
// A label of the board area: a text in a box given in units, its font scaled with the window.

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QString>

namespace pionvert {

class Etiquette : public QGraphicsItem {
 public:
  struct Style {
    QFont police;  // point size as designed for 40 pixels per unit
    QColor couleur;
    Qt::Alignment alignement;
    QColor fond;           // invalid: transparent
    bool bordure = false;  // a single line in the text colour
  };

  Etiquette(const QRectF& place, Style style);
  void ecrire(const QString& texte);
  const QString& texte() const { return texte_; }

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QRectF place_;
  Style style_;
  QString texte_;
};

}  // namespace pionvert

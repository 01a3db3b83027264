// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Choisissez la pièce promue": the piece a pawn reaching the far rank becomes.

#include <QDialog>

#include "record/partie.h"

class QLabel;

namespace pionvert {

class Pieces;
class ImagePromotion;

class ChoixPromotion : public QDialog {
  Q_OBJECT

 public:
  explicit ChoixPromotion(const Pieces& pieces, QWidget* parent = nullptr);
  // Shows the queen, rook, bishop and knight of side trait (-1 white, 1 black) modally. Returns the
  // piece of the clicked picture (DAME, TOUR, FOU or CAVALIER), or 0 when the window was closed
  // through its frame (the caller then cancels the commit). Made once, shown again.
  Entier demander(Entier trait);

 private:
  void promoreine_Click();
  void promotour_Click();
  void promofou_Click();
  void promocavalier_Click();
  void repondre(Entier piece);

  const Pieces& pieces_;
  ImagePromotion* promoreine_;
  ImagePromotion* promotour_;
  ImagePromotion* promofou_;
  ImagePromotion* promocavalier_;
  Entier reponse_ = 0;
};

}  // namespace pionvert

#pragma once
// "Choisissez la pièce promue": the piece a pawn reaching the far rank becomes.

#include <QDialog>
#include <QString>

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
  // caption of the clicked picture ("2", "3", "4" or "5"), or an empty string when the window was
  // closed through its frame (the caller then cancels the commit). Made once, shown again.
  QString demander(Entier trait);

 private:
  void promoreine_Click();
  void promotour_Click();
  void promofou_Click();
  void promocavalier_Click();
  void repondre(const QString& chiffre);

  const Pieces& pieces_;
  ImagePromotion* promoreine_;
  ImagePromotion* promotour_;
  ImagePromotion* promofou_;
  ImagePromotion* promocavalier_;
  QString reponse_;
};

}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/choix_promotion.h"

#include <QLabel>
#include <QMouseEvent>
#include <functional>

#include "ui/board/pieces.h"
#include "ui/board/unites.h"
#include "ui/dialogs/fenetre_fixe.h"
#include "ui/dialogs/texte_brut.h"

namespace pionvert {

// A picture that answers a click, as the dialog's four choices do.
class ImagePromotion : public QLabel {
 public:
  ImagePromotion(const QString& nom, int gauche, std::function<void()> clic, QWidget* parent)
      : QLabel(parent), clic_(std::move(clic)) {
    setObjectName(nom);
    setGeometry(rectangle(gauche, 360, 615, 615));
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* evenement) override {
    if (evenement->button() == Qt::LeftButton && rect().contains(evenement->position().toPoint())) clic_();
  }

 private:
  std::function<void()> clic_;
};

ChoixPromotion::ChoixPromotion(const Pieces& pieces, QWidget* parent) : QDialog(parent), pieces_(pieces) {
  setObjectName(QStringLiteral("ChoixPromotion"));
  fixer_fenetre(*this, QStringLiteral("Choisissez la pièce promue"), 4245, 1815);

  auto* label1 = new QLabel(QStringLiteral("Promotion du pion"), this);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->setGeometry(rectangle(600, 1200, 3015, 375));
  label1->setAlignment(Qt::AlignCenter);
  en_texte_brut(*label1);
  label1->setFont(QFont(QStringLiteral("Comic Sans MS"), 12));

  promoreine_ = new ImagePromotion(
      QStringLiteral("promoreine"), 360, [this] { promoreine_Click(); }, this);
  promotour_ = new ImagePromotion(
      QStringLiteral("promotour"), 1320, [this] { promotour_Click(); }, this);
  promofou_ = new ImagePromotion(
      QStringLiteral("promofou"), 2280, [this] { promofou_Click(); }, this);
  promocavalier_ = new ImagePromotion(
      QStringLiteral("promocavalier"), 3240, [this] { promocavalier_Click(); }, this);
}

Entier ChoixPromotion::demander(Entier trait) {
  const qreal dpr = devicePixelRatioF();
  const std::pair<ImagePromotion*, Entier> images[] = {
      {promoreine_, DAME}, {promotour_, TOUR}, {promofou_, FOU}, {promocavalier_, CAVALIER}};
  for (const auto& [image, piece] : images)
    image->setPixmap(pieces_.image(static_cast<Entier>(piece * trait), image->width(), dpr));
  reponse_ = 0;
  exec();
  return reponse_;
}

void ChoixPromotion::promoreine_Click() { repondre(DAME); }
void ChoixPromotion::promotour_Click() { repondre(TOUR); }
void ChoixPromotion::promofou_Click() { repondre(FOU); }
void ChoixPromotion::promocavalier_Click() { repondre(CAVALIER); }

void ChoixPromotion::repondre(Entier piece) {
  reponse_ = piece;
  accept();
}

}  // namespace pionvert

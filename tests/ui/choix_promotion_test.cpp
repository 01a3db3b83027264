// SPDX-License-Identifier: GPL-3.0-or-later
// The promotion choice: the answer of each picture, the promoting side's pictures, closing through
// the frame, and the same window shown again.

#include "ui/dialogs/choix_promotion.h"

#include <QLabel>
#include <QTest>

#include "modales.h"
#include "ui/board/pieces.h"

namespace pionvert {
namespace {

class ChoixPromotionTest : public QObject {
  Q_OBJECT

  Pieces pieces_;
  ChoixPromotion choix_{pieces_};  // one window for every case, as in the program

  QLabel* image(const QString& nom) { return choix_.findChild<QLabel*>(nom); }

 private slots:
  void fenetre() {
    QCOMPARE(choix_.windowTitle(), QStringLiteral("Choisissez la pièce promue"));
    QCOMPARE(choix_.size(), QSize(283, 121));
    QVERIFY(!(choix_.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(image(QStringLiteral("Label1"))->text(), QStringLiteral("Promotion du pion"));
    for (const char* nom : {"promoreine", "promotour", "promofou", "promocavalier"})
      QCOMPARE(image(QString::fromLatin1(nom))->geometry().size(), QSize(41, 41));
  }

  void reponse_data() {
    QTest::addColumn<int>("trait");
    QTest::addColumn<QString>("image");
    QTest::addColumn<int>("reponse");
    const std::pair<const char*, Entier> cotes[] = {{"Blancs", BLANC}, {"Noirs", NOIR}};
    const std::pair<const char*, Entier> choix[] = {
        {"promoreine", DAME}, {"promotour", TOUR}, {"promofou", FOU}, {"promocavalier", CAVALIER}};
    for (const auto& [cote, trait] : cotes)
      for (const auto& [nom, piece] : choix)
        QTest::addRow("%s %s", cote, nom) << int(trait) << QString::fromLatin1(nom) << int(piece);
  }
  void reponse() {
    QFETCH(int, trait);
    QFETCH(QString, image);
    QFETCH(int, reponse);
    const std::pair<const char*, Entier> attendues[] = {
        {"promoreine", DAME}, {"promotour", TOUR}, {"promofou", FOU}, {"promocavalier", CAVALIER}};
    essai::pendant_modal([&] {
      // The four pictures are those of the promoting side.
      for (const auto& [nom, piece] : attendues) {
        const QImage montree = this->image(QString::fromLatin1(nom))->pixmap().toImage();
        const QImage voulue = pieces_.image(static_cast<Entier>(piece * trait), 41).toImage();
        QVERIFY2(montree == voulue, nom);
      }
      essai::cliquer(this->image(image), QPoint(20, 20));
    });
    QCOMPARE(int(choix_.demander(static_cast<Entier>(trait))), reponse);
    QVERIFY(!choix_.isVisible());
  }

  void fermee_par_le_cadre_sans_reponse() {
    essai::pendant_modal([this] { essai::cliquer(image(QStringLiteral("promocavalier")), QPoint(20, 20)); });
    QCOMPARE(choix_.demander(BLANC), CAVALIER);
    essai::pendant_modal([this] { choix_.close(); });
    QCOMPARE(choix_.demander(BLANC), Entier{0});
  }

  // Pressing on a picture and releasing elsewhere is no choice.
  void clic_relache_ailleurs() {
    essai::pendant_modal([this] {
      QLabel* reine = image(QStringLiteral("promoreine"));
      QTest::mousePress(reine, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
      QTest::mouseRelease(reine, Qt::LeftButton, Qt::NoModifier, QPoint(60, 20));
      QVERIFY(choix_.isVisible());
      choix_.close();
    });
    QCOMPARE(choix_.demander(NOIR), Entier{0});
  }
};

}  // namespace
}  // namespace pionvert

QTEST_MAIN(pionvert::ChoixPromotionTest)
#include "choix_promotion_test.moc"

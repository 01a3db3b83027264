// SPDX-License-Identifier: GPL-3.0-or-later
// The program's style: the menu bar's overflow arrow, read late, is the desktop style's own arrow.

#include "ui/desktop/style_application.h"

#include <QPainter>
#include <QStyleFactory>
#include <QTest>

namespace pionvert {
namespace {

class StyleApplicationTest : public QObject {
  Q_OBJECT

  StyleApplication style_;
  std::unique_ptr<QStyle> bureau_{QStyleFactory::create(style_.baseStyle()->name())};

 private slots:
  void memes_images_data() {
    QTest::addColumn<int>("image");
    QTest::addColumn<int>("cote");
    QTest::addColumn<qreal>("dpr");
    QTest::addRow("flèche du menu, petite") << int{QStyle::SP_ToolBarHorizontalExtensionButton} << 16 << 1.0;
    QTest::addRow("flèche du menu, grande") << int{QStyle::SP_ToolBarHorizontalExtensionButton} << 48 << 1.0;
    QTest::addRow("flèche du menu, écran double") << int{QStyle::SP_ToolBarHorizontalExtensionButton} << 16 << 2.0;
    QTest::addRow("bouton OK") << int{QStyle::SP_DialogOkButton} << 16 << 1.0;
  }
  void memes_images() {
    QFETCH(int, image);
    QFETCH(int, cote);
    QFETCH(qreal, dpr);
    const auto quoi = static_cast<QStyle::StandardPixmap>(image);
    const QIcon icone = style_.standardIcon(quoi);
    const QIcon attendue = bureau_->standardIcon(quoi);
    QVERIFY(!icone.isNull());
    QCOMPARE(icone.availableSizes(), attendue.availableSizes());
    QCOMPARE(icone.actualSize(QSize(cote, cote)), attendue.actualSize(QSize(cote, cote)));
    const QPixmap obtenue = icone.pixmap(QSize(cote, cote), dpr);
    QCOMPARE(obtenue.devicePixelRatio(), attendue.pixmap(QSize(cote, cote), dpr).devicePixelRatio());
    QCOMPARE(obtenue.toImage(), attendue.pixmap(QSize(cote, cote), dpr).toImage());
  }

  // Drawn through a painter, as the menu bar's button does, at sizes the pictures do not fit.
  void meme_dessin_data() {
    QTest::addColumn<QRect>("place");
    QTest::addColumn<qreal>("dpr");
    QTest::addRow("carré plus grand") << QRect(2, 2, 20, 20) << 1.0;
    QTest::addRow("carré impair") << QRect(1, 3, 13, 13) << 1.0;
    QTest::addRow("bande large") << QRect(0, 4, 40, 12) << 1.0;
    QTest::addRow("écran double") << QRect(2, 2, 20, 20) << 2.0;
  }
  void meme_dessin() {
    QFETCH(QRect, place);
    QFETCH(qreal, dpr);
    auto dessin = [&](const QIcon& icone) {
      QImage image(QSize(48, 48) * dpr, QImage::Format_ARGB32_Premultiplied);
      image.setDevicePixelRatio(dpr);
      image.fill(Qt::transparent);
      QPainter peintre(&image);
      icone.paint(&peintre, place);
      return image;
    };
    QCOMPARE(dessin(style_.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)),
             dessin(bureau_->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)));
  }
};

}  // namespace
}  // namespace pionvert

QTEST_MAIN(pionvert::StyleApplicationTest)
#include "style_application_test.moc"

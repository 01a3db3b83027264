// SPDX-License-Identifier: GPL-3.0-or-later
// The piece pictures: one per code and colour, sharp at the size asked, transparent around the piece.

#include "ui/board/pieces.h"

#include <QTest>
#include <future>

namespace pionvert {
namespace {

class PiecesTest : public QObject {
  Q_OBJECT

  Pieces pieces_;

 private slots:
  void image_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<qreal>("dpr");
    const char* noms[] = {"roi", "dame", "tour", "fou", "cavalier", "pion"};
    for (int grandeur = 1; grandeur <= 6; ++grandeur) {
      QTest::addRow("blanc %s", noms[grandeur - 1]) << -grandeur << 1.0;
      QTest::addRow("noir %s, écran double", noms[grandeur - 1]) << grandeur << 2.0;
    }
  }
  void image() {
    QFETCH(int, code);
    QFETCH(qreal, dpr);
    const QPixmap image = pieces_.image(static_cast<Entier>(code), 50, dpr);
    QCOMPARE(image.size(), QSize(qRound(50 * dpr), qRound(50 * dpr)));
    QCOMPARE(image.devicePixelRatio(), dpr);
    const QImage pixels = image.toImage();
    QCOMPARE(qAlpha(pixels.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(pixels.pixel(pixels.width() - 1, 0)), 0);
    // The body is solid, light for white and dark for black.
    const QRgb corps = pixels.pixel(pixels.width() / 2, qRound(pixels.height() * 0.65));
    QCOMPARE(qAlpha(corps), 255);
    QCOMPARE(qGray(corps) > 128, code < 0);
  }

  void case_vide_sans_image() {
    QVERIFY(pieces_.image(0, 50).isNull());
    QVERIFY(pieces_.image(7, 50).isNull());
  }

  void icone() {
    const QIcon icone = Pieces::icone();
    QVERIFY(!icone.isNull());
    QCOMPARE(icone.pixmap(32).size(), QSize(32, 32));
  }

  // The window draws the icon's sizes on a thread of its own, beside its making.
  void icone_dessinee_sur_un_autre_fil() {
    auto ailleurs = std::async(std::launch::async, &Pieces::images_icone);
    const std::vector<QImage> ici = Pieces::images_icone();
    QVERIFY(!ici.empty());
    QVERIFY(ailleurs.get() == ici);
  }
};

}  // namespace
}  // namespace pionvert

QTEST_MAIN(pionvert::PiecesTest)
#include "pieces_test.moc"

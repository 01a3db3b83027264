// SPDX-License-Identifier: GPL-3.0-or-later
// The board on a screen of two device pixels per pixel: pictures still pixel for pixel, texts and
// pictures in their places.

#include <QApplication>
#include <QPainter>
#include <QTest>

#include "ui/board/pieces.h"
#include "ui/board/vue_plateau.h"
#include "ui/echiquier.h"

using namespace pionvert;

class EchiquierHauteDensiteTest : public QObject {
  Q_OBJECT

 private slots:
  void piece_au_pixel_pres();
};

void EchiquierHauteDensiteTest::piece_au_pixel_pres() {
  Echiquier echiquier({QStringLiteral(PIONVERT_DONNEES_TEST "/fenetre/prise.sch"), [] {}});
  echiquier.show();
  QVERIFY(QTest::qWaitForWindowExposed(&echiquier));
  VuePlateau& vue = echiquier.vue();
  const QImage ecran = vue.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(ecran.devicePixelRatio(), 2.0);
  const int cote = 2 * (vue.point_ecran({3, 0}).x() - vue.point_ecran({2, 0}).x());
  // e1, a dark square, in device pixels.
  QImage attendu(cote, cote, QImage::Format_RGB32);
  attendu.fill(QColor(0, 128, 0));
  {
    QPainter peintre(&attendu);
    peintre.drawPixmap(0, 0, Pieces().image(-ROI, cote));
  }
  const QPoint coin = 2 * vue.point_ecran({6, 9});
  QImage case_e1 = ecran.copy(QRect(coin, QSize(cote, cote)));
  case_e1.setDevicePixelRatio(1);
  QCOMPARE(case_e1, attendu);
}

int main(int argc, char* argv[]) {
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication application(argc, argv);
  EchiquierHauteDensiteTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "echiquier_haute_densite_test.moc"

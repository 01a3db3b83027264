// SPDX-License-Identifier: GPL-3.0-or-later
// What the board draws reads for everyone: the target marks, the check and last-move tints and the
// captured pieces stand out from what lies under them by a contrast of at least 3:1, measured on
// the scene's own pixels at the opening size and at the window's smallest.

#include <QPainter>
#include <QTest>
#include <cmath>

#include "gamefile/lecture.h"
#include "ui/board/image_piece.h"
#include "ui/board/marque_dernier_coup.h"
#include "ui/board/pieces.h"
#include "ui/board/scene_plateau.h"
#include "ui/board/unites_fenetre.h"
#include "ui/board/vue_historique.h"

namespace pionvert {
namespace {

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double luminance(QRgb pixel) {
  const auto lineaire = [](int composante) {
    const double c = composante / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lineaire(qRed(pixel)) + 0.7152 * lineaire(qGreen(pixel)) + 0.0722 * lineaire(qBlue(pixel));
}

double contraste(QRgb a, QRgb b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage rendre(ScenePlateau& scene, int pixels_par_unite) {
  QImage image(qRound(LARGEUR_UNITES * pixels_par_unite), qRound(HAUTEUR_UNITES * pixels_par_unite),
               QImage::Format_RGB32);
  QPainter peintre(&image);
  peintre.setRenderHint(QPainter::Antialiasing);
  scene.render(&peintre, image.rect(), ZONE_UNITES);
  return image;
}

// What one meets first, crossing row y of zone from either side, of what `avec` draws over `sans`:
// the strongest contrast of those first two pixels against what was there. 0 when nothing changed.
double bord_le_plus_faible(const QImage& sans, const QImage& avec, const QRect& zone, int y) {
  double plus_faible = 0;
  bool vu = false;
  for (const int pas : {1, -1}) {
    const int debut = pas > 0 ? zone.left() : zone.right();
    for (int x = debut; zone.left() <= x && x <= zone.right(); x += pas) {
      if (sans.pixel(x, y) == avec.pixel(x, y)) continue;
      const double bord = std::max(contraste(sans.pixel(x, y), avec.pixel(x, y)),
                                   contraste(sans.pixel(x + pas, y), avec.pixel(x + pas, y)));
      plus_faible = vu ? std::min(plus_faible, bord) : bord;
      vu = true;
      break;
    }
  }
  return plus_faible;
}

QRect en_pixels(const QRectF& unites, int pixels_par_unite) {
  return QRectF(unites.topLeft() * pixels_par_unite, unites.size() * pixels_par_unite).toAlignedRect();
}

QRect case_en_pixels(int i, int pixels_par_unite) {
  return en_pixels(QRectF(zi(static_cast<Entier>(i)) + 2, zj(static_cast<Entier>(i)) + 2, 1, 1), pixels_par_unite);
}

bool claire(int i) { return (zi(static_cast<Entier>(i)) + zj(static_cast<Entier>(i))) % 2 == 0; }

Partie partie_de(const char* fixture) {
  Partie partie;
  const auto erreur =
      lecture_fic_entree(QStringLiteral(PIONVERT_DONNEES_TEST "/fenetre/%1").arg(fixture).toStdString(), partie);
  if (erreur) qFatal("%s", erreur->message.c_str());
  return partie;
}

class ContrasteTest : public QObject {
  Q_OBJECT

  Pieces pieces_;

 private slots:
  void marques_data() {
    QTest::addColumn<int>("pixels_par_unite");
    QTest::addColumn<bool>("choisie");
    QTest::addColumn<bool>("dernier_coup");
    for (const int taille : {40, 18}) {
      QTest::addRow("cible rouge, %d px", taille) << taille << false << false;
      QTest::addRow("cible verte choisie, %d px", taille) << taille << true << false;
      QTest::addRow("cible rouge sur le dernier coup, %d px", taille) << taille << false << true;
      QTest::addRow("cible verte sur le dernier coup, %d px", taille) << taille << true << true;
    }
  }
  // Every mark, on both square colours, bare or tinted as the last move's, across its middle rows.
  void marques() {
    QFETCH(int, pixels_par_unite);
    QFETCH(bool, choisie);
    QFETCH(bool, dernier_coup);
    ScenePlateau scene(pieces_);
    scene.poser_pieces(Partie{});
    if (dernier_coup) scene.marquer_dernier_coup(CasesCoup{20, 21});
    const QImage sans = rendre(scene, pixels_par_unite);
    scene.montrer_cibles(~MasqueCases{0});
    for (const int i : {20, 21}) {  // a dark and a light square
      scene.cibles(choisie ? static_cast<Entier>(i) : -1);
      const QImage avec = rendre(scene, pixels_par_unite);
      const QRect zone = case_en_pixels(i, pixels_par_unite);
      for (int y = zone.center().y() - 1; y <= zone.center().y() + 1; ++y) {
        const double bord = bord_le_plus_faible(sans, avec, zone, y);
        QVERIFY2(bord >= 3, qPrintable(QStringLiteral("case %1 %2, rangée %3 : %4:1")
                                           .arg(i)
                                           .arg(claire(i) ? "claire" : "foncée")
                                           .arg(y)
                                           .arg(bord)));
      }
    }
  }

  void teinte_du_roi_en_echec_data() {
    QTest::addColumn<int>("pixels_par_unite");
    QTest::addColumn<int>("case_roi");
    for (const int taille : {40, 18}) {
      QTest::addRow("case claire, %d px", taille) << taille << 4;
      QTest::addRow("case foncée, %d px", taille) << taille << 3;
    }
  }
  // Red, readable against the square, and under the piece: the king is drawn as before.
  void teinte_du_roi_en_echec() {
    QFETCH(int, pixels_par_unite);
    QFETCH(int, case_roi);
    Partie partie;
    partie.plateau[static_cast<std::size_t>(case_roi)] = ROI;
    ScenePlateau scene(pieces_);
    scene.poser_pieces(partie);
    const QImage sans = rendre(scene, pixels_par_unite);
    scene.marquer_echec(static_cast<Entier>(case_roi));
    const QImage avec = rendre(scene, pixels_par_unite);
    const QRect zone = case_en_pixels(case_roi, pixels_par_unite);
    for (const double hauteur : {0.1, 0.5, 0.9}) {
      const int y = zone.top() + qRound(hauteur * zone.height());
      QVERIFY2(bord_le_plus_faible(sans, avec, zone, y) >= 3, qPrintable(QString::number(y)));
    }
    const QRgb fond = avec.pixel(zone.left() + zone.width() / 6, zone.top() + zone.height() / 6);
    QVERIFY(qRed(fond) > qGreen(fond) + 100 && qRed(fond) > qBlue(fond) + 100);
    const QPoint corps_du_roi(zone.center().x(), zone.top() + qRound(0.65 * zone.height()));
    QCOMPARE(avec.pixel(corps_du_roi), sans.pixel(corps_du_roi));
  }

  void teinte_du_dernier_coup_data() {
    QTest::addColumn<int>("pixels_par_unite");
    QTest::newRow("40 px") << 40;
    QTest::newRow("18 px") << 18;
  }
  // Both squares read as marked on their own colour; amber, apart from the marks' red and green
  // and the check's red; the piece drawn over it as before.
  void teinte_du_dernier_coup() {
    QFETCH(int, pixels_par_unite);
    Partie partie;
    partie.plateau[20] = -ROI;
    partie.plateau[21] = ROI;
    ScenePlateau scene(pieces_);
    scene.poser_pieces(partie);
    const QImage sans = rendre(scene, pixels_par_unite);
    scene.marquer_dernier_coup(CasesCoup{20, 21});
    const QImage avec = rendre(scene, pixels_par_unite);
    for (const int i : {20, 21}) {
      const QRect zone = case_en_pixels(i, pixels_par_unite);
      for (const double hauteur : {0.1, 0.5, 0.9}) {
        const int y = zone.top() + qRound(hauteur * zone.height());
        const double bord = bord_le_plus_faible(sans, avec, zone, y);
        QVERIFY2(bord >= 3, qPrintable(QStringLiteral("case %1 %2, rangée %3 : %4:1")
                                           .arg(i)
                                           .arg(claire(i) ? "claire" : "foncée")
                                           .arg(y)
                                           .arg(bord)));
      }
      const QRgb teinte = avec.pixel(zone.left() + zone.width() / 6, zone.top() + zone.height() / 6);
      QVERIFY2(qRed(teinte) > qBlue(teinte) + 100 && qGreen(teinte) > qBlue(teinte) + 100 &&
                   std::abs(qRed(teinte) - qGreen(teinte)) < 80,
               qPrintable(QColor(teinte).name()));
      const QPoint corps_du_roi(zone.center().x(), zone.top() + qRound(0.65 * zone.height()));
      QCOMPARE(avec.pixel(corps_du_roi), sans.pixel(corps_du_roi));
    }
    // Read alike: the tint stands out as much from the white as from the green.
    std::array<double, 2> ecart{};
    for (const int k : {0, 1}) {
      const QRect zone = case_en_pixels(20 + k, pixels_par_unite);
      const QPoint coin(zone.left() + zone.width() / 6, zone.top() + zone.height() / 6);
      ecart[static_cast<std::size_t>(k)] = contraste(sans.pixel(coin), avec.pixel(coin));
    }
    QVERIFY2(std::max(ecart[0], ecart[1]) / std::min(ecart[0], ecart[1]) < 1.15,
             qPrintable(QStringLiteral("%1:1 et %2:1").arg(ecart[0]).arg(ecart[1])));
  }

  void cible_choisie_data() {
    QTest::addColumn<int>("pixels_par_unite");
    QTest::addColumn<int>("case_");
    for (const int taille : {40, 18}) {
      QTest::addRow("case claire, %d px", taille) << taille << 20;
      QTest::addRow("case foncée, %d px", taille) << taille << 21;
    }
  }
  // The chosen destination's ring reads on the green squares as on the white ones: a good part of
  // the square stands out from it at 3:1.
  void cible_choisie() {
    QFETCH(int, pixels_par_unite);
    QFETCH(int, case_);
    ScenePlateau scene(pieces_);
    scene.poser_pieces(Partie{});
    const QImage sans = rendre(scene, pixels_par_unite);
    scene.montrer_cibles(~MasqueCases{0});
    const QRect zone = case_en_pixels(case_, pixels_par_unite);
    const auto part_lisible = [&](Entier choisie) {
      scene.cibles(choisie);
      const QImage avec = rendre(scene, pixels_par_unite);
      int lisibles = 0;
      for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
          lisibles += contraste(sans.pixel(x, y), avec.pixel(x, y)) >= 3;
      return static_cast<double>(lisibles) / (zone.width() * zone.height());
    };
    const double verte = part_lisible(static_cast<Entier>(case_));
    QVERIFY2(verte >= 0.3, qPrintable(QString::number(verte)));
  }

  void case_choisie_data() {
    QTest::addColumn<int>("pixels_par_unite");
    QTest::addColumn<int>("case_");
    for (const int taille : {40, 18}) {
      QTest::addRow("case claire, %d px", taille) << taille << 4;
      QTest::addRow("case foncée, %d px", taille) << taille << 3;
    }
  }
  // The chosen piece's square is framed, the frame read against the square, under the piece.
  void case_choisie() {
    QFETCH(int, pixels_par_unite);
    QFETCH(int, case_);
    Partie partie;
    partie.plateau[static_cast<std::size_t>(case_)] = -ROI;
    ScenePlateau scene(pieces_);
    scene.poser_pieces(partie);
    const MasqueCases une_cible = MasqueCases{1} << 50;
    scene.montrer_cibles(une_cible);
    const QImage sans = rendre(scene, pixels_par_unite);
    scene.montrer_cibles(une_cible, static_cast<Entier>(case_));
    const QImage avec = rendre(scene, pixels_par_unite);
    const QRect zone = case_en_pixels(case_, pixels_par_unite);
    for (const double hauteur : {0.1, 0.5, 0.9}) {
      const int y = zone.top() + qRound(hauteur * zone.height());
      const double bord = bord_le_plus_faible(sans, avec, zone, y);
      QVERIFY2(bord >= 3, qPrintable(QStringLiteral("rangée %1 : %2:1").arg(y).arg(bord)));
    }
    const QPoint corps_du_roi(zone.center().x(), zone.top() + qRound(0.65 * zone.height()));
    QCOMPARE(avec.pixel(corps_du_roi), sans.pixel(corps_du_roi));
    QVERIFY(scene.case_choisie().zValue() < scene.cible(0).zValue());
    QVERIFY(scene.case_choisie().zValue() > scene.dernier_coup().zValue());
  }

  // The tint lies under the marks: every pixel a mark draws in its own colour stays as it is.
  void dernier_coup_sous_les_cibles() {
    ScenePlateau scene(pieces_);
    scene.poser_pieces(Partie{});
    const QImage nue = rendre(scene, 40);
    scene.montrer_cibles(~MasqueCases{0});
    scene.cibles(21);
    const QImage marques = rendre(scene, 40);
    scene.marquer_dernier_coup(CasesCoup{20, 21});
    const QImage teintees = rendre(scene, 40);
    int vus = 0;
    for (const int i : {20, 21}) {
      const QRect zone = case_en_pixels(i, 40);
      for (int y = zone.top(); y <= zone.bottom(); ++y) {
        for (int x = zone.left(); x <= zone.right(); ++x) {
          const QRgb pixel = marques.pixel(x, y);
          const bool de_marque = pixel == qRgb(255, 0, 0) || pixel == qRgb(0, 255, 0) || pixel == qRgb(0, 0, 0);
          if (pixel == nue.pixel(x, y) || !de_marque) continue;
          ++vus;
          QCOMPARE(teintees.pixel(x, y), pixel);
        }
      }
    }
    QVERIFY(vus > 100);
  }

  void pieces_prises_data() {
    QTest::addColumn<int>("pixels_par_unite");
    QTest::newRow("40 px") << 40;
    QTest::newRow("18 px") << 18;
  }
  // Every captured piece, white or black, has an edge that reads on the strip's light grey.
  void pieces_prises() {
    QFETCH(int, pixels_par_unite);
    ScenePlateau scene(pieces_);
    Partie vide;
    scene.poser_pieces(vide);
    const QImage sans = rendre(scene, pixels_par_unite);
    const Partie partie = partie_de("captures.sch");
    scene.poser_pieces(partie);
    const QImage avec = rendre(scene, pixels_par_unite);
    int vues = 0;
    for (const auto* bande : {&scene.prbl(), &scene.prno()}) {
      for (const ImagePiece* image : *bande) {
        if (!image->isVisible()) continue;
        ++vues;
        const QRect zone = en_pixels(image->sceneBoundingRect(), pixels_par_unite);
        for (const double hauteur : {0.35, 0.55, 0.75}) {
          const int y = zone.top() + qRound(hauteur * zone.height());
          const double bord = bord_le_plus_faible(sans, avec, zone, y);
          QVERIFY2(bord >= 3, qPrintable(QStringLiteral("pièce %1 à %2, rangée %3 : %4:1")
                                             .arg(image->code())
                                             .arg(zone.left())
                                             .arg(y)
                                             .arg(bord)));
        }
      }
    }
    QCOMPARE(vues, 14);
  }
};

}  // namespace
}  // namespace pionvert

QTEST_MAIN(pionvert::ContrasteTest)
#include "contraste_test.moc"

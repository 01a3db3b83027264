// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/pieces.h"

#include <QPainter>

namespace pionvert {

namespace {

constexpr const char* kNoms[6] = {"roi", "dame", "tour", "fou", "cavalier", "pion"};

// 0..5 white king..pawn, 6..11 black; -1 for an empty square or a code out of range.
int indice(Entier code) {
  const Entier grandeur = valeur_absolue(code);
  if (grandeur < ROI || grandeur > PION) return -1;
  return (code < 0 ? 0 : 6) + grandeur - 1;
}

// An image, not a pixmap, so that the icon's sizes may be drawn outside the GUI thread.
QImage rendre(QSvgRenderer& dessin, int cote, qreal dpr) {
  const int pixels = qMax(1, qRound(cote * dpr));
  QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter peintre(&image);
  peintre.setRenderHint(QPainter::Antialiasing);
  peintre.setRenderHint(QPainter::SmoothPixmapTransform);
  dessin.render(&peintre);
  peintre.end();
  image.setDevicePixelRatio(dpr);
  return image;
}

// The piece's silhouette in the dark of the pieces' outlines, laid one pixel around it, under it.
QPixmap cerner(const QPixmap& image) {
  QImage piece = image.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  piece.setDevicePixelRatio(1);  // worked on pixel for pixel
  QImage silhouette = piece;
  {
    QPainter peintre(&silhouette);
    peintre.setCompositionMode(QPainter::CompositionMode_SourceIn);
    peintre.fillRect(silhouette.rect(), QColor(0x1b, 0x1b, 0x1b));
  }
  QImage cernee(piece.size(), QImage::Format_ARGB32_Premultiplied);
  cernee.fill(Qt::transparent);
  {
    QPainter peintre(&cernee);
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (dx != 0 || dy != 0) peintre.drawImage(dx, dy, silhouette);
    peintre.drawImage(0, 0, piece);
  }
  QPixmap resultat = QPixmap::fromImage(cernee);
  resultat.setDevicePixelRatio(image.devicePixelRatio());
  return resultat;
}

}  // namespace

Pieces::Pieces() {
  for (int i = 0; i < 12; ++i) {
    const QString chemin = QStringLiteral(":/assets/%1_%2.svg").arg(i < 6 ? "blanc" : "noir", kNoms[i % 6]);
    dessins_[static_cast<std::size_t>(i)] = std::make_unique<QSvgRenderer>(chemin);
  }
}

QPixmap Pieces::image(Entier code, int cote, qreal dpr) const {
  const int i = indice(code);
  if (i < 0 || cote <= 0) return QPixmap();
  const QString cle = QStringLiteral("%1/%2/%3").arg(i).arg(cote).arg(dpr);
  auto trouve = cache_.constFind(cle);
  if (trouve != cache_.constEnd()) return *trouve;
  QPixmap image = QPixmap::fromImage(rendre(*dessins_[static_cast<std::size_t>(i)], cote, dpr));
  cache_.insert(cle, image);
  return image;
}

QPixmap Pieces::image_cernee(Entier code, int cote, qreal dpr) const {
  const QPixmap simple = image(code, cote, dpr);
  if (simple.isNull()) return simple;
  const QString cle = QStringLiteral("cernee/%1/%2/%3").arg(code).arg(cote).arg(dpr);
  auto trouve = cache_.constFind(cle);
  if (trouve != cache_.constEnd()) return *trouve;
  QPixmap cernee = cerner(simple);
  cache_.insert(cle, cernee);
  return cernee;
}

std::vector<QImage> Pieces::images_icone() {
  QSvgRenderer dessin(QStringLiteral(":/assets/icone.svg"));
  std::vector<QImage> images;
  for (int cote : {16, 24, 32, 48, 64, 128, 256}) images.push_back(rendre(dessin, cote, 1.0));
  return images;
}

QIcon Pieces::icone(const std::vector<QImage>& images) {
  QIcon icone;
  for (const QImage& image : images) icone.addPixmap(QPixmap::fromImage(image));
  return icone;
}

}  // namespace pionvert

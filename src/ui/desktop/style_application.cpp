// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/style_application.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>

namespace pionvert {

namespace {

// Stands for one of the style's icons and asks the style for it the first time it is used. The
// widget it was asked for is not kept, as the icon may outlive it: the arrow does not depend on it.
class IconeDifferee : public QIconEngine {
 public:
  IconeDifferee(QStyle& style, QStyle::StandardPixmap image) : style_(&style), image_(image) {}

  // Fills rect, already fitted to the picture by QIcon: QIcon::paint would fit it once more.
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const QPaintDevice* support = painter->device();
    const qreal dpr = support ? support->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, icone().pixmap(rect.size(), dpr, mode, state));
  }
  QSize actualSize(const QSize& taille, QIcon::Mode mode, QIcon::State state) override {
    return icone().actualSize(taille, mode, state);
  }
  QPixmap pixmap(const QSize& taille, QIcon::Mode mode, QIcon::State state) override {
    return icone().pixmap(taille, 1.0, mode, state);
  }
  QPixmap scaledPixmap(const QSize& taille, QIcon::Mode mode, QIcon::State state, qreal echelle) override {
    return icone().pixmap(taille / echelle, echelle, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icone().availableSizes(mode, state);
  }
  QString iconName() override { return icone().name(); }
  bool isNull() override { return icone().isNull(); }
  QIconEngine* clone() const override { return new IconeDifferee(*this); }

 private:
  const QIcon& icone() {
    if (!lue_) {
      lue_ = true;
      if (style_) icone_ = style_->standardIcon(image_);
    }
    return icone_;
  }

  QPointer<QStyle> style_;
  QStyle::StandardPixmap image_;
  bool lue_ = false;
  QIcon icone_;
};

}  // namespace

QIcon StyleApplication::standardIcon(StandardPixmap image, const QStyleOption* option, const QWidget* widget) const {
  // With an option the arrow may depend on it, and the option may not live as long as the icon.
  if (image == SP_ToolBarHorizontalExtensionButton && !option && baseStyle())
    return QIcon(new IconeDifferee(*baseStyle(), image));
  return QProxyStyle::standardIcon(image, option, widget);
}

}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/demi_coup_clique.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QStyle>

namespace pionvert {

namespace {

// The slash of a line: white's half-move fills the first 8 characters, then " / ".
constexpr int BARRE = 9;

}  // namespace

std::optional<std::size_t> demi_coup_clique(const QListWidget& liste, QPoint point) {
  const QListWidgetItem* item = liste.itemAt(point);
  if (!item) return std::nullopt;
  const QString ligne = item->text();
  const QFontMetrics mesure(liste.font());
  // An item's text starts past the focus frame's margin, as the item views draw it.
  const int marge = liste.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &liste) + 1;
  const int barre = liste.visualItemRect(item).left() + marge + mesure.horizontalAdvance(ligne.left(BARRE)) +
                    mesure.horizontalAdvance(u'/') / 2;
  const auto blancs = static_cast<std::size_t>(2 * liste.row(item) + 1);
  if (point.x() < barre) return blancs;
  if (ligne.size() <= BARRE) return std::nullopt;
  return blancs + 1;
}

}  // namespace pionvert

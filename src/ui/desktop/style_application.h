// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's style: the desktop's own, but for one picture that is read only when first drawn,
// the arrow of the menu bar's overflow button. Reading it at start-up loads every image format
// plugin, milliseconds of each start for a button that the one-entry menu bar never shows.

#include <QProxyStyle>

namespace pionvert {

class StyleApplication : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap image, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace pionvert

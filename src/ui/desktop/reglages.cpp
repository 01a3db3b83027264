// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/reglages.h"

namespace pionvert {

QSettings reglages_du_programme() { return QSettings(QStringLiteral("pionvert"), QStringLiteral("pionvert3")); }

}  // namespace pionvert

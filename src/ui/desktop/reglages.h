// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's settings file, one for every window and dialog.

#include <QSettings>

namespace pionvert {

QSettings reglages_du_programme();

}  // namespace pionvert

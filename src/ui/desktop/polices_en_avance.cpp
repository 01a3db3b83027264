// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/polices_en_avance.h"

#include <fontconfig/fontconfig.h>

namespace pionvert {

// FcInit sets the process's configuration, the one Qt's font database takes up at its first use.
// Should Qt come first, fontconfig keeps one of the two, read alike: nothing is lost but the lead.
PolicesEnAvance::PolicesEnAvance() : lecture_([] { FcInit(); }) {}

PolicesEnAvance::~PolicesEnAvance() { lecture_.join(); }

}  // namespace pionvert

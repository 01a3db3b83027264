// SPDX-License-Identifier: GPL-3.0-or-later
// A tool source that reaches across into the window.

#include "ui/echiquier.h"

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A notation header that reaches up into the rules.

#include "game/partie.h"
#include "rules/etoile.h"

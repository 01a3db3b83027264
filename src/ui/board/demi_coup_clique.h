// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which half-move of the move list a click points at: each line holds white's half-move, " / ",
// then black's, so the side of the slash tells which.

#include <QPoint>
#include <cstddef>
#include <optional>

class QListWidget;

namespace pionvert {

// The number of the half-move (1 for white's first) under point, in the viewport's pixels;
// nullopt below the last line or on a line's empty second field.
std::optional<std::size_t> demi_coup_clique(const QListWidget& liste, QPoint point);

}  // namespace pionvert

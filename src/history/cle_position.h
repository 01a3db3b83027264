// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A position told by what makes it the same for repetition, as a small value a table can index:
// a position reached by two move orders (a transposition) has one key.

#include <array>
#include <cstddef>
#include <cstdint>

#include "record/position.h"

namespace pionvert {

// The pieces on their squares seen from white, two squares a byte, then the side to move, the
// four castling rights, and the en passant squares when the side to move has a legal capture.
struct ClePosition {
  std::array<std::uint8_t, 36> octets{};
  bool operator==(const ClePosition&) const = default;
};

// The key of position, as meme_position compares positions.
ClePosition cle_position(const Position& position);

struct HachageClePosition {
  std::size_t operator()(const ClePosition& cle) const;
};

}  // namespace pionvert

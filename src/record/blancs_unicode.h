// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Unicode characters that show nothing, for the checks and clean-ups of player names.

namespace pionvert {

// The spaces of Unicode (its White_Space property) that are not control characters.
constexpr bool est_blanc_unicode(char32_t point) {
  return point == 0x20 || point == 0xA0 || point == 0x1680 || (point >= 0x2000 && point <= 0x200A) || point == 0x2028 ||
         point == 0x2029 || point == 0x202F || point == 0x205F || point == 0x3000;
}

// The byte order mark and the direction marks (U+202A..U+202E, U+2066..U+2069): invisible, they
// only change how a text is ordered or read, so a name could show its letters in a false order.
constexpr bool est_marque_invisible(char32_t point) {
  return point == 0xFEFF || (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069);
}

}  // namespace pionvert

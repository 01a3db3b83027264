// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/cle_position.h"

#include "history/rejeu.h"

namespace pionvert {

ClePosition cle_position(const Position& position) {
  ClePosition cle;
  const Plateau plateau = plateau_vu_par(position, BLANC);
  for (std::size_t s = 0; s < 64; ++s) {
    // -6..6 fits in four bits once shifted.
    const auto code = static_cast<std::uint8_t>(plateau[s] + 7);
    cle.octets[s / 2] = static_cast<std::uint8_t>(cle.octets[s / 2] | (s % 2 == 0 ? code : code << 4));
  }
  cle.octets[32] = static_cast<std::uint8_t>(
      (position.trait == BLANC ? 1 : 0) | (position.petit_roque_perdu[BLANC] != 0 ? 2 : 0) |
      (position.grand_roque_perdu[BLANC] != 0 ? 4 : 0) | (position.petit_roque_perdu[NOIR] != 0 ? 8 : 0) |
      (position.grand_roque_perdu[NOIR] != 0 ? 16 : 0));
  if (prise_en_passant_possible(position)) {
    cle.octets[33] = 1;
    cle.octets[34] = static_cast<std::uint8_t>(position.en_passant[1] + 1);
    cle.octets[35] = static_cast<std::uint8_t>(position.en_passant[2] + 1);
  }
  return cle;
}

std::size_t HachageClePosition::operator()(const ClePosition& cle) const {
  // FNV-1a: the key is short and its bytes well mixed by the board alone.
  std::uint64_t h = 14695981039346656037ull;
  for (const std::uint8_t octet : cle.octets) h = (h ^ octet) * 1099511628211ull;
  return static_cast<std::size_t>(h);
}

}  // namespace pionvert

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every fuzzer here shares: a broken promise ends the run where libFuzzer sees it, and the
// input taken as text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace pionvert::fuzz {

inline void exiger(bool condition) {
  if (!condition) std::abort();
}

inline std::string_view texte_de(const std::uint8_t* donnees, std::size_t taille) {
  return {reinterpret_cast<const char*>(donnees), taille};
}

}  // namespace pionvert::fuzz

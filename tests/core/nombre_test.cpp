// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/nombre.h"

#include <gtest/gtest.h>

namespace pionvert {
namespace {

TEST(Nombre, SecondesEnMillisecondes) {
  struct Cas {
    const char* texte;
    std::optional<int> millisecondes;
  };
  for (const Cas& cas : {Cas{"90", 90'000},
                         {"0.1", 100},
                         {"2.25", 2'250},
                         {"3600", 3'600'000},
                         {".5", 500},
                         {"5.", 5'000},
                         {"0.12345", 123},
                         {"999999.999", 999'999'999},
                         {"1000000", std::nullopt},
                         {"", std::nullopt},
                         {".", std::nullopt},
                         {"1,5", std::nullopt},
                         {"1.5.2", std::nullopt},
                         {"-1", std::nullopt},
                         {"+1", std::nullopt},
                         {"1e3", std::nullopt},
                         {" 1", std::nullopt},
                         {"vite", std::nullopt}}) {
    EXPECT_EQ(millisecondes_ecrites(cas.texte), cas.millisecondes) << cas.texte;
  }
}

}  // namespace
}  // namespace pionvert

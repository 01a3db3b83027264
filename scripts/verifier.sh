#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CI extras: the long perft counts in the release build, every test (core, tool and window) under
# AddressSanitizer, UndefinedBehaviorSanitizer and the standard library's assertions, then a minute
# and a half of fuzzing shared by the game-file reader, the whole turn and the PGN import.
set -euo pipefail
cd "$(dirname "$0")/.."

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if ! command -v clang++ > /dev/null || ! dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q "ok installed"; then
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev
fi

# Perft.ComptesLongs is disabled in every other run: too long under the sanitizers.
cmake --preset release > /dev/null
cmake --build --preset release --target pionvert_tests
./build/tests/pionvert_tests --gtest_also_run_disabled_tests --gtest_filter=Perft.DISABLED_ComptesLongs --gtest_brief=1

for preset in asan fuzz; do
  cmake --preset "$preset" > /dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset" -j2
done

#!/usr/bin/env bash
# CI extras: the core and tool tests under AddressSanitizer, UndefinedBehaviorSanitizer and the
# standard library's assertions, then a minute and a half of fuzzing shared by the game-file reader, the
# whole turn and the PGN import (both presets).
set -euo pipefail
cd "$(dirname "$0")/.."

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if ! command -v clang++ > /dev/null || ! dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q "ok installed"; then
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev
fi

for preset in asan fuzz; do
  cmake --preset "$preset" > /dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset" -j2
done

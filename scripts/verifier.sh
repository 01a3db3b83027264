#!/usr/bin/env bash
# CI extras: the core tests under AddressSanitizer and UndefinedBehaviorSanitizer, then the game-file
# reader's fuzzer for 60 seconds from the seed corpus of valid files.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if ! command -v clang++ > /dev/null || ! dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q "ok installed"; then
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev
fi

cmake -S "$racine" -B "$racine/build-san" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPIONVERT_UI=OFF -DPIONVERT_BENCH=OFF -DPIONVERT_WERROR=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" > /dev/null
cmake --build "$racine/build-san"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$racine/build-san" --output-on-failure -j2

cmake -S "$racine" -B "$racine/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DPIONVERT_FUZZ=ON -DPIONVERT_UI=OFF -DPIONVERT_TESTS=OFF \
  -DPIONVERT_BENCH=OFF > /dev/null
cmake --build "$racine/build-fuzz" --target fuzz_lecture
corpus="$(mktemp -d)"
cp "$racine"/fuzz/corpus/* "$corpus"/
"$racine/build-fuzz/fuzz/fuzz_lecture" -max_total_time=60 -max_len=65536 -print_final_stats=1 "$corpus"

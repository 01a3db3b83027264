#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ source of the repository differs from what clang-format makes of it with the
# repository's .clang-format; each difference is reported with its file and line. Versions of
# clang-format lay code out differently: the reference is 14, Debian bookworm's, installed if missing.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format-14 > /dev/null && ! command -v clang-format > /dev/null; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends clang-format-14
fi
format=clang-format-14
command -v "$format" > /dev/null || format=clang-format
version="$("$format" --version)"
majeure="$(sed -n 's/.*clang-format version \([0-9]*\)\..*/\1/p' <<< "$version")"
if [ "$majeure" != 14 ]; then
  echo "verifier_format.sh : clang-format 14 (celui de Debian bookworm) est attendu, $format est « $version »." >&2
  echo "Installez clang-format-14 : la mise en forme change d'une version à l'autre." >&2
  exit 1
fi

git ls-files -z --cached --others --exclude-standard -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
  'fuzz/*.cpp' 'fuzz/*.h' | xargs -0 "$format" --dry-run -Werror

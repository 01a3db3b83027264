#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source file includes a header from a floor above its own. A file's floor is the
# first folder of its path under src/, from the bottom: record/, notation/, rules/, gamefile/,
# history/, pgn/, games/, notebook/, engine/, then cli/ and ui/ (subfolders included), which do not include each other.
# Usage: verifier_couches.sh [SOURCES], SOURCES being src/ by default.
set -euo pipefail
sources="${1:-$(cd "$(dirname "$0")/.." && pwd)/src}"

etage() {
  case "${1%%/*}" in
    record) echo 0 ;;
    notation) echo 1 ;;
    rules) echo 2 ;;
    gamefile) echo 3 ;;
    history) echo 4 ;;
    pgn) echo 5 ;;
    games) echo 6 ;;
    notebook) echo 7 ;;
    engine) echo 8 ;;
    cli) echo 9 ;;
    ui) echo 10 ;;
    *) echo inconnu ;;
  esac
}

fautes=0
while IFS= read -r fichier; do
  nom="${fichier#"$sources"/}"
  mien="$(etage "$nom")"
  while IFS= read -r inclus; do
    sien="$(etage "$inclus")"
    [ "$sien" = inconnu ] && continue  # a header beside the file, outside the floors
    if [ "$mien" = inconnu ] || [ "$sien" -gt "$mien" ] || { [ "$mien" -ge 9 ] && [ "$sien" -ge 9 ] && [ "$sien" != "$mien" ]; }; then
      echo "$nom inclut $inclus, d'un étage qu'il ne doit pas voir" >&2
      fautes=$((fautes + 1))
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$fichier")
done < <(find "$sources" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

if [ "$fautes" -ne 0 ]; then
  echo "$fautes inclusion(s) contre le sens des couches" >&2
  exit 1
fi

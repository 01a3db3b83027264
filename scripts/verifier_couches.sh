#!/usr/bin/env bash
# Fails when a source file includes a header from a floor above its own. Floors, from the bottom:
# the record, its position and vocabulary (game/partie.h, game/position.h, game/vocabulaire.h),
# notation/, rules/, the game file (the rest of game/), exchange/, then cli/ and ui/, which do not include each other.
# Usage: verifier_couches.sh [SOURCES], SOURCES being src/ by default.
set -euo pipefail
sources="${1:-$(cd "$(dirname "$0")/.." && pwd)/src}"

etage() {
  case "$1" in
    game/partie.h | game/position.h | game/vocabulaire.h) echo 0 ;;
    notation/*) echo 1 ;;
    rules/*) echo 2 ;;
    game/*) echo 3 ;;
    exchange/*) echo 4 ;;
    cli/*) echo 5 ;;
    ui/*) echo 6 ;;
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
    if [ "$mien" = inconnu ] || [ "$sien" -gt "$mien" ] || { [ "$mien" -ge 5 ] && [ "$sien" -ge 5 ] && [ "$sien" != "$mien" ]; }; then
      echo "$nom inclut $inclus, d'un étage qu'il ne doit pas voir" >&2
      fautes=$((fautes + 1))
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$fichier")
done < <(find "$sources" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

if [ "$fautes" -ne 0 ]; then
  echo "$fautes inclusion(s) contre le sens des couches" >&2
  exit 1
fi

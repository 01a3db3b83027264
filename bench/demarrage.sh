#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark of the board window: from process start to the first fully painted frame with
# a game loaded (the program ends right after it, PIONVERT_QUITTER_APRES_PEINTURE=1), under Xvfb.
# Prints the median of 10 runs and the peak memory. Targets: under 100 ms and under 50 MB. Then the
# pixel watcher (bench/premiere_image.py) times, from the screen itself, the first frame equal to
# the settled board, the program running as the player starts it.
# Usage: bench/demarrage.sh [program] (default: build/src/ui/pionvert, built when missing).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
programme="${1:-$racine/build/src/ui/pionvert}"
partie="$racine/tests/data/captures/milieu_de_partie.sch"
essais=10

for outil in Xvfb hyperfine /usr/bin/time; do
  command -v "$outil" > /dev/null || { echo "il manque $outil (paquets xvfb, hyperfine, time)" >&2; exit 1; }
done
[ -x "$programme" ] || "$racine/scripts/construire.sh"

travail="$(mktemp -d)"
xvfb=""
finir() {
  [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null || true
  rm -rf "$travail"
}
trap finir EXIT
mkdir -p "$travail/runtime"
chmod 700 "$travail/runtime"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$travail/affichage" 2> /dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$travail/affichage" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$travail/affichage")" XDG_RUNTIME_DIR="$travail/runtime" QT_QPA_PLATFORM=xcb
export PIONVERT_QUITTER_APRES_PEINTURE=1
unset WAYLAND_DISPLAY

# The hook must end the program; without it the program would wait for the player.
timeout 10 "$programme" "$partie" > /dev/null 2>&1 || {
  echo "le programme ne s'arrête pas après sa première image" >&2
  exit 1
}

hyperfine -N --warmup 2 --runs "$essais" --export-json "$travail/temps.json" --style none \
  "'$programme' '$partie'" > /dev/null
mediane_ms=$(python3 -c "import json, sys; print(round(json.load(open(sys.argv[1]))['results'][0]['median'] * 1000, 1))" \
  "$travail/temps.json")

pic_ko=0
for _ in $(seq "$essais"); do
  ko=$(/usr/bin/time -f '%M' "$programme" "$partie" 2>&1 > /dev/null | tail -1)
  [ "$ko" -gt "$pic_ko" ] && pic_ko=$ko
done
pic_mo=$(awk -v ko="$pic_ko" 'BEGIN { printf "%.1f", ko / 1024 }')

echo "démarrage jusqu'à la première image (médiane de $essais) : $mediane_ms ms (objectif < 100 ms)"
echo "mémoire maximale (pic résident) : $pic_mo Mo (objectif < 50 Mo)"
python3 "$racine/bench/premiere_image.py" --essais "$essais" "$partie" "$programme"

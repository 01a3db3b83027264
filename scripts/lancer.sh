#!/usr/bin/env bash
# Installs what is missing, builds, and starts the board in the game folder, where a new-game
# template waits for a first game. Arguments are passed to the program (a game file to open).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/installer.sh"
"$racine/scripts/construire.sh"

dossier="${PIONVERT_DOSSIER:-$HOME/Pionvert}"
mkdir -p "$dossier"
[ -e "$dossier/start.sch" ] || cp "$racine/assets/start.sch" "$dossier/start.sch"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Aucun écran graphique ; lancez par exemple : xvfb-run $0" >&2
  exit 1
fi
programme="$racine/build/src/ui/pionvert"
[ $# -gt 0 ] && set -- "$(realpath "$1")"
cd "$dossier"
exec "$programme" "$@"

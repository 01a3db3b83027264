#!/usr/bin/env bash
# Installs what is missing, builds, and starts the board; the program opens its chooser in the game
# folder, where it puts a new-game template. Arguments are passed to the program (a game file to open).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/installer.sh"
"$racine/scripts/construire.sh"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Aucun écran graphique ; lancez par exemple : xvfb-run $0" >&2
  exit 1
fi
exec "$racine/build/src/ui/pionvert" "$@"

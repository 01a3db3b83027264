#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts the board; the program opens its chooser in the game
# folder, where it puts a new-game template. Arguments are passed to the program (a game file to open).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/installer.sh"
"$racine/scripts/construire.sh"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Pas d'écran : la fenêtre de Pionvert3 a besoin d'une session graphique (bureau X11 ou Wayland)." >&2
  echo "Lancez ce script depuis votre bureau. Sans écran, seul $racine/build/pionvert-cli fonctionne." >&2
  exit 1
fi
exec "$racine/build/src/ui/pionvert" "$@"

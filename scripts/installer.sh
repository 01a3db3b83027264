#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build, the window and the tests need, when missing; with
# arguments, those packages instead.
set -euo pipefail

paquets=(build-essential cmake ninja-build libgtest-dev libbenchmark-dev
         qt6-base-dev qt6-svg-dev libgl-dev libfontconfig-dev xvfb xauth fonts-comic-neue
         # Qt's own dialogs in French
         qt6-translations-l10n
         # the icons, the Debian package and the install test
         librsvg2-bin file desktop-file-utils libxml2-utils shared-mime-info xdg-utils
         libfile-mimeinfo-perl groff-base
         # the AppStream metadata, the man pages and the bash completion, checked as installed
         appstream man-db bash-completion
         # a second reader of the exported PGN
         pgn-extract
         # the analysis engine of the tests (the program runs without one)
         stockfish
         # a private session bus for the notifications test
         dbus-daemon)
[ $# -gt 0 ] && paquets=("$@")

manquants=()
for paquet in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$paquet" 2>/dev/null | grep -q "install ok installed" || manquants+=("$paquet")
done
[ ${#manquants[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${manquants[@]}"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package of the build in build/ and has lintian check it (an error or a warning
# fails), installs it as a user would, runs both commands from a user's PATH, asks the system the
# type of a game file and looks for the AppStream metadata (valid), both man pages and the tool's
# bash completion; the package is removed again at the end.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
[ -x "$racine/build/src/ui/pionvert" ] || "$racine/scripts/construire.sh"
"$racine/scripts/installer.sh" lintian appstream

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
apt_get() { DEBIAN_FRONTEND=noninteractive $sudo apt-get -y -qq "$@" > /dev/null; }

rm -f "$racine"/build/pionvert3_*.deb
sortie="$(cd "$racine/build" && cpack 2>&1)" || { echo "$sortie" >&2; exit 1; }
paquet="$(echo "$racine"/build/pionvert3_*.deb)"

# Every line lintian writes is shown, its information too; only errors and warnings fail.
statut=0
rapport="$(lintian --display-info --fail-on error,warning "$paquet" 2>&1)" || statut=$?
rapport="$(grep -vxF "running with root privileges is not recommended!" <<< "$rapport" || true)"
[ -z "$rapport" ] || echo "$rapport"
[ "$statut" -eq 0 ] || { echo "lintian refuse $(basename "$paquet") (statut $statut)" >&2; exit 1; }

trap 'apt_get purge pionvert3' EXIT
apt_get install "$paquet"

# Debian's games are in /usr/games, on the PATH a user's login gets (/etc/profile), not root's.
export PATH="/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games"
for programme in pionvert pionvert-cli; do
  [ "$(command -v "$programme")" = "/usr/games/$programme" ] || { echo "$programme n'est pas installé" >&2; exit 1; }
done
entree=/usr/share/applications/fr.pionvert.Pionvert3.desktop
grep -qxF "Exec=/usr/games/pionvert %f" "$entree" || { echo "$entree ne lance pas /usr/games/pionvert" >&2; exit 1; }
pionvert --version
pionvert --help > /dev/null
pionvert-cli --version
pionvert-cli --help > /dev/null
type="$(XDG_CURRENT_DESKTOP=X-Generic xdg-mime query filetype "$racine/tests/data/partie/Alice-Bob_3.sch")"
[ "$type" = application/x-pionvert-partie ] || { echo "type d'un fichier de partie : « $type »" >&2; exit 1; }
appstreamcli validate --no-net /usr/share/metainfo/fr.pionvert.Pionvert3.metainfo.xml
[ "$(appstreamcli get fr.pionvert.Pionvert3 2>&1 | sed -n 's/^Identifier: //p')" = "fr.pionvert.Pionvert3 [desktop-application]" ] ||
  { echo "AppStream ne connaît pas fr.pionvert.Pionvert3" >&2; exit 1; }
man -w pionvert pionvert-cli
[ -f /usr/share/bash-completion/completions/pionvert-cli ] || { echo "complétion bash absente" >&2; exit 1; }
echo "paquet vérifié par lintian, installé, essayé et retiré : $(basename "$paquet")"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# pionvert --help, -h and --version answer without a display: with none, and no platform named,
# the window would abort if it started. The help lists the options the man page describes.
# Arguments: the program, its man page's source, the project's version.
set -uo pipefail
programme="$1" manuel="$2" version="$3"
fautes=0
faute() {
  echo "FAUTE : $*" >&2
  fautes=$((fautes + 1))
}

unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
erreurs="$(mktemp)"
trap 'rm -f "$erreurs"' EXIT
for option in --help -h --version; do
  sortie="$("$programme" "$option" 2> "$erreurs")"
  statut=$?
  [ "$statut" -eq 0 ] || faute "pionvert $option : statut $statut ($(cat "$erreurs"))"
  [ ! -s "$erreurs" ] || faute "pionvert $option écrit sur la sortie d'erreur : $(cat "$erreurs")"
  case "$option" in
    --version) [ "$sortie" = "pionvert (Pionvert3) $version" ] || faute "pionvert --version : « $sortie »" ;;
    *) [[ "$sortie" == "Usage : pionvert [FICHIER]"* ]] || faute "pionvert $option : « $sortie »" ;;
  esac
done

aide="$("$programme" --help)"
options="$(sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$manuel" | grep -o -- '\\-\(\\-\)\?[a-z]\+' | sed 's/\\//g' | sort -u)"
[ -n "$options" ] || faute "le manuel ne décrit aucune option"
for option in $options; do
  grep -qE -- "(^|[ ,])$option([ ,]|$)" <<< "$aide" || faute "l'aide ne donne pas $option, que décrit le manuel"
done
for option in $(grep -o -- ' --\?[a-z]\+' <<< "$aide" | sort -u); do
  grep -qx -- "$option" <<< "$options" || faute "le manuel ne décrit pas $option, que donne l'aide"
done

[ "$fautes" -eq 0 ] || exit 1
echo "aide et version sans écran"

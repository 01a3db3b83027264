#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# pionvert-cli's bash completion, called as bash calls it on <TAB> (COMP_WORDS, COMP_CWORD), in a
# folder of game files, PGN files and others: once with bash-completion's helpers loaded, once
# without them. Its commands and options are those the tool's help lists.
# Arguments: the completion file, the tool, a game file.
set -uo pipefail
completion="$1" outil="$2" partie="$3"
bibliotheque=/usr/share/bash-completion/bash_completion

dossier="$(mktemp -d)"
trap 'rm -rf "$dossier"' EXIT
cd "$dossier" || exit 1
mkdir sous
cp "$partie" Alice-Bob_3.sch
touch Carla-Bob_0.sch partie.pgn notes.txt

# The words of the command line, the last one the word completed ("" for a new one); prints the
# completions sorted, on one line.
completer() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMP_LINE="$*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _pionvert_cli pionvert-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort -u | paste -sd ' '
}

# Argument: how the completion is loaded, for the messages.
essayer() {
  local maniere="$1" fautes=0 attendu obtenu
  cas() {
    attendu="$1"
    shift
    obtenu="$(completer "$@")"
    [ "$obtenu" = "$attendu" ] && return
    echo "FAUTE ($maniere) : pionvert-cli ${*:2}<TAB> donne « $obtenu » au lieu de « $attendu »" >&2
    fautes=$((fautes + 1))
  }
  local coups
  coups="$("$outil" coups Alice-Bob_3.sch | sort | paste -sd ' ')"
  [ -n "$coups" ] || { echo "FAUTE : le fichier de partie n'a aucun coup" >&2; return 1; }

  cas "jouer" "$outil" j
  cas "nouvelle nulle" "$outil" n
  cas "--help --version" "$outil" --
  # A game file is a .sch file; folders lead to more.
  cas "Alice-Bob_3.sch Carla-Bob_0.sch sous" "$outil" jouer ""
  cas "Alice-Bob_3.sch" "$outil" afficher A
  cas "Alice-Bob_3.sch Carla-Bob_0.sch sous" "$outil" nouvelle --blancs Alice ""
  cas "partie.pgn sous" "$outil" importer ""
  cas "partie.pgn" "$outil" importer --partie 2 p
  cas "sous" "$outil" jouer Alice-Bob_3.sch --dossier ""
  cas "sous" "$outil" parties --temps ""
  # The move: those the tool lists for the file, after options and their values too.
  cas "$coups" "$outil" jouer Alice-Bob_3.sch ""
  cas "$(tr ' ' '\n' <<< "$coups" | grep '^C' | paste -sd ' ')" "$outil" jouer --dossier sous Alice-Bob_3.sch C
  cas "" "$outil" jouer absent.sch ""
  cas "abandon gain nulle perte" "$outil" resultat Alice-Bob_3.sch ""
  cas "50coups abandon accord arbitre repetition temps" "$outil" resultat Alice-Bob_3.sch nulle --raison ""
  # Values nobody can guess, and words past the last the command takes.
  cas "" "$outil" nouvelle start.sch --blancs ""
  cas "" "$outil" perft Alice-Bob_3.sch ""
  cas "" "$outil" inconnue ""

  # Each command and each of its options, as the tool's help gives them.
  local commandes commande options
  commandes="$("$outil" --help | sed -n 's/^  \([^ ]\+\).*/\1/p')"
  cas "$(printf '%s\n' $commandes --help --version | sort | paste -sd ' ')" "$outil" ""
  for commande in $commandes; do
    options="$( ("$outil" "$commande" --help | sed '/^$/q' | grep -o -- '--[a-z-]\+'; echo --help) | sort -u | paste -sd ' ')"
    cas "$options" "$outil" "$commande" Alice-Bob_3.sch --
  done
  return "$fautes"
}

fautes=0
( # shellcheck source=/dev/null
  source "$completion" && essayer "sans bash-completion") || fautes=$((fautes + $?))
if [ -f "$bibliotheque" ]; then
  ( # shellcheck source=/dev/null
    source "$bibliotheque" && declare -F _init_completion _filedir > /dev/null && source "$completion" &&
    essayer "avec bash-completion") || fautes=$((fautes + $?))
else
  echo "bash-completion absent : la complétion est essayée sans ses fonctions seulement"
fi
[ "$fautes" -eq 0 ] || exit 1
echo "complétion conforme"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Races pionvert-cli jouer on one input and one target, killing saves at random moments, and
# checks that the target is never empty or partial and that every exit status tells the truth.
# Not part of the usual test run: ./scripts/stress_sauvegarde.sh [ROUNDS] [PROCESSES]; PIONVERT_CLI
# names another build of the tool.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
tours="${1:-20}"
processus="${2:-50}"

cli="${PIONVERT_CLI:-$racine/build/pionvert-cli}"
[ -x "$cli" ] || "$racine/scripts/construire.sh" > /dev/null
travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT
dossier="$travail/parties"
cible="$dossier/Alice-Bob_1.sch"
mkdir -p "$dossier"
: > "$travail/vieux"

# White to move with 67 legal moves, so that every process of a round plays its own.
entree="$travail/entree.sch"
printf '%s\r\n' Alice Bob -100999999999999 000 00 00 0000000001000000 0000000000000000 0000000000000000 \
  0000000000000000 0000-4-200-40000 0000000000000000 0000000000-50000 -300-50000-100-3 > "$entree"
mapfile -t coups < <("$cli" coups "$entree" --uci)
[ "${#coups[@]}" -ge "$processus" ] || { echo "il faut au moins $processus coups légaux" >&2; exit 2; }

# The move a game file holds on its line 15, as the tool plays it back in UCI.
coup_du_fichier() { sed -n '15p' "$1" | tr -d '\r'; }
declare -A uci_de_texte
for coup in "${coups[@]:0:$processus}"; do
  "$cli" jouer "$entree" "$coup" --dossier "$travail/reference" > /dev/null
  uci_de_texte["$(coup_du_fichier "$travail/reference/Alice-Bob_1.sch")"]="$coup"
done
rm -rf "$travail/reference"

# Reads the target over and over while a round runs: it must always be a whole game file.
echantillonner() {
  local n=0 mauvais=0
  while [ ! -e "$travail/fin" ]; do
    if cp "$cible" "$travail/vue.sch" 2> /dev/null; then
      n=$((n + 1))
      if [ ! -s "$travail/vue.sch" ] || ! "$cli" fen "$travail/vue.sch" > /dev/null 2>&1; then
        mauvais=$((mauvais + 1))
        cp "$travail/vue.sch" "$travail/mauvais_$n.sch"
      fi
    fi
  done
  echo "$n $mauvais" > "$travail/echantillons"
}

lectures=0 mauvaises=0 succes=0 tues=0 refus=0 mensonges=0 laisses=0 restes=0 retires=0
debut=$(date +%s%N)
for ((tour = 1; tour <= tours; tour++)); do
  rm -f "$travail/fin"
  echantillonner &
  echantillonneur=$!
  declare -a pid=() statut=()
  for ((i = 0; i < processus; i++)); do
    (exec "$cli" jouer "$entree" "${coups[i]}" --dossier "$dossier" > "$travail/$i.out" 2> "$travail/$i.err") &
    pid[i]=$!
  done
  # About one save in five is killed, after 0 to 39 ms: before, during or after its rename.
  for ((i = 0; i < processus; i++)); do
    if ((RANDOM % 5 == 0)); then
      (sleep "$(printf '0.%03d' $((RANDOM % 40)))" && kill -9 "${pid[i]}" 2> /dev/null || true) &
    fi
  done
  for ((i = 0; i < processus; i++)); do
    statut[i]=0
    wait "${pid[i]}" 2> /dev/null || statut[i]=$?
  done
  wait $(jobs -p | grep -vx "$echantillonneur") 2> /dev/null || true
  touch "$travail/fin"
  wait "$echantillonneur"
  read -r n m < "$travail/echantillons"
  lectures=$((lectures + n)) mauvaises=$((mauvaises + m))

  declare -A permis=()  # the moves that may stand in the target: saved, or killed maybe after the rename
  for ((i = 0; i < processus; i++)); do
    case "${statut[i]}" in
      0)
        succes=$((succes + 1))
        permis["${coups[i]}"]=1
        if [ "$(head -n 1 "$travail/$i.out")" != "$cible" ]; then
          mensonges=$((mensonges + 1))
          echo "tour $tour, ${coups[i]} : statut 0 sans le chemin du fichier" >&2
        fi
        ;;
      137)
        tues=$((tues + 1))
        permis["${coups[i]}"]=1
        ;;
      *)
        refus=$((refus + 1))
        echo "tour $tour, ${coups[i]} : statut ${statut[i]} : $(cat "$travail/$i.err")" >&2
        ;;
    esac
  done
  if [ ! -s "$cible" ] || ! "$cli" fen "$cible" > /dev/null 2>&1; then
    mauvaises=$((mauvaises + 1))
    echo "tour $tour : la cible est vide ou abîmée" >&2
  else
    dernier="${uci_de_texte["$(coup_du_fichier "$cible")"]:-?}"
    if [ -z "${permis[$dernier]:-}" ]; then
      mensonges=$((mensonges + 1))
      echo "tour $tour : la cible tient $dernier, que personne n'a enregistré" >&2
    fi
  fi
  unset permis

  # Temporaries of killed saves, aged past the minute: the next round must remove them.
  while read -r vieux; do
    if [ -e "$vieux" ]; then
      echo "tour $tour : $(basename "$vieux") est resté" >&2
      restes=$((restes + 1))
    else
      retires=$((retires + 1))
    fi
  done < "$travail/vieux"
  : > "$travail/vieux"
  for temporaire in "$dossier"/.Alice-Bob_1.sch.*.tmp; do
    [ -e "$temporaire" ] || continue
    laisses=$((laisses + 1))
    touch -d '2 minutes ago' "$temporaire"
    echo "$temporaire" >> "$travail/vieux"
  done
done
duree=$((($(date +%s%N) - debut) / 1000000000))

echo "$tours tours de $processus sauvegardes en $duree s : $succes réussies, $tues tuées, $refus refusées"
echo "$lectures lectures de la cible pendant les courses, $mauvaises vides ou abîmées"
echo "$mensonges statuts menteurs ; $laisses temporaires laissés par des sauvegardes tuées, vieillis d'une minute :"
echo "$retires retirés par le tour suivant, $restes restés"
[ "$mauvaises" -eq 0 ] && [ "$mensonges" -eq 0 ] && [ "$refus" -eq 0 ] && [ "$restes" -eq 0 ]

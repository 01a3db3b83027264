#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole-game commands of pionvert-cli against pgn-extract reading and writing the same game,
# process start included (/bin/true is the floor), on games of 40, 300 and 900 half-moves.
# The game is played at random (a fixed seed) by the tool itself, its PGN written by `pgn`.
# Rounds of hyperfine over every command of a size interleave them; each figure is the median
# of the rounds' medians. Target: each command at most 1.0× pgn-extract.
# Usage: bench/commandes.sh [pionvert-cli…] (default: build/pionvert-cli, built when missing);
# with several programs (an older build beside this one), each command is named with its rank.
# TOURS and ESSAIS set the rounds and the runs of a command per round (default 5 and 20).
# TMPDIR=/dev/shm (a tmpfs, where a flush to disk costs nothing) shows what importer and jouer
# spend beyond their flushes.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
programmes=("$@")
[ $# -gt 0 ] || programmes=("$racine/build/pionvert-cli")
cli="${programmes[0]}"
tours="${TOURS:-5}"
essais="${ESSAIS:-20}"
extract="$(command -v pgn-extract || echo /usr/games/pgn-extract)"
tailles=(40 300 900)

for outil in hyperfine python3 "$extract"; do
  command -v "$outil" > /dev/null || { echo "il manque $outil (paquets hyperfine, python3, pgn-extract)" >&2; exit 1; }
done
[ -x "$cli" ] || "$racine/scripts/construire.sh"

travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT
export PIONVERT_DOSSIER="$travail/dossier"
mkdir -p "$PIONVERT_DOSSIER" "$travail/partie" "$travail/sortie"

# A random game that never ends before its last size: a move that mates or stalemates is
# replaced by another.
RANDOM=19
"$cli" nouvelle "$racine/assets/start.sch" --blancs Alice --noirs Bob --dossier "$travail/partie" > /dev/null
for ((n = 0; n < ${tailles[-1]}; n++)); do
  fichier="$travail/partie/Alice-Bob_$n.sch"
  mapfile -t coups < <("$cli" coups "$fichier" --uci)
  while :; do
    [ ${#coups[@]} -gt 0 ] || { echo "la partie au hasard finit au demi-coup $n" >&2; exit 1; }
    i=$((RANDOM % ${#coups[@]}))
    verdict=$("$cli" jouer "$fichier" "${coups[$i]}" --dossier "$travail/partie" --remplacer | sed -n 2p)
    [ "$verdict" != "Echec et Mat!" ] && [ "$verdict" != "Pat!" ] && break
    unset "coups[$i]"
    coups=("${coups[@]}")
  done
done

for n in "${tailles[@]}"; do
  f="$travail/partie/Alice-Bob_$n.sch"
  p="$travail/partie/$n.pgn"
  "$cli" pgn "$f" > "$p"
  coup=$("$cli" coups "$f" --uci | head -1)
  premieres=()
  commandes=(-n true /bin/true -n pgn-extract "$extract -s $p"
             -n "pgn-extract -o" "$extract -s -o $travail/sortie/extrait.pgn $p")
  for k in "${!programmes[@]}"; do
    c="${programmes[$k]}"
    rang=""
    [ ${#programmes[@]} -gt 1 ] && rang="·$((k + 1))"
    commandes+=(-n "importer$rang" "$c importer $p --dossier $travail/importees --remplacer"
                -n "pgn$rang" "$c pgn $f" -n "historique$rang" "$c historique $f"
                -n "verifier$rang" "$c verifier $f" -n "nulle$rang" "$c nulle $f"
                -n "jouer$rang" "$c jouer $f $coup --dossier $travail/sortie --remplacer")
    premieres+=(-n "importer neuf$rang" "$c importer $p --dossier $travail/neuf")
  done
  for ((t = 1; t <= tours; t++)); do
    nice hyperfine -N --warmup 3 --runs "$essais" --style none --export-json "$travail/$n-$t.json" \
      "${commandes[@]}" > /dev/null
    # The first import of a game, into a folder emptied before each run: no file of the game and
    # no notebook to read first, as when a player imports a game once.
    nice hyperfine -N --warmup 3 --runs "$essais" --style none --prepare "rm -rf $travail/neuf" \
      --export-json "$travail/$n-$t-neuf.json" "${premieres[@]}" > /dev/null
  done
done

python3 - "$travail" "$tours" "${tailles[@]}" << 'FIN'
import json, statistics, sys
travail, tours, tailles = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
# importer writes a file and flushes it: set beside pgn-extract writing its own file.
reference = lambda nom: "pgn-extract -o" if nom.startswith("importer") else "pgn-extract"
print(f"{'demi-coups':>10} {'commande':<16} {'ms':>7} {'- true':>7} {'rapport':>8}")
for n in tailles:
    medianes = {}
    for t in range(1, tours + 1):
        for partie in ("", "-neuf"):
            for r in json.load(open(f"{travail}/{n}-{t}{partie}.json"))["results"]:
                medianes.setdefault(r["command"], []).append(r["median"] * 1000)
    ms = {nom: statistics.median(valeurs) for nom, valeurs in medianes.items()}
    for nom, valeur in ms.items():
        rapport = valeur / ms[reference(nom)]
        print(f"{n:>10} {nom:<16} {valeur:7.3f} {valeur - ms['true']:7.3f} {rapport:7.2f}×")
FIN

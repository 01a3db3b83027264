#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Perft against the two peers of ../shared/peers (a bitboard library and a mailbox one), each
# built here with its own driver (bench/pairs/), never part of the program's build. The drivers
# run in turn, several rounds, on the six published positions, in bulk (the last ply counted)
# and with every leaf made, one position at a time in turn; the script prints each one's median
# and minimum time over the rounds and the program's speed as a ratio of each peer's (above 1:
# the program is faster).
# Usage: bench/pairs.sh [rounds] (default 7). AVANT=<revision> also times the program as it was
# at that revision (built from git archive), for a before/after table measured in the same run.
# DRAPEAUX="-mpopcnt" adds compiler flags, for all of them alike.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
pairs="${PAIRS:-$racine/../shared/peers}"
[ -d "$pairs" ] || pairs=/work/shared/peers
tours="${1:-7}"
read -ra drapeaux <<< "-O3 -DNDEBUG ${DRAPEAUX:-}"

travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT

# The program's core as the build has it (and, for AVANT, as it was), with the same flags.
construire_programme() {
  local sources="$1" sortie="$2"
  local objets=()
  for f in "$sources"/src/{record,notation,rules}/*.cpp; do
    local o="$travail/$(basename "$sortie")_$(basename "$(dirname "$f")")_$(basename "$f" .cpp).o"
    g++ -std=c++20 "${drapeaux[@]}" -I"$sources/src" -c "$f" -o "$o" &
    objets+=("$o")
  done
  wait
  g++ -std=c++20 "${drapeaux[@]}" -I"$sources/src" -I"$racine/bench/pairs" "$racine/bench/pairs/pionvert.cpp" \
    "${objets[@]}" -o "$sortie"
}

echo "construction des pilotes..." >&2
g++ -std=c++17 -w "${drapeaux[@]}" -I"$pairs/bitboard" "$racine/bench/pairs/bitboard.cpp" -o "$travail/bitboard" &
g++ -std=c++17 -w "${drapeaux[@]}" -I"$pairs/mailbox" "$racine/bench/pairs/mailbox.cpp" "$pairs/mailbox/thc.cpp" \
  -o "$travail/mailbox" &
construire_programme "$racine" "$travail/pionvert"
pilotes=(pionvert bitboard mailbox)
if [ -n "${AVANT:-}" ]; then
  mkdir -p "$travail/avant"
  git -C "$racine" archive "$AVANT" src | tar -x -C "$travail/avant"
  construire_programme "$travail/avant" "$travail/avant_pionvert"
  pilotes+=(avant)
fi
wait

for ((t = 1; t <= tours; t++)); do
  echo "tour $t/$tours" >&2
  for mode in compte jouees; do
    for cas in 0 1 2 3 4 5; do
      for p in "${pilotes[@]}"; do
        if [ "$p" = avant ]; then
          nice "$travail/avant_pionvert" "$cas" "$mode" | sed 's/^pionvert /avant /'
        else
          nice "$travail/$p" "$cas" "$mode"
        fi
      done
    done
  done
done > "$travail/mesures"

python3 - "$travail/mesures" <<'PY'
import collections, statistics, sys
temps = collections.defaultdict(list)
ordre = []
for ligne in open(sys.argv[1]):
    nom, cas, mode, ns = ligne.split()
    temps[(nom, cas, mode)].append(float(ns))
    if (cas, mode) not in ordre:
        ordre.append((cas, mode))
noms = sorted({k[0] for k in temps}, key=["pionvert", "avant", "bitboard", "mailbox"].index)
# The medians, and the minimums: on a shared machine a run is only ever slowed, so the fastest
# of the rounds is the closest to each one's own speed.
for titre, estimer in (("médianes", statistics.median), ("minimums", min)):
    med = {k: estimer(v) for k, v in temps.items()}
    print(titre)
    print("%-10s %-7s" % ("position", "mode") + "".join("%12s" % (n + " ms") for n in noms)
          + "".join("%14s" % ("/" + n) for n in noms if n != "pionvert"))
    for cas, mode in ordre:
        p = med[("pionvert", cas, mode)]
        print("%-10s %-7s" % (cas, mode) + "".join("%12.2f" % (med[(n, cas, mode)] / 1e6) for n in noms)
              + "".join("%14.2f" % (med[(n, cas, mode)] / p) for n in noms if n != "pionvert"))
PY

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source file of the repository does not say its licence: each C++, shell, Python and
# CMake file of the folders below, the top CMakeLists.txt and .ci/run need an
# "SPDX-License-Identifier: GPL-3.0-or-later" line among their first 3 lines. Those lacking it are
# listed.
set -euo pipefail
cd "$(dirname "$0")/.."

identifiant="SPDX-License-Identifier: GPL-3.0-or-later"
motifs=(CMakeLists.txt .ci/run)
for dossier in src tests bench fuzz scripts cmake assets; do
  for nom in '*.cpp' '*.h' '*.sh' '*.py' '*.cmake' CMakeLists.txt; do
    motifs+=(":(glob)$dossier/**/$nom")
  done
done

manquants=0
while IFS= read -r -d '' fichier; do
  if ! head -n 3 "$fichier" | grep -qF "$identifiant"; then
    echo "$fichier"
    manquants=$((manquants + 1))
  fi
done < <(git ls-files -z --cached --others --exclude-standard -- "${motifs[@]}")

if [ "$manquants" -gt 0 ]; then
  echo "verifier_licence.sh : $manquants fichier(s) sans « $identifiant » dans leurs 3 premières lignes." >&2
  exit 1
fi

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/installer.sh"
"$racine/scripts/construire.sh" -DPIONVERT_WERROR=ON
cd "$racine"
ctest --preset release -j2

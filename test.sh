#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Équipe Pelumar
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Pelumar and runs every test headless.
#   ./test.sh                 every test (release build)
#   ./test.sh --fuzz [secs]   then each fuzz target for that long (default 60 s)
set -euo pipefail
cd "$(dirname "$0")"

fuzz_secondes=""
if [ "${1:-}" = "--fuzz" ]; then
  fuzz_secondes="${2:-60}"
  scripts/installer_dependances.sh clang libclang-rt-14-dev
else
  scripts/installer_dependances.sh
fi

# The tests set their headless environment themselves (tests/CMakeLists.txt).
cmake --workflow --preset release

if [ -n "$fuzz_secondes" ]; then
  scripts/fuzz.sh "$fuzz_secondes"
fi

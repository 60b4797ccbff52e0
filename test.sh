#!/usr/bin/env bash
# Installs what is missing, builds Pelumar and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"

scripts/installer-dependances.sh

export QT_QPA_PLATFORM=offscreen
export QTEST_DISABLE_STACK_DUMP=1
cmake --workflow --preset release

#!/usr/bin/env bash
# Installs what is missing, builds Pelumar (release) and starts the game.
set -euo pipefail
cd "$(dirname "$0")"

scripts/installer-dependances.sh

cmake --preset release >/dev/null
cmake --build --preset release
cd build/release
# A desktop game needs a desktop: say so plainly rather than let Qt abort.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Pelumar is built (build/release/ui/pelumar) but no display was found:" >&2
  echo "start it from a desktop session, or set DISPLAY." >&2
  exit 1
fi
exec ./ui/pelumar

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Équipe Pelumar
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Pelumar (release) and starts the game.
set -euo pipefail
cd "$(dirname "$0")"

scripts/installer_dependances.sh

cmake --preset release >/dev/null
# Only what the game needs: the program and its rules document. ./test.sh
# builds the rest.
cmake --build --preset jeu
cd build/release
# The rules document is found among the data folders: the build tree's
# share/ first, then the system's.
export XDG_DATA_DIRS="$PWD/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
# Without a display the game says so itself, in French, and exits with 1.
exec ./ui/pelumar

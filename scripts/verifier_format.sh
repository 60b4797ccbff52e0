#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Équipe Pelumar
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every C++ source of the tree is laid out as .clang-format says:
# clang-format would change nothing. Lists the files it would change.
set -euo pipefail
cd "$(dirname "$0")/.."

git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
echo "Format: every source as .clang-format describes it"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Équipe Pelumar
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets and runs each for the given number of seconds,
# starting from the kept inputs in tests/fuzz/corpus/<target>. New inputs go
# to build/fuzz/corpus-<target>, never into the sources. A crash fails the run
# and leaves its input in build/fuzz/ (add it to the kept corpus as a
# regression case once fixed).
set -euo pipefail
cd "$(dirname "$0")/.."
secondes="${1:-60}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

cd build/fuzz
for cible in protocole jouer partie octets bibliotheque; do
  mkdir -p "corpus-$cible"
  echo "== fuzz_$cible: $secondes s"
  ./tests/fuzz/"fuzz_$cible" -max_total_time="$secondes" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "corpus-$cible" "../../tests/fuzz/corpus/$cible" 2>&1 \
    | grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ +DONE)|ERROR|SUMMARY|Test unit written'
  test "${PIPESTATUS[0]}" -eq 0
done

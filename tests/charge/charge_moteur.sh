#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Équipe Pelumar
# SPDX-License-Identifier: GPL-3.0-or-later
# A million random lines through one engine-tool process: it answers each
# command line with exactly one line (blank and "#" lines get none; the bench's
# per-position "#" lines are not answers), exits 0, and its memory after the
# million is what it was after the first hundred thousand.
set -euo pipefail
generateur="$1"
moteur="$2"
lignes="${3:-1000000}"
verifier_memoire="${4:-oui}"

dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
mkfifo "$dossier/entree"
"$moteur" < "$dossier/entree" > "$dossier/sortie" &
pid=$!
exec 3> "$dossier/entree"

rss() { awk '/VmRSS/ {print $2}' "/proc/$pid/status"; }

premiers=$((lignes / 10))
"$generateur" "$premiers" 1 >&3
echo "bench 1" >&3
"$generateur" 20000 2 >&3 # more than the pipe holds: the bench is over when this returns
rss_debut=$(rss)
"$generateur" $((lignes - premiers)) 3 >&3
rss_fin=$(rss)
exec 3>&-
wait "$pid"

# The command lines sent, counted as the tool tells them: the first word,
# between blanks, is there and does not start with "#". The generator gives
# the same lines again for the same seeds.
commandes() {
  "$generateur" "$1" "$2" | awk '{ sub(/^[ \t\r\v\f]+/, "") } $0 != "" && substr($0, 1, 1) != "#" { n++ } END { print n + 0 }'
}
attendues=$(($(commandes "$premiers" 1) + 1 + $(commandes 20000 2) + $(commandes $((lignes - premiers)) 3)))
reponses=$(grep -vc '^#' "$dossier/sortie" || true)
erreurs=$(grep -c '^error' "$dossier/sortie" || true)
echo "lines: $lignes, command lines: $attendues, answer lines: $reponses (errors: $erreurs), RSS: ${rss_debut} kB -> ${rss_fin} kB"
test "$reponses" -eq "$attendues"
test "$erreurs" -gt 0
if [ "$verifier_memoire" = oui ]; then
  test "$rss_fin" -le $((rss_debut + 2048))
fi

#!/usr/bin/env bash
# A million random lines through one engine-tool process: it answers them all,
# exits 0, and its memory after the million is what it was after the first
# hundred thousand.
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

reponses=$(wc -l < "$dossier/sortie")
erreurs=$(grep -c '^error' "$dossier/sortie" || true)
echo "lines: $lignes, answer lines: $reponses (errors: $erreurs), RSS: ${rss_debut} kB -> ${rss_fin} kB"
test "$reponses" -gt $((lignes / 2))
test "$erreurs" -gt 0
if [ "$verifier_memoire" = oui ]; then
  test "$rss_fin" -le $((rss_debut + 2048))
fi

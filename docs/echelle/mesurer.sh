#!/bin/sh
# Measures the ladder of the computer's levels: paired matches between
# neighbouring settings (the engine tool's `match`), one result line each in
# matchs.txt, then the fit of the Elo scale into echelle.tsv.
#   docs/echelle/mesurer.sh [path of pelumar-engine]
# Run it alone on an idle machine (the master's moves have a time per move):
#   nice -n 19 docs/echelle/mesurer.sh build/release/tools/pelumar-engine
set -eu
ici=$(dirname "$0")
moteur=${1:-build/release/tools/pelumar-engine}
sortie="$ici/matchs.txt"
: >"$sortie"
graine=0
jouer() { # first second pairs
    graine=$((graine + 1))
    echo "match $1 $2 $3 4 $graine" | "$moteur" | grep '^match ' >>"$sortie"
}
# The exact levels: each depth at difficulties 0, 50, 100, and each
# difficulty against the next depth. Difficulty 0 never takes the best list
# and loses every game to 50: difficulties 5 and 15 bridge the gap.
for d in 1 2 3 4 5 6 7 8 9 10; do
    jouer "depth=$d,difficulty=0" "depth=$d,difficulty=5" 20
    jouer "depth=$d,difficulty=5" "depth=$d,difficulty=15" 20
    jouer "depth=$d,difficulty=15" "depth=$d,difficulty=50" 20
    jouer "depth=$d,difficulty=0" "depth=$d,difficulty=50" 20
    jouer "depth=$d,difficulty=50" "depth=$d" 20
    jouer "depth=$d,difficulty=0" "depth=$d" 20
    if [ "$d" -lt 10 ]; then
        n=$((d + 1))
        jouer "depth=$d" "depth=$n" 20
        jouer "depth=$d,difficulty=50" "depth=$n,difficulty=50" 20
        jouer "depth=$d,difficulty=0" "depth=$n,difficulty=0" 20
    fi
done
# The master at its second, and at shorter times between it and depth 10.
jouer master=100 depth=10 20
jouer master=1000 depth=10 10
jouer master=200 master=100 15
jouer master=500 master=200 10
jouer master=1000 master=500 10
python3 "$ici/ajuster.py" "$sortie" >"$ici/echelle.tsv"

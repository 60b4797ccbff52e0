#!/bin/sh
# Measures the ladder of the computer's levels: paired matches between
# neighbouring settings (the engine tool's `match`), one result line each in
# matchs.txt, then the fit of the Elo scale into echelle.tsv.
#   docs/echelle/mesurer.sh [path of pelumar-engine]
# It takes hours (the master's games above all); the results do not depend
# on the machine's load, so it may run in the background:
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
# The master at its second a move, and at 0,1 s, 0,2 s and 0,5 s between it
# and depth 10: as node budgets on one thread (masternodes=N), so that a
# busy machine slows the matches but cannot weaken the master. The budget of
# a second is the master's pace on one idle core, positions a second, the
# best of a few runs of
#   build/release/bench/pelumar_bench --benchmark_filter=Maitre1Fil --benchmark_min_time=1
# (its "noeuds" counter); remeasure it and set VITESSE when the search or the
# machine changes. 31.1 M/s: December 2026, one thread of the reference
# machine (x86-64, two cores), measured on CPU time.
VITESSE=${VITESSE:-31000000}
noeuds() { echo $((VITESSE * $1 / 1000)); } # the budget of MS milliseconds
m100=masternodes=$(noeuds 100)
m200=masternodes=$(noeuds 200)
m500=masternodes=$(noeuds 500)
m1000=masternodes=$(noeuds 1000)
jouer "$m1000" depth=10 20
jouer "$m100" depth=10 20
jouer "$m200" depth=10 20
jouer "$m500" depth=10 20
jouer "$m200" "$m100" 20
jouer "$m500" "$m200" 20
jouer "$m1000" "$m500" 20
# The game names the master by its time a move: each budget becomes the
# master=MS it stands for.
sed -e "s/$m100 /master=100 /g" -e "s/$m200 /master=200 /g" -e "s/$m500 /master=500 /g" \
    -e "s/$m1000 /master=1000 /g" "$sortie" | python3 "$ici/ajuster.py" /dev/stdin >"$ici/echelle.tsv"

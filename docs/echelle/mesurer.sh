#!/bin/sh
# SPDX-FileCopyrightText: 2026 Équipe Pelumar
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the ladder of the computer's levels: paired matches between
# neighbouring settings (the engine tool's `match`), one result line each in
# matchs.txt, then the fit of the Elo scale into echelle.tsv.
#   docs/echelle/mesurer.sh [path of pelumar-engine]
# It takes hours of processor (the master's games above all); the results do
# not depend on the machine's load, so it may run in the background, JOBS
# matches at once:
#   JOBS=5 LD_PRELOAD=$PWD/build/release/tools/libpelumar_un_coeur.so \
#       nice -n 19 docs/echelle/mesurer.sh build/release/tools/pelumar-engine
# (the preloaded library keeps each engine to one thread: the exact levels
# play the same moves on one thread as on two).
# PAIRES (default 20) is the pairs of each exact levels' match; the master's
# matches play PAIRES_MAITRE pairs (default 30), cut into runs of 5 pairs
# with seeds of their own so that they spread over the jobs. With
# MAITRE_SEUL=1 only the master's matches are played again, the exact
# levels' results of matchs.txt kept: when only the master has changed.
set -eu
ici=$(dirname "$0")
moteur=${1:-build/release/tools/pelumar-engine}
JOBS=${JOBS:-1}
PAIRES=${PAIRES:-20}
PAIRES_MAITRE=${PAIRES_MAITRE:-30}
sortie="$ici/matchs.txt"
liste=$(mktemp)
exactes=$(mktemp)
trap 'rm -f "$liste" "$exactes"' EXIT
MAITRE_SEUL=${MAITRE_SEUL:-0}
if [ "$MAITRE_SEUL" = 1 ]; then
    grep -v master "$sortie" >"$exactes" || true
fi
graine=0
jouer() { # first second pairs: one line of the list, with the next seed
    graine=$((graine + 1))
    case "$1 $2" in
    *master*) echo "match $1 $2 $3 4 $graine" >>"$liste" ;;
    *) [ "$MAITRE_SEUL" = 1 ] || echo "match $1 $2 $3 4 $graine" >>"$liste" ;;
    esac
}
jouerParParts() { # first second pairs, as runs of 5 pairs
    reste=$3
    while [ "$reste" -gt 0 ]; do
        n=$((reste < 5 ? reste : 5))
        jouer "$1" "$2" "$n"
        reste=$((reste - n))
    done
}
# The exact levels: each depth at difficulties 0, 50, 100, and each
# difficulty against the next depth. Difficulty 0 never takes the best list
# and loses every game to 50: difficulties 5 and 15 bridge the gap.
for d in 1 2 3 4 5 6 7 8 9 10; do
    jouer "depth=$d,difficulty=0" "depth=$d,difficulty=5" "$PAIRES"
    jouer "depth=$d,difficulty=5" "depth=$d,difficulty=15" "$PAIRES"
    jouer "depth=$d,difficulty=15" "depth=$d,difficulty=50" "$PAIRES"
    jouer "depth=$d,difficulty=0" "depth=$d,difficulty=50" "$PAIRES"
    jouer "depth=$d,difficulty=50" "depth=$d" "$PAIRES"
    jouer "depth=$d,difficulty=0" "depth=$d" "$PAIRES"
    if [ "$d" -lt 10 ]; then
        n=$((d + 1))
        jouer "depth=$d" "depth=$n" "$PAIRES"
        jouer "depth=$d,difficulty=50" "depth=$n,difficulty=50" "$PAIRES"
        jouer "depth=$d,difficulty=0" "depth=$n,difficulty=0" "$PAIRES"
    fi
done
# The master at its second a move, and at 0,1 s, 0,2 s and 0,5 s between it
# and depth 10: as node budgets on one thread (masternodes=N), so that a
# busy machine slows the matches but cannot weaken the master. The budget of
# a second is the master's pace on one idle core, positions a second, the
# best of a few runs of
#   build/release/bench/pelumar_bench --benchmark_filter=Maitre1Fil --benchmark_min_time=1
# (its "noeuds" counter); remeasure it and set VITESSE when the search or the
# machine changes. 42,2 M/s: January 2027, one thread of the 15-core
# machine (x86-64), on CPU time, with the master's learnt judgement.
VITESSE=${VITESSE:-42000000}
noeuds() { echo $((VITESSE * $1 / 1000)); } # the budget of MS milliseconds
m100=masternodes=$(noeuds 100)
m200=masternodes=$(noeuds 200)
m500=masternodes=$(noeuds 500)
m1000=masternodes=$(noeuds 1000)
# Far above depth 10, the master wins nearly every game against it: two
# small budgets bridge the gap, and are left out of the table.
p1=masternodes=30000
p2=masternodes=300000
jouerParParts "$p1" depth=10 "$PAIRES_MAITRE"
jouerParParts "$p2" "$p1" "$PAIRES_MAITRE"
jouerParParts "$m100" "$p2" "$PAIRES_MAITRE"
jouerParParts "$m100" depth=10 "$PAIRES_MAITRE"
jouerParParts "$m200" "$m100" "$PAIRES_MAITRE"
jouerParParts "$m500" "$m200" "$PAIRES_MAITRE"
jouerParParts "$m1000" "$m500" "$PAIRES_MAITRE"
# The longest matches first, so that the jobs end together; the exact
# levels' results kept, when they are, before the new ones.
tac "$liste" | xargs -P "$JOBS" -I{} sh -c "echo '{}' | \"$moteur\" | grep '^match '" >"$liste.fait"
cat "$exactes" "$liste.fait" >"$sortie"
rm -f "$liste.fait"
# The game names the master by its time a move: each budget becomes the
# master=MS it stands for; the bridges are fitted, not shown.
sed -e "s/$m100 /master=100 /g" -e "s/$m200 /master=200 /g" -e "s/$m500 /master=500 /g" \
    -e "s/$m1000 /master=1000 /g" "$sortie" | python3 "$ici/ajuster.py" /dev/stdin \
    | grep -v '^masternodes=' >"$ici/echelle.tsv"

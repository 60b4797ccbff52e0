#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Équipe Pelumar
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fits one Elo scale to the matches of mesurer.sh (lines "match A vs B games
G wins W draws D losses L ..."): the ratings that make the results most
likely (a draw counting half a win and half a loss), the anchor depth 1 at
difficulty 0 = 1000, each rating's 95 % interval from the curvature of the
likelihood. One virtual draw is added to every match, so that a match won
100 % still gives a finite difference. Writes the table on stdout."""
import math
import re
import sys

ANCRE = "depth=1,difficulty=0"
K = math.log(10) / 400


def lire(chemin):
    matchs = []
    for ligne in open(chemin):
        m = re.match(r"match (\S+) vs (\S+) games \d+ wins (\d+) draws (\d+) losses (\d+)", ligne)
        if m:
            a, b, v, n, d = m.group(1), m.group(2), *map(int, m.group(3, 4, 5))
            matchs.append((a, b, v + 0.5 * (n + 1), d + 0.5 * (n + 1)))
    return matchs


def resoudre(m, v):
    n = len(v)
    m = [ligne[:] + [v[i]] for i, ligne in enumerate(m)]
    for c in range(n):
        p = max(range(c, n), key=lambda r: abs(m[r][c]))
        m[c], m[p] = m[p], m[c]
        for r in range(n):
            if r != c:
                f = m[r][c] / m[c][c]
                m[r] = [x - f * y for x, y in zip(m[r], m[c])]
    return [m[i][n] / m[i][i] for i in range(n)]


def inverse(m):
    n = len(m)
    colonnes = [resoudre(m, [1.0 if i == j else 0.0 for i in range(n)]) for j in range(n)]
    return [[colonnes[j][i] for j in range(n)] for i in range(n)]


def ajuster(matchs):
    noms = sorted({a for a, *_ in matchs} | {b for _, b, *_ in matchs} - {ANCRE})
    noms = [x for x in noms if x != ANCRE]
    index = {x: i for i, x in enumerate(noms)}
    r = {x: 1000.0 for x in noms + [ANCRE]}
    for _ in range(100):
        g = [0.0] * len(noms)
        h = [[0.0] * len(noms) for _ in noms]
        for a, b, gains, pertes in matchs:
            p = 1 / (1 + 10 ** ((r[b] - r[a]) / 400))
            t = gains + pertes
            da, db = K * (gains - t * p), -K * (gains - t * p)
            w = K * K * t * p * (1 - p)
            for x, dx in ((a, da), (b, db)):
                if x in index:
                    g[index[x]] += dx
            for x in (a, b):
                for y in (a, b):
                    if x in index and y in index:
                        h[index[x]][index[y]] += w if x == y else -w
        pas = resoudre(h, g)
        for x in noms:
            r[x] += pas[index[x]]
        if max(abs(s) for s in pas) < 1e-6:
            break
    cov = inverse(h)
    marges = {x: 1.96 * math.sqrt(cov[index[x]][index[x]]) for x in noms}
    marges[ANCRE] = 0.0
    return r, marges


def cle(nom):
    genre, _, reste = nom.partition("=")
    valeur, _, diff = reste.partition(",difficulty=")
    return (genre != "depth", int(valeur), int(diff or 100))


def relies(matchs):
    """The matches among the settings linked to the anchor by some chain:
    the others (a run cut short) have no place on the scale yet."""
    atteints, file = {ANCRE}, [ANCRE]
    while file:
        x = file.pop()
        for a, b, *_ in matchs:
            for y, z in ((a, b), (b, a)):
                if y == x and z not in atteints:
                    atteints.add(z)
                    file.append(z)
    return [m for m in matchs if m[0] in atteints]


def main():
    matchs = relies(lire(sys.argv[1]))
    r, marges = ajuster(matchs)
    print("# The computer's levels on one Elo scale (docs/echelle/mesurer.sh):")
    print("# setting, Elo, low and high ends of its 95 % interval.")
    for x in sorted(r, key=cle):
        print(f"{x}\t{r[x]:.0f}\t{r[x] - marges[x]:.0f}\t{r[x] + marges[x]:.0f}")


main()

#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Équipe Pelumar
# SPDX-License-Identifier: GPL-3.0-or-later
"""Games of a person against the computer's levels, played through the
engine tool and written as .pelumar files, for the screenshots' library.

    tools/parties_moteur.py <pelumar-engine> <folder> <games>

The "person" plays the exact search's best at depth 4 three times in four,
another legal hole otherwise, so that the openings both repeat and vary; the
computer plays its level's best at depths 1 to 4. The games alternate sides
and levels, and are the same from one run to the next.
"""
import random
import subprocess
import sys

moteur, dossier, nombre = sys.argv[1], sys.argv[2], int(sys.argv[3])
outil = subprocess.Popen([moteur], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)


def dire(ligne):
    outil.stdin.write(ligne + "\n")
    outil.stdin.flush()
    return outil.stdout.readline().strip()


def scores(cote, profondeur, position):
    """The computer's holes and its best ones, as score gives them."""
    reponse = dire(f"score {cote} {profondeur} {position}")
    trous = [int(mot.split(":")[0]) for mot in reponse.split("|")[0].split()]
    meilleurs = [int(mot) for mot in reponse.split("| best")[1].split("|")[0].split()]
    return trous, meilleurs


alea = random.Random(7)
niveaux = [(2, 100), (3, 80), (4, 100), (1, 100)]
for k in range(nombre):
    personne = 1 + k % 2
    profondeur, difficulte = niveaux[k // 2 % len(niveaux)]
    position, joueur, trous, gagne = dire("start"), 1, [], "0"
    while gagne == "0":
        cote = "1" if joueur == 1 else "0"
        if joueur == personne:
            possibles, meilleurs = scores(cote, 4, position)
            trou = alea.choice(possibles if alea.random() < 0.25 else meilleurs)
        else:
            trou = scores(cote, profondeur, position)[1][0]
        _, gagne, *apres = dire(f"play {trou} {2 if joueur == 1 else 1} {joueur} {position}").split()
        position = " ".join(apres)
        trous.append(trou)
        joueur = 3 - joueur
    camps = {personne: "Personne", 3 - personne: "Ordinateur"}
    # The stores of the final position decide, the last sweep made.
    kazan1, kazan2 = (int(m) for m in position.split()[18:20])
    resultat = "1-0" if kazan1 > kazan2 else "0-1" if kazan2 > kazan1 else "1/2-1/2"
    coups = " ".join(f"{i // 2 + 1}. {t}" if i % 2 == 0 else str(t) for i, t in enumerate(trous))
    with open(f"{dossier}/partie-{k + 1:02d}.pelumar", "w", encoding="utf-8") as f:
        f.write(f'[Format "1"]\n[Date "2026.12.{1 + k % 28:02d}"]\n[Joueur1 "{camps[1]}"]\n'
                f'[Joueur2 "{camps[2]}"]\n[Profondeur "{profondeur}"]\n[Difficulte "{difficulte}"]\n'
                f'[Resultat "{resultat}"]\n\n{coups} {resultat}\n')
outil.stdin.close()
outil.wait()

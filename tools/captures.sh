#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Équipe Pelumar
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of Pelumar's windows, taken under a private Xvfb display and
# written to docs/captures/: the start window, the board at the start, a move
# being sown, a tuz, a message box, the computer's marked reply, the advice,
# the game's record and a take-back; then a whole game against the computer
# and its analysis (begun, halfway, done, near its end), the game saved, the
# position before a mistake and "Jouer d'ici" from it, the saved game opened
# from the command line, the Exercices window after a wrong move, the
# Ouvertures window at the start and three plies down on a library of three
# dozen games played through the engine tool, a file that is no game, the
# "Parties" window on the games played here, and the help (the "À propos"
# box, the keys, the rules in a window of the game). The games are kept in
# private folders, never the user's.
#   tools/captures.sh [build folder, default build/release]
# Needs xvfb, xdotool, imagemagick and python3.
set -euo pipefail
cd "$(dirname "$0")/.."
racine=$PWD
construction=$(cd "${1:-build/release}" && pwd)
sortie=$racine/docs/captures
mkdir -p "$sortie"

ecran=:${PELUMAR_ECRAN:-97}
Xvfb "$ecran" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
programme=
arreter() {
  [ -n "$programme" ] && kill "$programme" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  [ -z "${prive:-}" ] || rm -rf "$prive"
}
trap arreter EXIT
export DISPLAY=$ecran
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/pelumar-captures-runtime}
# The library and the settings of this run only.
prive=$(mktemp -d)
export XDG_DATA_HOME=$prive/donnees XDG_CONFIG_HOME=$prive/reglages
sleep 1

# Starts the program in the build folder, its share/ (where regles.pdf lies)
# among the data folders, and waits for the start window.
lancer() {
  (cd "$construction" && XDG_DATA_DIRS="$PWD/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}" exec ./ui/pelumar) \
    >/dev/null 2>&1 &
  programme=$!
  xdotool search --sync --onlyvisible --name '^Pelumar$' >/dev/null
  sleep 0.5
}
quitter() {
  kill "$programme"
  wait "$programme" 2>/dev/null || true
  programme=
}

# Geometry of the visible window that is W wide, named Pelumar or the second
# argument: sets X and Y.
position() {
  local id
  for id in $(xdotool search --onlyvisible --name "^${2:-Pelumar}\$"); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [ "$WIDTH" -eq "$1" ] && FENETRE=$id && return 0
  done
  return 1
}

# The window W x H on screen (named Pelumar, or TITLE), saved as NAME.png.
capturer() {
  position "$1" "${4:-Pelumar}"
  import -window root -crop "$1x$2+$X+$Y" +repage "$sortie/$3.png"
}

# The visible window named TITLE, whatever its size, saved as NAME.png.
capturer_titre() {
  eval "$(xdotool getwindowgeometry --shell "$(xdotool search --onlyvisible --name "^$1\$" | head -1)")"
  import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$sortie/$2.png"
}

# Clicks a point of the start window, or the centre of a hole of the board.
# The start window raised first: another window may lie over it.
cliquer_depart() {
  position 711
  xdotool windowraise "$FENETRE"
  sleep 0.3
  xdotool mousemove $((X + $1)) $((Y + $2)) click 1
}
cliquer_trou() {
  position 1288
  local y=$((8 + 165))
  [ "$2" -eq 2 ] && y=$((8 + 285))
  xdotool mousemove $((X + 8 + 148 + 123 * ($1 - 1))) $((Y + y)) click 1
}
semis=2.3 # nine seeds: eight steps of 200 ms, and some room

lancer
capturer 711 441 depart
cliquer_depart 630 386 # "Jouer": two players, as laid out
sleep 1
capturer 1288 487 plateau_depart
cliquer_trou 1 2 # player 1, hole 1
sleep 0.9
capturer 1288 487 plateau_semis
sleep "$semis"
# Player 2 hole 1, player 1 hole 2, player 2 hole 1: player 2 takes hole 1
# of the bottom row as his tuz.
cliquer_trou 1 1; sleep "$semis"
cliquer_trou 2 2; sleep "$semis"
cliquer_trou 1 1; sleep "$semis"
capturer 1288 487 plateau_tuz
position 1288
xdotool mousemove $((X + 8 + 640)) $((Y + 8 + 450)) click 1 # below the board
sleep 1
capturer 1288 487 message
quitter

lancer
cliquer_depart 235 192 # "1 Joueur"
cliquer_depart 630 386
sleep 1
cliquer_trou 3 2 # the person, then the computer's reply
sleep 6 # both moves shown, the search in between
capturer 1288 487 plateau_ordinateur
quitter

# The coach against the computer at depth 10: a move by key, the advice, the
# game's record, then the take-back of the move and its reply.
lancer
cliquer_depart 235 192 # "1 Joueur"
cliquer_depart 290 89
xdotool key ctrl+a type 10
cliquer_depart 630 386
sleep 1
xdotool key 5
sleep 6
xdotool key h
sleep 1.5
capturer 1288 487 plateau_conseil
xdotool key m
sleep 1.5
capturer 1288 487 plateau_conseil_menaces
xdotool key m
xdotool key F2
sleep 1
capturer_titre Partie partie
xdotool key F2 ctrl+z
sleep 1
capturer 1288 487 plateau_annule
quitter

# ---------------------------------------------------------------- analysis
travail=$(mktemp -d)
trap 'arreter; rm -rf "$travail"' EXIT
moteur() { "$construction/tools/pelumar-engine"; }

# A message box is open (the only small window named Pelumar): sets BOITE_X
# and the rest.
boite() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Pelumar$'); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    if [ "$WIDTH" -lt 700 ]; then
      BOITE_X=$X BOITE_Y=$Y BOITE_W=$WIDTH BOITE_H=$HEIGHT
      return 0
    fi
  done
  return 1
}
fermer_boites() { # by their OK button, at the bottom right
  while boite; do
    xdotool mousemove $((BOITE_X + BOITE_W - 50)) $((BOITE_Y + BOITE_H - 25)) click 1
    sleep 0.4
  done
}
# A whole game against the computer: the person plays keys 1 to 9 in turn,
# a refused hole's two messages closed, until the board window closes.
jouer_jusqu_au_bout() {
  local k=0
  while position 1288; do
    k=$((k % 9 + 1))
    xdotool mousemove $((X + 600)) $((Y + 40)) click 1 # its title: the board takes the keys
    xdotool key $k
    sleep 0.5
    if boite; then fermer_boites; else sleep 1.5; fi
  done
}
analyse=".*Analyse .* Pelumar" # no em dash: xdotool may not match it
# How far the analysis has gone, in percent: the blue of the progress bar
# against its white, along a line through it above its text (the bar is
# right of the window's middle, at its bottom, left of "Arrêter").
avancement() {
  position 1200 "$analyse"
  import -window root -crop "$((WIDTH / 2 - 100))x1+$((X + WIDTH / 2))+$((Y + HEIGHT - 33))" +repage -depth 8 txt:- |
    python3 -c '
import re, sys
bleu = blanc = 0
for ligne in sys.stdin:
    m = re.search(r"\((\d+),(\d+),(\d+)", ligne)
    if not m:
        continue
    r, v, b = map(int, m.groups())
    bleu += b > r + 60
    blanc += min(r, v, b) > 245
print(100 * bleu // max(1, bleu + blanc))'
}
attendre_avancement() { # percent, seconds at most
  local n=0
  while [ "$(avancement)" -lt "$1" ] && [ $n -lt $(($2 * 5)) ]; do sleep 0.2; n=$((n + 1)); done
}

# Against a computer at depth 2 and difficulty 0, which often settles for
# its second best: a game long enough to be worth a look.
lancer
cliquer_depart 235 192 # "1 Joueur"
cliquer_depart 290 89
xdotool key ctrl+a type 2
cliquer_depart 350 380 # the slider, then its lowest
xdotool key Home
cliquer_depart 630 386
sleep 1.5
jouer_jusqu_au_bout
cliquer_depart 630 146 # "Analyse"
xdotool search --sync --onlyvisible --name "$analyse" >/dev/null
sleep 1.2
capturer 1200 820 analyse_debut "$analyse"
attendre_avancement 40 300
capturer 1200 820 analyse_milieu "$analyse"
attendre_avancement 100 600
sleep 1
capturer 1200 820 analyse_fin "$analyse"
# Near the end, where the judge proves its values: a few plies before it.
position 1200 "$analyse"
xdotool mousemove $((X + 300)) $((Y + 600)) click 1 # the curve: the keys go to the window
xdotool key End Left Left Left Left Left Left
sleep 2
capturer 1200 820 analyse_juge "$analyse"

# Saved: Ctrl+S, a name typed in the dialog.
partie=$travail/partie.pelumar
xdotool key ctrl+s
sleep 1.5
xdotool key ctrl+a type --delay 20 "$partie"
sleep 0.5
dialogue=$(xdotool search --onlyvisible --name '^Enregistrer la partie$' | head -1)
eval "$(xdotool getwindowgeometry --shell "$dialogue")"
import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$sortie/enregistrer.png"
xdotool key Return
sleep 1

# Player 1's worst mistake, as the engine tool's review finds it at the
# window's depth; the position before it is chosen, then played on.
trous=$(printf 'load %s\n' "$partie" | moteur | sed 's/ |.*//' | cut -d' ' -f2-)
erreur=$(printf 'revue 12 Pelumar %s\n' "$trous" | moteur | sed 's/ |.*//' | tr ' ' '\n' |
  awk -F: 'NR % 2 == 1 && $2 > pire { pire = $2; coup = NR } END { print coup }')
position 1200 "$analyse"
xdotool mousemove $((X + 300)) $((Y + 600)) click 1 # the curve: the keys go to the window
xdotool key Home
for _ in $(seq 2 "${erreur:-1}"); do xdotool key Right; done
sleep 3 # the best line from there
capturer 1200 820 analyse_erreur "$analyse"
xdotool key ctrl+j # "Jouer d'ici"
sleep 2
capturer 1288 487 jouer_d_ici
quitter

# Opened again from the command line, as a file manager does.
(cd "$construction" && exec ./ui/pelumar "$partie") >/dev/null 2>&1 &
programme=$!
xdotool search --sync --onlyvisible --name "$analyse" >/dev/null
sleep 2
capturer 1200 820 analyse_fichier "$analyse"
quitter

# A game of a learner (depth 3 at 70 %, as the person) against depth 5,
# whose end holds three mistakes of his that the judge proves: imported in
# "Parties" and analysed there, its mistakes come back to be looked at again.
cat >"$travail/apprenti.pelumar" <<'PARTIE'
[Format "1"]
[Date "2099.01.01"]
[Joueur1 "Personne"]
[Joueur2 "Ordinateur"]
[Profondeur "5"]
[Difficulte "100"]
[Resultat "0-1"]

PARTIE
echo "Pelumar 9 1 9 1 7 9 9 4 6 8 1 7 2 6 4 4 7 2 1 2 9 9 4 9 9 1 5 1 1 5 7 8 9 7 2 8 3 2 2 2 5 7 4 1 1 4 5 1 7 9 5 \
2 9 1 4 7 6 8 9 1 1 1 6 6 1 8 2 9 6 9 4 1 2 2 1 6 5 7 6 7 4 5 1 2 5 1 1 5 2 2 6 1 1 4 1 1 1 1 5 8 3 9 3 2 1 7 6 \
6 6 5 5 1 6 8 7 9 4 8 4 5 1 8 5 2 7 1 9 9 6 4 7 7 2 6 5 1 2 5 9 9 6 5 1 7 3 8 3 6 2 6 4 8 5 2 6 1 1 5 2 7 4 5 5 \
7 5 6 3 6 3 4 3 2 1 4 6" | cut -d' ' -f2- | awk '{ for (i = 1; i <= NF; i += 2) printf "%d. %s %s ", (i + 1) / 2, $i, (i < NF ? $(i + 1) : ""); print "0-1" }' \
  >>"$travail/apprenti.pelumar"
XDG_DATA_HOME="$travail/revue" lancer # a library of its own: the imported game its only one
cliquer_depart 629 194 # "Parties"
sleep 2
position 980 "Parties .* Pelumar"
xdotool mousemove $((X + 842)) $((Y + 414)) click 1 # "Importer…"
sleep 1.5
xdotool key ctrl+a type --delay 20 "$travail/apprenti.pelumar"
xdotool key Return
sleep 2
position 980 "Parties .* Pelumar"
xdotool mousemove $((X + 100)) $((Y + 75)) click 1 # the imported game
xdotool key Return
xdotool search --sync --onlyvisible --name "$analyse" >/dev/null
sleep 2
attendre_avancement 100 900
sleep 1
# The person's first mistake the judge holds: the position after it, tried
# again with the judge's best hole there, then the best line from it sown.
base="$travail/revue/pelumar/parties.sqlite"
read -r coup meilleur joue < <(python3 -c 'import sqlite3, sys
c, j, jeu = sqlite3.connect(sys.argv[1]).execute("SELECT coup, jugement, joue FROM a_revoir ORDER BY coup").fetchone()
print(c, j.split()[1], jeu)' "$base")
position 1200 "$analyse"
xdotool mousemove $((X + 300)) $((Y + 600)) click 1 # the curve: the keys go to the window
xdotool key Home
for _ in $(seq 0 "$coup"); do xdotool key Right; done
sleep 1
xdotool key ctrl+r
sleep 0.5
xdotool key "$meilleur"
sleep 2.5 # the move sown
capturer 1200 820 analyse_reessayer "$analyse"
xdotool key ctrl+r Left ctrl+l
sleep 1.4 # the line's first move being sown
capturer 1200 820 analyse_ligne "$analyse"
xdotool key Escape
sleep 0.5
# The review of the day: those positions, the first answered with the move
# played then, told why.
cliquer_depart 629 242 # "Exercices"
xdotool windowfocus --sync "$(xdotool search --sync --onlyvisible --name '^Exercices .* Pelumar$' | head -1)"
sleep 1
capturer 1000 580 exercices_a_revoir "Exercices .* Pelumar"
xdotool key "$joue"
sleep 5 # the move, the position again, the best move sown
capturer 1000 580 exercices_a_revoir_faux "Exercices .* Pelumar"
quitter

# The Exercices window on a library of its own: the shipped exercise it
# starts with (the nearest to a new player's rating), a legal wrong move,
# what it loses against the solution and why, and the solution ringed.
faux=$(python3 - "$racine/docs/exercices.txt" "$construction/tools/pelumar-engine" <<'PYTHON'
import subprocess, sys
proche = None
for ligne in open(sys.argv[1]):
    if not ligne.strip() or ligne.startswith("#"):
        continue
    champs = [c.split() for c in ligne.split("|")]
    cote = 900 + 100 * min(max(int(champs[4][1]), 1), 16)
    if proche is None or abs(cote - 1500) < proche[0]:
        proche = (abs(cote - 1500), champs)
champs = proche[1]
joueur = 1 if champs[0][0] == "1" else 2
sortie = subprocess.run([sys.argv[2]], input="moves %d %s\n" % (joueur, " ".join(champs[0][1:])),
                        capture_output=True, text=True).stdout.split()
print(next(t for t in sortie[1:] if t != champs[1][0]))
PYTHON
)
XDG_DATA_HOME="$travail/donnees" lancer
cliquer_depart 629 242 # "Exercices"
xdotool windowfocus --sync "$(xdotool search --sync --onlyvisible --name '^Exercices .* Pelumar$' | head -1)"
sleep 1
xdotool key "$faux"
sleep 8 # the sowings, and the judge's three seconds
capturer 1000 580 exercices "Exercices .* Pelumar"
quitter

# The Ouvertures window on a library of its own: games played through the
# engine tool (tools/parties_moteur.py), imported in the Parties window by
# their names typed in its dialog; the start position, then three plies down
# by the most played move each time.
mkdir -p "$travail/jeux"
python3 tools/parties_moteur.py "$construction/tools/pelumar-engine" "$travail/jeux" 36
XDG_DATA_HOME="$travail/ouvertures" lancer
cliquer_depart 629 194 # "Parties"
xdotool search --sync --onlyvisible --name '^Parties .* Pelumar$' >/dev/null
sleep 1
eval "$(xdotool getwindowgeometry --shell "$(xdotool search --onlyvisible --name '^Parties .* Pelumar$' | head -1)")"
xdotool mousemove $((X + 841)) $((Y + 414)) click 1 # "Importer…"
xdotool search --sync --onlyvisible --name '^Importer des parties$' >/dev/null
sleep 0.5
xdotool key ctrl+a type --delay 10 "$travail/jeux/"
xdotool key Return
sleep 0.5
xdotool key ctrl+a type --delay 5 "$(cd "$travail/jeux" && ls | sed 's/.*/"&"/' | tr '\n' ' ')"
xdotool key Return
sleep 2
cliquer_depart 629 290 # "Ouvertures"
xdotool search --sync --onlyvisible --name '^Ouvertures .* Pelumar$' >/dev/null
sleep 1.5
capturer_titre "Ouvertures .* Pelumar" ouvertures_depart
eval "$(xdotool getwindowgeometry --shell "$(xdotool search --onlyvisible --name '^Ouvertures .* Pelumar$' | head -1)")"
for _ in 1 2 3; do
  xdotool mousemove $((X + 60)) $((Y + 487)) click 1 # the list's first move
  sleep 0.8
done
capturer_titre "Ouvertures .* Pelumar" ouvertures
quitter

# A file that is no game: its message, before the start window.
printf '[Format "1"]\n\n1. 3 9 2. 3 9 3. 3\n' >"$travail/abimee.pelumar"
(cd "$construction" && exec ./ui/pelumar "$travail/abimee.pelumar") >/dev/null 2>&1 &
programme=$!
sleep 2
boite
import -window root -crop "${BOITE_W}x${BOITE_H}+$BOITE_X+$BOITE_Y" +repage "$sortie/fichier_refuse.png"
quitter

# The games played above, in the "Parties" window: the list, the results
# against each opponent, the loss per move of the analysed one, the level.
lancer
cliquer_depart 629 194 # "Parties"
sleep 2
capturer_titre "Parties .* Pelumar" parties
quitter

# The help: the start window's "?" menu over the "À propos" box, the page
# of the keys, and the rules in the game's own window (no PDF viewer here).
lancer
cliquer_depart 649 31 # "?"
sleep 0.5
xdotool key Down Down Down Return # "À propos de Pelumar"
sleep 1
capturer_titre ".* propos de Pelumar" a_propos
cliquer_depart 649 31
sleep 0.5
xdotool key Down Down Return # "Raccourcis clavier"
sleep 1
capturer_titre "Raccourcis clavier .* Pelumar" raccourcis
cliquer_depart 300 420 # the window, so that F1 reaches it
xdotool key F1
sleep 1
capturer_titre ".*gles .* Pelumar" regles
quitter
echo "Captures written to $sortie"

#!/usr/bin/env bash
# Screenshots of Pelumar's two windows, taken under a private Xvfb display and
# written to docs/captures/: the start window, the board at the start, a move
# being sown, a tuz, a message box, the computer's marked reply, the advice,
# the game's record and a take-back.
#   tools/captures.sh [build folder, default build/release]
# Needs xvfb, xdotool and imagemagick.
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
}
trap arreter EXIT
export DISPLAY=$ecran
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/pelumar-captures-runtime}
sleep 1

# Starts the program in the build folder (where regles.pdf lies) and waits
# for the start window.
lancer() {
  (cd "$construction" && exec ./ui/pelumar) >/dev/null 2>&1 &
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
    [ "$WIDTH" -eq "$1" ] && return 0
  done
  return 1
}

# The window W x H on screen (named Pelumar, or TITLE), saved as NAME.png.
capturer() {
  position "$1" "${4:-Pelumar}"
  import -window root -crop "$1x$2+$X+$Y" +repage "$sortie/$3.png"
}

# Clicks a point of the start window, or the centre of a hole of the board.
cliquer_depart() { position 711; xdotool mousemove $((X + $1)) $((Y + $2)) click 1; }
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
capturer 1288 487 plateau-depart
cliquer_trou 1 2 # player 1, hole 1
sleep 0.9
capturer 1288 487 plateau-semis
sleep "$semis"
# Player 2 hole 1, player 1 hole 2, player 2 hole 1: player 2 takes hole 1
# of the bottom row as his tuz.
cliquer_trou 1 1; sleep "$semis"
cliquer_trou 2 2; sleep "$semis"
cliquer_trou 1 1; sleep "$semis"
capturer 1288 487 plateau-tuz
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
capturer 1288 487 plateau-ordinateur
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
capturer 1288 487 plateau-conseil
xdotool key F2
sleep 1
capturer 460 440 partie Partie
xdotool key F2 ctrl+z
sleep 1
capturer 1288 487 plateau-annule
quitter
echo "Captures written to $sortie"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the board window, its three dialogs and its questions, taken from the real program
# under Xvfb and driven with xdotool, into docs/. The scenes' game files are in tests/data/captures/,
# and the real game of the window tests, italienne.sch, in tests/data/fenetre/.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
programme="${PIONVERT_PROGRAMME:-$racine/build/src/ui/pionvert}"
outil="${PIONVERT_OUTIL:-$racine/build/pionvert-cli}"
docs="$racine/docs"
scenes="$racine/tests/data/captures"

manquants=()
for paquet in xvfb xdotool imagemagick; do
  dpkg-query -W -f='${Status}' "$paquet" 2>/dev/null | grep -q "install ok installed" || manquants+=("$paquet")
done
if [ ${#manquants[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${manquants[@]}"
fi
[ -x "$programme" ] && [ -x "$outil" ] || "$racine/scripts/construire.sh"

# A private screen, home and game folder, so that nothing of the user's shows or changes. The home
# has a fixed name, so that the chooser's picture is the same from one run to the next.
travail="${TMPDIR:-/tmp}/pionvert-captures"
rm -rf "$travail"
mkdir -p "$travail"
xvfb=""
pid=""
finir() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$travail"
}
trap finir EXIT
# The game folder is the program's own, ~/Pionvert, where it puts its template itself.
parties="$travail/joueur/Pionvert"
mkdir -p "$parties" "$travail/runtime"
chmod 700 "$travail/runtime"
cp "$scenes"/*.sch "$racine/tests/data/fenetre/italienne.sch" "$parties/"
export HOME="$travail/joueur" XDG_RUNTIME_DIR="$travail/runtime" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY PIONVERT_DOSSIER

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$travail/affichage" 2> /dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$travail/affichage" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$travail/affichage")"

# The id of the visible window titled exactly $1, once it is up; the board's own title names the
# game before the program's name.
attendre_fenetre() {
  local id="" motif="^$1\$"
  [ "$1" = Pionvert3 ] && motif="(^| — )Pionvert3\$"
  for _ in $(seq 200); do
    id="$(xdotool search --onlyvisible --name "$motif" 2> /dev/null | tail -1 || true)"
    [ -n "$id" ] && break
    sleep 0.05
  done
  [ -n "$id" ] || { echo "la fenêtre « $1 » ne s'est pas ouverte" >&2; exit 1; }
  sleep 0.4  # let it paint
  echo "$id"
}

capturer() {
  import -window "$1" "$docs/$2"
  echo "docs/$2"
}

lancer() {
  (cd "$HOME" && exec "$programme" "$@") > /dev/null 2>&1 &
  pid=$!
}

arreter() {
  kill "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
  pid=""
}

touches() {
  xdotool windowfocus --sync "$1" 2> /dev/null || true
  shift
  xdotool "$@"
}

# Maps a point in the board window's 17 x 13 units to the screen: below the menu bar the view
# shows that area centred, at the largest whole number of pixels per unit that fits. A click aims at
# the middle of a square, so a pixel or two of difference does not matter.
declare -i fx fy fl fh menu
mesurer_fenetre() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  fx=$X fy=$Y fl=$WIDTH fh=$HEIGHT
  # The menu bar ends where the window's green starts.
  menu=$(import -window "$1" -crop "1x80+2+0" -depth 8 txt:- |
    awk -F'[,:]' '/#008000/ { print $2; exit }')
}
cliquer_unites() {
  local x y
  read -r x y < <(awk -v ux="$1" -v uy="$2" -v fx="$fx" -v fy="$fy" -v fl="$fl" -v fh="$fh" -v m="$menu" 'BEGIN {
    h = fh - m; s = fl / 17; if (h / 13 < s) s = h / 13; s = int(s)
    printf "%d %d\n", fx + (fl - 17 * s) / 2 + ux * s, fy + m + (h - 13 * s) / 2 + uy * s }')
  xdotool mousemove --sync "$x" "$y" click 1
  sleep 0.3
}
# The middle of the square at column $1, row $2 of the displayed board.
cliquer_case() { cliquer_unites "$(($1 + 2)).5" "$(($2 + 2)).5"; }

mkdir -p "$docs"

# A new game: the chooser, the template picked from the keyboard, the names, the fresh board.
lancer
choix="$(attendre_fenetre "Boîte de dialogue")"
touches "$choix" key Tab Tab s
sleep 0.3
capturer "$choix" choisir_fichier.png
touches "$choix" key Return
depart="$(attendre_fenetre "Lancez un défi")"
touches "$depart" type "Julien"
touches "$depart" key Tab
touches "$depart" type "Marc"
sleep 0.3
capturer "$depart" depart.png
touches "$depart" key Return
fenetre="$(attendre_fenetre "Pionvert3")"
capturer "$fenetre" partie_nouvelle.png
arreter

# A game well on: both capture strips and a long move list; then a rook chosen, a capture selected.
lancer "$parties/milieu_de_partie.sch"
fenetre="$(attendre_fenetre "Pionvert3")"
capturer "$fenetre" partie.png
mesurer_fenetre "$fenetre"
cliquer_case 1 2
cliquer_case 1 6
capturer "$fenetre" piece_choisie.png
arreter

# Black to move, in check: the board turned, black below, the king's square tinted.
lancer "$parties/noirs_en_echec.sch"
fenetre="$(attendre_fenetre "Pionvert3")"
capturer "$fenetre" noirs_au_trait.png
arreter

# The last move received, d7-d5, tinted under the marks of the bishop chosen; then the list stepped
# back one half-move: the position after 8.Cbxd2 from white's side, read-only, the knight's move
# tinted on a white and on a green square.
lancer "$parties/italienne.sch"
fenetre="$(attendre_fenetre "Pionvert3")"
mesurer_fenetre "$fenetre"
cliquer_case 2 4
capturer "$fenetre" dernier_coup.png
touches "$fenetre" key Left
sleep 0.3
capturer "$fenetre" historique.png
arreter

# The analysis board (key A): 9.exd5 Dxd5 10.Ce4 played for both sides, then 10.Fxd5 as a
# variation; the notebook written into carnets/; then the engine on. Opened again, the game's file selects the
# notebook's answer to 8…d5.
lancer "$parties/italienne.sch"
fenetre="$(attendre_fenetre "Pionvert3")"
mesurer_fenetre "$fenetre"
touches "$fenetre" key a
sleep 0.3
for case_ in "4 4" "3 3" "3 0" "3 3" "3 6" "4 4"; do cliquer_case $case_; done
touches "$fenetre" key Left
sleep 0.3
cliquer_case 2 4
cliquer_case 3 3
capturer "$fenetre" analyse.png
# The engine turned on there: its mark and its three best lines from the position on the board.
cliquer_unites 12.7 3.3
sleep 3
capturer "$fenetre" analyse_moteur.png
arreter
lancer "$parties/italienne.sch"
fenetre="$(attendre_fenetre "Pionvert3")"
capturer "$fenetre" reponse_preparee.png
arreter
rm -rf "$parties/carnets"

# A pawn reaching the far rank asks for its new piece. The scene has no moves and the names of the
# others, so the opening offers the longest of them as a newer file of its game: it is kept; once
# open, a message says that its position is not what its moves give.
lancer "$parties/finale_promotion.sch"
question="$(attendre_fenetre "Pionvert3-15")"
touches "$question" key Escape
fenetre="$(attendre_fenetre "Pionvert3")"
message="$(attendre_fenetre "Pionvert3-15")"
touches "$message" key Escape
mesurer_fenetre "$fenetre"
cliquer_case 2 1
cliquer_case 2 0
cliquer_unites 14 10.375
promotion="$(attendre_fenetre "Choisissez la pièce promue")"
capturer "$promotion" choix_promotion.png
arreter

# A save over another move of the same game asks first; so does leaving with a move committed and
# not sent.
# The opening says that file answers the one given: the player wants another move.
"$outil" jouer "$parties/milieu_de_partie.sch" b6a6 --dossier "$parties" > /dev/null
lancer "$parties/milieu_de_partie.sch"
question="$(attendre_fenetre "Pionvert3-15")"
touches "$question" key Tab space
fenetre="$(attendre_fenetre "Pionvert3")"
mesurer_fenetre "$fenetre"
cliquer_case 1 2
cliquer_case 1 6
cliquer_unites 14 10.375
capturer "$fenetre" coup_valide.png
cliquer_unites 6 12.525
question="$(attendre_fenetre "Pionvert3-15")"
capturer "$question" remplacer.png
touches "$question" key Escape
sleep 0.3
cliquer_unites 14 9.375
question="$(attendre_fenetre "Pionvert3-15")"
capturer "$question" coup_non_envoye.png
touches "$question" key Escape
arreter

# After the save, the box that says where the file is and offers the ways to send it.
rm "$parties/Hélène-Marc_51.sch"
lancer "$parties/milieu_de_partie.sch"
fenetre="$(attendre_fenetre "Pionvert3")"
mesurer_fenetre "$fenetre"
cliquer_case 1 2
cliquer_case 1 6
cliquer_unites 14 10.375
cliquer_unites 6 12.525
boite="$(attendre_fenetre "Pionvert3-15")"
capturer "$boite" fichier_enregistre.png
touches "$boite" key Escape
arreter

# The player's games (he is Hélène), his own files in the game folder, those received in the
# downloads folder: one answered already, which the opening says, then «Mes parties».
rm -f "$parties"/*.sch
recus="$HOME/Downloads"
mkdir -p "$recus"
jouer() { "$outil" jouer "$1" "$2" --dossier "$3" > /dev/null; }
"$outil" nouvelle "$racine/assets/start.sch" --blancs Julien --noirs Hélène --dossier "$parties" > /dev/null
jouer "$parties/Julien-Hélène_0.sch" e2e4 "$recus"
jouer "$recus/Julien-Hélène_1.sch" c7c5 "$parties"
"$outil" nouvelle "$racine/assets/start.sch" --blancs Sophie --noirs Hélène --dossier "$recus" > /dev/null
jouer "$recus/Sophie-Hélène_0.sch" f2f3 "$recus"
jouer "$recus/Sophie-Hélène_1.sch" e7e5 "$parties"
jouer "$parties/Sophie-Hélène_2.sch" g2g4 "$recus"
jouer "$recus/Sophie-Hélène_3.sch" d8h4 "$parties"
cp "$scenes/milieu_de_partie.sch" "$recus/Hélène-Marc_50.sch"
cp "$scenes/noirs_en_echec.sch" "$parties/Hélène-Marc_13.sch"
cp "$racine/assets/start.sch" "$parties/"
printf 'Rendez-vous jeudi.\n' > "$recus/notes.txt"
# A game drawn by agreement, noted in its notebook; a time limit on Julien's.
"$outil" nouvelle "$racine/assets/start.sch" --blancs Hélène --noirs Paul --dossier "$parties" > /dev/null
jouer "$parties/Hélène-Paul_0.sch" d2d4 "$parties"
jouer "$parties/Hélène-Paul_1.sch" d7d5 "$recus"
jouer "$recus/Hélène-Paul_2.sch" c2c4 "$parties"
"$outil" resultat "$parties/Hélène-Paul_3.sch" nulle --date 2026-12-04 --dossier "$parties" > /dev/null
"$outil" carnet "$parties/Julien-Hélène_2.sch" --temps "j/5" --dossier "$parties" > /dev/null
# Each file dated as it came, so that the days of each side show.
dater() { touch -c -d "$1" "$2"; }
dater "2026-11-20 21:40" "$recus/Sophie-Hélène_0.sch"
dater "2026-11-20 21:45" "$recus/Sophie-Hélène_1.sch"
dater "2026-11-22 09:10" "$parties/Sophie-Hélène_2.sch"
dater "2026-11-25 18:00" "$recus/Sophie-Hélène_3.sch"
dater "2026-11-28 21:40" "$parties/Sophie-Hélène_4.sch"
dater "2026-11-10 10:00" "$parties/Hélène-Paul_0.sch"
dater "2026-11-10 10:05" "$parties/Hélène-Paul_1.sch"
dater "2026-11-14 17:30" "$recus/Hélène-Paul_2.sch"
dater "2026-11-16 08:00" "$parties/Hélène-Paul_3.sch"
dater "2026-12-02 08:15" "$parties/Hélène-Marc_13.sch"
dater "2026-12-05 19:02" "$recus/Hélène-Marc_50.sch"
dater "2026-12-01 12:30" "$parties/Julien-Hélène_0.sch"
dater "2026-12-03 12:30" "$recus/Julien-Hélène_1.sch"
dater "2026-12-06 12:30" "$parties/Julien-Hélène_2.sch"
lancer "$recus/Julien-Hélène_1.sch"
question="$(attendre_fenetre "Pionvert3-15")"
capturer "$question" deja_repondu.png
touches "$question" key Return
fenetre="$(attendre_fenetre "Pionvert3")"
mesurer_fenetre "$fenetre"
# «Partie», beside «Fichier» in the menu bar, then its first entry.
xdotool mousemove --sync $((fx + 70)) $((fy + menu / 2)) click 1
sleep 0.3
xdotool key Down Return
mes_parties="$(attendre_fenetre "Mes parties")"
capturer "$mes_parties" mes_parties.png
arreter
# A game where the player is to move, and the last entry of «Partie»: «Noter le résultat…», what
# he learns by mail or from a tournament director.
lancer "$recus/Hélène-Marc_50.sch"
fenetre="$(attendre_fenetre "Pionvert3")"
mesurer_fenetre "$fenetre"
xdotool mousemove --sync $((fx + 70)) $((fy + menu / 2)) click 1
sleep 0.3
xdotool key Up Return
noter="$(attendre_fenetre "Noter le résultat")"
capturer "$noter" noter_resultat.png
arreter

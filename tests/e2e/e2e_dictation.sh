#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A teacher opens a word list through the list manager's file dialog; the child enters the list
# module, asks for the next word, hears "Ecris le mot : chat!", sees four target cells, and
# drags the right letters onto them: the reward's picture plays, then the congratulation is
# heard. The test runs its own
# PulseAudio server with a null sink and records its monitor.
# Usage: e2e_dictation.sh <program folder> <keypositions tool>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
app_dir=$1
keypositions=$2
work=$(mktemp -d)
scratch_paths+=("$work")
trap clean_up EXIT
program=$work/program
mkdir "$program"
cp -r "$app_dir"/. "$program"/
printf 'chat\r\n' >"$work/animaux.txt"
start_sound_server "$work" lexibloc_dictation

click() { xdotool mousemove "$1" "$2" click 1; sleep 0.6; }
pixel() {
    convert "$work/shot.png" -format \
        "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:
}
record() {
    parec -d lexibloc_dictation.monitor --rate=22050 --channels=1 --format=s16le >"$1" &
    recorder=$!
    pids+=("$recorder")
    sleep 0.3
}

start_window_manager
"$program/Lexi-Bloc" &
pids+=("$!")
window=$(wait_for_window)
[ -n "$window" ] || { echo "FAIL: no window named Lexi-Bloc"; exit 1; }
wait_for_startup "$program"
sleep 0.5
read -r left top width height < <(geometry "$window")
"$keypositions" "$width" "$height" >"$work/positions"
key() { awk -v c="$1" '$1 == "key" && $2 == c {print $3, $4}' "$work/positions"; }
cell() { awk -v c="$1" -v l="$2" '$1 == "cell" && $2 == c && $3 == l {print $4, $5}' "$work/positions"; }
cells=$(awk '$1 == "cell" && $3 == 0' "$work/positions" | wc -l)

# The reward's sound off, so that only speech is heard: the picture plays silent.
click $((left + width - 182 - 18)) $((top + 23)) # "Configuration"
panel=$(window_matching '^Configuration$') || { echo "FAIL: no configuration panel"; exit 1; }
read -r panel_left panel_top _ _ < <(geometry "$panel")
xdotool windowactivate --sync "$panel"
sleep 0.3
click $((panel_left + 30)) $((panel_top + 67))   # "Supprimer les bruitages"
click $((panel_left + 710)) $((panel_top + 427)) # OK

click $((left + 23)) $((top + 153))               # "Module Liste"
click $((left + width - 441 - 18)) $((top + 23)) # "Gestion des listes de mots"
manager=$(window_matching '^Listes de mots$') || { echo "FAIL: no list manager"; exit 1; }
read -r manager_left manager_top _ _ < <(geometry "$manager")
xdotool windowactivate --sync "$manager"
sleep 0.3
click $((manager_left + 472)) $((manager_top + 27)) # "Ouvrir une liste "
dialog=$(window_matching '^Ouvrir un fichier de mots') || { echo "FAIL: no file dialog"; exit 1; }
xdotool windowactivate --sync "$dialog"
sleep 0.3
xdotool key ctrl+a
xdotool type --delay 20 "$work/animaux.txt"
xdotool key Return
for _ in $(seq 50); do
    grep -q animaux.txt "$program/defaut" 2>/dev/null && break
    sleep 0.1
done
grep -q animaux.txt "$program/defaut" || { echo "FAIL: the list was not kept"; exit 1; }
manager=$(window_matching '^Listes de mots$') || { echo "FAIL: the list manager did not come back"; exit 1; }
read -r manager_left manager_top _ _ < <(geometry "$manager")
xdotool windowactivate --sync "$manager"
sleep 0.3
click $((manager_left + 572)) $((manager_top + 403)) # "Fermer"

record "$work/instruction.raw"
click $((left + 202)) $((top + 23)) # "Mot ou phrase suivante"
sleep 2.5
end_processes "$recorder"
instruction=$(voiced_windows "$work/instruction.raw")
echo "instruction heard in $instruction windows of 50 ms"
[ "$instruction" -ge 12 ] || { echo "FAIL: the instruction was not heard"; exit 1; }

# "chat" lies on the second line from the middle of the board.
first=$((cells / 2 - 2))
import -window "$window" "$work/shot.png"
read -r cx cy < <(cell "$first" 1)
read -r bx by < <(cell $((first - 1)) 1)
[ "$(pixel "$cx" "$cy")" != "$(pixel "$bx" "$by")" ] || { echo "FAIL: no target cells at $cx $cy (column $first of $cells)"; exit 1; }

drop() {
    read -r kx ky < <(key "$1")
    read -r cx cy < <(cell "$2" 1)
    xdotool mousemove $((left + kx)) $((top + ky)) mousedown 1
    sleep 0.15
    xdotool mousemove $((left + (kx + cx) / 2)) $((top + (ky + cy) / 2))
    sleep 0.1
    xdotool mousemove $((left + cx)) $((top + cy))
    sleep 0.1
    xdotool mouseup 1
    sleep 1.2 # the letters so far are spoken
}
drop c "$first"
drop h $((first + 1))
drop a $((first + 2))
record "$work/reward.raw"
drop t $((first + 3))
sleep 7
end_processes "$recorder"
# The first reward is 2.5 s of flames, silent here; then the congratulation. The recording's
# first 2.5 s end about 1.8 s into the flames.
during=$((22050 * 2 * 5 / 2))
head -c "$during" "$work/reward.raw" >"$work/picture.raw"
tail -c +$((during + 1)) "$work/reward.raw" >"$work/congratulation.raw"
picture=$(voiced_windows "$work/picture.raw")
congratulation=$(voiced_windows "$work/congratulation.raw")
echo "while the picture plays, sound in $picture windows of 50 ms"
echo "congratulation heard in $congratulation windows of 50 ms"
[ "$picture" -le 2 ] || { echo "FAIL: something was heard during the picture"; exit 1; }
# "Bravo!!! tu as écris le mot ::: chat!" lasts longer than the instruction.
[ "$congratulation" -ge 20 ] || { echo "FAIL: no congratulation"; exit 1; }
echo "list opened, instruction heard, word written, congratulation heard"

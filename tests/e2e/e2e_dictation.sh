#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A teacher opens a word list through the list manager's file dialog; the child enters the list
# module, asks for the next word, hears "Écris le mot : chat!", sees four target cells, and
# drags the right letters onto them: the reward's picture plays, then the congratulation is
# heard. The test runs its own
# PulseAudio server with a null sink and records its monitor.
# Usage: e2e_dictation.sh <program folder> <keypositions tool>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
keypositions=$2
set_up_desktop "$1"
printf 'chat\r\n' >"$work/animaux.txt"
start_sound_server "$work" lexibloc_dictation
start_program
find_key_positions
cells=$(awk '$1 == "cell" && $3 == 0' "$work/positions" | wc -l)

# The reward's sound off, so that only speech is heard: the picture plays silent.
slowly click $((width - 182 - 18)) 23 # "Configuration"
panel=$(window_matching '^Configuration$') || { echo "FAIL: no configuration panel"; exit 1; }
bring_to_front "$panel"
slowly click_in "$panel" 30 67  # "Supprimer les bruitages"
slowly click_in "$panel" 710 427 # OK

slowly click 23 153                  # "Module Liste"
slowly click $((width - 441 - 18)) 23 # "Gestion des listes de mots"
manager=$(window_matching '^Listes de mots$') || { echo "FAIL: no list manager"; exit 1; }
bring_to_front "$manager"
slowly click_in "$manager" 472 27 # "Ouvrir une liste"
dialog=$(window_matching '^Ouvrir un fichier de mots') || { echo "FAIL: no file dialog"; exit 1; }
type_into_file_dialog "$dialog" "$work/animaux.txt"
wait_until 30 grep -q animaux.txt "$program/defaut" 2>/dev/null ||
    { echo "FAIL: the list was not kept"; exit 1; }
manager=$(window_matching '^Listes de mots$') || { echo "FAIL: the list manager did not come back"; exit 1; }
bring_to_front "$manager"
slowly click_in "$manager" 572 403 # "Fermer"

start_recording "$work/instruction.raw"
sleep 0.3
slowly click 202 23 # "Mot ou phrase suivante"
sleep 2.5
stop_recording
instruction=$(voiced_windows "$work/instruction.raw")
echo "instruction heard in $instruction windows of 50 ms"
[ "$instruction" -ge 12 ] || { echo "FAIL: the instruction was not heard"; exit 1; }

# "chat" lies on the second line from the middle of the board.
first=$((cells / 2 - 2))
import -window "$window" "$work/shot.png"
read -r cx cy < <(cell_position "$first" 1)
read -r bx by < <(cell_position $((first - 1)) 1)
[ "$(pixel "$work/shot.png" "$cx" "$cy")" != "$(pixel "$work/shot.png" "$bx" "$by")" ] ||
    { echo "FAIL: no target cells at $cx $cy (column $first of $cells)"; exit 1; }

# Each letter landed is spoken, with the letters so far, before the next is dragged.
drag_letter c "$first" 1
sleep 1.2
drag_letter h $((first + 1)) 1
sleep 1.2
drag_letter a $((first + 2)) 1
sleep 1.2
start_recording "$work/reward.raw"
sleep 0.3
drag_letter t $((first + 3)) 1
sleep 8.2 # the picture, then the congratulation
stop_recording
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

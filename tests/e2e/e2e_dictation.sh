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
silence_sound_effects
open_word_list "$work/animaux.txt"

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

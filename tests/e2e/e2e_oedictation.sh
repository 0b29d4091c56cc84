#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The dictation of "sœur" and "cœur", from a list a Linux editor wrote in UTF-8: for each word
# the child asks for it, drags its letters onto the target cells, turning to the keyboard's
# second page for "œ" and back, and hears the congratulation that only a finished word gets. The
# test runs its own PulseAudio server with a null sink and records its monitor.
# Usage: e2e_oedictation.sh <program folder> <keypositions tool>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
keypositions=$2
set_up_desktop "$1"
printf 's\xc5\x93ur\nc\xc5\x93ur\n' >"$work/coeur.txt"
start_sound_server "$work" lexibloc_oedictation
start_program
find_key_positions
cells=$(awk '$1 == "cell" && $3 == 0' "$work/positions" | wc -l)
first=$((cells / 2 - 2)) # a four-letter item lies on the second line from the middle

# The reward's sound off, so that the congratulation is the one voice after the last letter.
silence_sound_effects
open_word_list "$work/coeur.txt"

# The colour of a point of cell $1 of the second line that a tile's face covers, as shown now.
cell_face() {
    local cx cy
    read -r cx cy < <(cell_position "$1" 1)
    import -window "$window" "$work/now.png"
    pixel "$work/now.png" $((cx - 12)) $((cy - 12))
}
# Whether cell $1 of the second line shows something else than the colour $2.
cell_shows_other_than() { [ "$(cell_face "$1")" != "$2" ]; }
# Whether cell $1 of the second line shows the colour $2.
cell_shows() { [ "$(cell_face "$1")" = "$2" ]; }
# Whether the recording $1 holds, after its first 2.5 s (the reward's silent picture), the
# congratulation "Bravo!!! tu as écris le mot ::: …!": a second and a half of voice.
congratulated() {
    tail -c +$((22050 * 2 * 5 / 2 + 1)) "$1" >"$work/after-picture.raw"
    [ "$(voiced_windows "$work/after-picture.raw")" -ge 30 ]
}

# Before the first item the list module draws no cell there; once the item is laid out, its
# first cell shows what every cell of an item shows until a tile lands on it.
off_target=$(cell_face "$first")
slowly click 202 23 # "Mot ou phrase suivante"
wait_until 30 cell_shows_other_than "$first" "$off_target" || { echo "FAIL: no target cells"; exit 1; }
empty=$(cell_face "$first")
for word in sœur cœur; do
    [ "$word" = sœur ] || slowly click 202 23 # "Mot ou phrase suivante"
    for col in 0 1 2 3; do
        wait_until 30 cell_shows $((first + col)) "$empty" ||
            { echo "FAIL: cell $col of $word is not an empty target"; exit 1; }
    done

    drag_letter "${word:0:1}" "$first" 1
    drag_second_page_letter œ $((first + 1)) 1
    drag_letter u $((first + 2)) 1
    for col in 0 1 2; do
        wait_until 10 cell_shows_other_than $((first + col)) "$empty" ||
            { echo "FAIL: no tile on cell $col of $word"; exit 1; }
    done
    start_recording "$work/$word.raw"
    sleep 0.3 # the recorder connects
    drag_letter r $((first + 3)) 1
    wait_until 30 congratulated "$work/$word.raw" ||
        { echo "FAIL: $word was not congratulated"; exit 1; }
    stop_recording
    echo "$word written with the œ key, congratulated"
done
echo "sœur and cœur dictated from a UTF-8 list and finished by dragging"

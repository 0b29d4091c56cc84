#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program reads a two-word board aloud into a PulseAudio null sink; screenshots taken
# during the reading show the first word outlined, then the second, and no outline once the
# voice has ended. Usage: e2e_heardword.sh <program folder> <keypositions tool>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
keypositions=$2
set_up_desktop "$1"
# The board in the default layout, so that the positions tool finds its cells: "bonjour" in cells
# 0 to 6, "maman" in cells 8 to 12 of the first line.
save_board 0 "bonjour maman"
start_sound_server "$work" lexibloc_heard
start_program
find_key_positions
read -r first_x _ < <(cell_position 0)
read -r second_x _ < <(cell_position 1)
pitch=$((second_x - first_x))

# Pixels of the outline's colour around cells $2 to $3 of the first line in screenshot $1.
outline_pixels() {
    local from to x y
    read -r from y < <(cell_position "$2")
    read -r to _ < <(cell_position "$3")
    x=$((from - pitch / 2 - 6))
    convert "$1" -crop "$((to - from + pitch + 12))x$((pitch + 12))+${x}+$((y - pitch / 2 - 6))" \
        +repage -fill black +opaque "rgb(250,190,20)" -fill white -opaque "rgb(250,190,20)" \
        -format "%[fx:int(mean*w*h)]" info:
}

click 292 23 # read aloud
for shot in $(seq -w 1 40); do
    import -window "$window" "$work/shot-$shot.png"
done
sleep 2
import -window "$window" "$work/after.png"

# Each screenshot is "first", "second", "both" or "none", in the order they were taken.
seen=
for file in "$work"/shot-*.png; do
    first=$(outline_pixels "$file" 0 6)
    second=$(outline_pixels "$file" 8 12)
    if [ "$first" -gt 100 ] && [ "$second" -gt 100 ]; then state=both
    elif [ "$first" -gt 100 ]; then state=first
    elif [ "$second" -gt 100 ]; then state=second
    else state=none; fi
    seen+="$state "
done
echo "during the reading: $seen"
[[ $seen != *both* ]] || { echo "FAIL: both words outlined at once"; exit 1; }
[[ $seen == *first*second* ]] || { echo "FAIL: the outline did not go from the first word to the second"; exit 1; }
[[ $seen != *second*first* ]] || { echo "FAIL: the outline went back to the first word"; exit 1; }
[ "$(outline_pixels "$work/after.png" 0 12)" -eq 0 ] ||
    { echo "FAIL: a word is still outlined after the reading"; exit 1; }
echo "the outline followed the voice from the first word to the second and ended with it"

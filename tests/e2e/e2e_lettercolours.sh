#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program with the reading aid "Couleurs" on "syllabes": the child drags c, h, a, t onto
# the board, and the letters on the screen take the colours of the word's reading, "cha" in the
# first syllable's red and the silent "t" in grey, on the keys' usual face.
# Usage: e2e_lettercolours.sh <program folder> <keypositions tool>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
keypositions=$2
set_up_desktop "$1"
save_board 0 ""
printf 'couleurs=1\n' >"$program/aides"
start_program
find_key_positions
read -r first_x _ < <(cell_position 0)
read -r second_x _ < <(cell_position 1)
pitch=$((second_x - first_x))

red="rgb(211,31,38)"
grey="rgb(138,138,138)"
face=251,250,244

# The pixels of exactly the colour $3 inside the tile on cell $2 of the first line of the
# screenshot $1: the letter's strokes, away from its soft edge.
ink_pixels() {
    local x y
    read -r x y < <(cell_position "$2")
    convert "$1" -crop "$((pitch - 8))x$((pitch - 8))+$((x - pitch / 2 + 4))+$((y - pitch / 2 + 4))" \
        +repage -fill black +opaque "$3" -fill white -opaque "$3" -format "%[fx:int(mean*w*h)]" info:
}

# True once the tile on cell $2 shows its letter in the colour $3 in a new screenshot $1.
letter_in() { import -window "$window" "$1" && [ "$(ink_pixels "$1" "$2" "$3")" -gt 20 ]; }

# Each letter waits for its tile to land before the next is dragged, as a child's hand would.
letter_landed() {
    local x y
    read -r x y < <(cell_position "$1")
    import -window "$window" "$work/landing.png"
    [ "$(pixel "$work/landing.png" "$x" $((y - pitch / 2 + 6)))" = "$face" ]
}
col=0
for letter in c h a t; do
    drag_letter "$letter" "$col"
    wait_until 30 letter_landed "$col" || { echo "FAIL: $letter did not land on cell $col"; exit 1; }
    col=$((col + 1))
done

shot=$work/chat.png
for col in 0 1 2; do
    wait_until 30 letter_in "$shot" "$col" "$red" ||
        { echo "FAIL: the letter on cell $col is not red"; exit 1; }
done
wait_until 30 letter_in "$shot" 3 "$grey" || { echo "FAIL: the silent t is not grey"; exit 1; }
for col in 0 1 2 3; do
    [ "$(ink_pixels "$shot" "$col" "rgb(26,75,214)")" -eq 0 ] ||
        { echo "FAIL: the letter on cell $col keeps the keyboard's blue"; exit 1; }
done
read -r x y < <(cell_position 3)
[ "$(pixel "$shot" $((x - pitch / 2 + 6)) $((y - pitch / 2 + 6)))" = "$face" ] ||
    { echo "FAIL: the tile's face changed colour"; exit 1; }
echo "chat built on the board: c, h, a in the syllable's red, the silent t in grey"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With "Lecture syllabe par syllabe" on, the child ends "le chapeau" by dropping its "u": the
# recording of the sound server holds a pause between "cha" and "peau", and screenshots taken
# meanwhile show the outline on "cha", then on "peau", never on both, with the frame of a letter
# group inside it. Usage: e2e_syllablereading.sh <program folder> <keypositions tool>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
keypositions=$2
set_up_desktop "$1"
# "le" in cells 0 and 1, "chapea" in cells 3 to 8; the "u" goes to cell 9.
save_board 0 "le chapea"
printf 'syllabes=1\n' >"$program/aides"
start_sound_server "$work" lexibloc_syllables
start_program
find_key_positions
read -r first_x _ < <(cell_position 0)
read -r second_x _ < <(cell_position 1)
pitch=$((second_x - first_x))

# Pixels of colour $4 in screenshot $1, in the band of the first line from the centre of cell $2
# to the centre of cell $3: the frame of a neighbouring syllable stays out of it.
colour_pixels() {
    local from to y
    read -r from y < <(cell_position "$2")
    read -r to _ < <(cell_position "$3")
    convert "$1" -crop "$((to - from + 1))x$((pitch + 12))+${from}+$((y - pitch / 2 - 6))" \
        +repage -fill black +opaque "$4" -fill white -opaque "$4" \
        -format "%[fx:int(mean*w*h)]" info:
}
word_frame="rgb(250,190,20)"
group_frame="rgb(0,150,60)"

start_recording "$work/speech.raw"
sleep 0.3 # the recorder connects before the first sound
drag_letter u 9
for shot in $(seq -w 1 40); do
    import -window "$window" "$work/shot-$shot.png"
done
wait_until 10 speech_has_ended "$work/speech.raw"
stop_recording
import -window "$window" "$work/after.png"

# Each screenshot is "cha", "peau", "both" or "none"; a group frame seen in either counts.
seen=
groups=0
for file in "$work"/shot-*.png; do
    cha=$(colour_pixels "$file" 3 4 "$word_frame")
    peau=$(colour_pixels "$file" 7 9 "$word_frame")
    if [ "$cha" -gt 50 ] && [ "$peau" -gt 50 ]; then state=both
    elif [ "$cha" -gt 50 ]; then state=cha
    elif [ "$peau" -gt 50 ]; then state=peau
    else state=none; fi
    seen+="$state "
    [ "$(colour_pixels "$file" 3 9 "$group_frame")" -gt 20 ] && groups=$((groups + 1))
done
echo "during the reading: $seen; a group framed in $groups screenshots"
[[ $seen != *both* ]] || { echo "FAIL: both syllables outlined at once"; exit 1; }
[[ $seen == *cha*peau* ]] || { echo "FAIL: the outline did not go from cha to peau"; exit 1; }
[[ $seen != *peau*cha* ]] || { echo "FAIL: the outline went back to cha"; exit 1; }
[ "$groups" -gt 0 ] || { echo "FAIL: no letter group framed"; exit 1; }
[ "$(colour_pixels "$work/after.png" 0 9 "$word_frame")" -eq 0 ] ||
    { echo "FAIL: a syllable is still outlined after the reading"; exit 1; }

# The longest silence inside the speech, in ten-millisecond windows with no sample louder than
# 500: a "chapeau" said whole has none longer than the closure of its "p" (under 0.1 s).
longest=$(od -An -v -t d2 -w2 "$work/speech.raw" | awk '
    { level = $1 < 0 ? -$1 : $1; if (level > loudest) loudest = level }
    NR % 220 == 0 {
        if (loudest > 500) { if (voiced && run > longest) longest = run; voiced = 1; run = 0 }
        else if (voiced) run++
        loudest = 0
    }
    END { print longest * 10 + 0 }')
echo "longest pause inside the speech: $longest ms"
[ "$longest" -ge 180 ] || { echo "FAIL: no pause between the syllables"; exit 1; }
echo "cha, then peau, each outlined as heard, with a pause between them"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A child types "chat" on the real program: each letter pressed on the on-screen keyboard and
# dragged to the first line of the board. A screenshot shows four tiles there, and a recording
# of the sound server holds the speech. The test runs its own PulseAudio server with a null
# sink and records its monitor. Usage: e2e_typeword.sh <program folder> <keypositions tool>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
keypositions=$2
set_up_desktop "$1"
start_sound_server "$work" lexibloc_capture
start_recording "$work/speech.raw"
start_program
find_key_positions

col=0
for letter in c h a t; do
    drag_letter "$letter" "$col"
    sleep 1.2 # the word is spoken
    col=$((col + 1))
done
sleep 1
shot=$work/shot.png
import -window "$window" "$shot"
kill "$pid"
wait "$pid" 2>/dev/null || true

for col in 0 1 2 3; do
    read -r cx cy < <(cell_position "$col")
    [ "$(pixel "$shot" "$cx" "$((cy - 12))")" != "$cell_colour" ] || { echo "FAIL: no tile on cell $col"; exit 1; }
done
read -r cx cy < <(cell_position 4)
[ "$(pixel "$shot" "$cx" "$((cy - 12))")" = "$cell_colour" ] || { echo "FAIL: cell 4 is not empty"; exit 1; }

rms=$(sox -t raw -r 22050 -e signed -b 16 -c 1 "$work/speech.raw" -n stat 2>&1 |
    awk '/RMS *amplitude/ {print $3}')
echo "recorded speech RMS amplitude: ${rms:-none}"
awk -v r="${rms:-0}" 'BEGIN {exit !(r > 0.005)}' || { echo "FAIL: no speech recorded"; exit 1; }
echo "four tiles on the first line, the words spoken"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A child types "chat" on the real program: each letter pressed on the on-screen keyboard and
# dragged to the first line of the board. A screenshot shows four tiles there, and a recording
# of the sound server holds the speech. The test runs its own PulseAudio server with a null
# sink and records its monitor. Usage: e2e_typeword.sh <program folder> <keypositions tool>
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

start_sound_server "$work" lexibloc_capture
parec -d lexibloc_capture.monitor --format=s16le --rate=22050 --channels=1 >"$work/speech.raw" &
pids+=("$!")

start_window_manager
"$program/Lexi-Bloc" &
pid=$!
pids+=("$pid")
window=$(wait_for_window)
[ -n "$window" ] || { echo "FAIL: no window named Lexi-Bloc"; exit 1; }
wait_for_startup "$program"
sleep 1

read -r left top width height < <(xwininfo -id "$window" |
    awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2}
         /Height:/ {h=$2} END {print x, y, w, h}')
"$keypositions" "$width" "$height" >"$work/positions"
key() { awk -v c="$1" '$1 == "key" && $2 == c {print $3, $4}' "$work/positions"; }
cell() { awk -v c="$1" '$1 == "cell" && $2 == c && $3 == 0 {print $4, $5}' "$work/positions"; }

col=0
for letter in c h a t; do
    read -r kx ky < <(key "$letter")
    read -r cx cy < <(cell "$col")
    xdotool mousemove $((left + kx)) $((top + ky)) mousedown 1
    sleep 0.15
    xdotool mousemove $((left + (kx + cx) / 2)) $((top + (ky + cy) / 2))
    sleep 0.1
    xdotool mousemove $((left + cx)) $((top + cy))
    sleep 0.1
    xdotool mouseup 1
    sleep 1.2 # the word is spoken
    col=$((col + 1))
done
sleep 1
import -window "$window" "$work/shot.png"
kill "$pid"
wait "$pid" 2>/dev/null || true

pixel() {
    convert "$work/shot.png" -format \
        "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:
}
cell_colour=57,208,203
for col in 0 1 2 3; do
    read -r cx cy < <(cell "$col")
    [ "$(pixel "$cx" "$((cy - 12))")" != "$cell_colour" ] || { echo "FAIL: no tile on cell $col"; exit 1; }
done
read -r cx cy < <(cell 4)
[ "$(pixel "$cx" "$((cy - 12))")" = "$cell_colour" ] || { echo "FAIL: cell 4 is not empty"; exit 1; }

rms=$(sox -t raw -r 22050 -e signed -b 16 -c 1 "$work/speech.raw" -n stat 2>&1 |
    awk '/RMS *amplitude/ {print $3}')
echo "recorded speech RMS amplitude: ${rms:-none}"
awk -v r="${rms:-0}" 'BEGIN {exit !(r > 0.005)}' || { echo "FAIL: no speech recorded"; exit 1; }
echo "four tiles on the first line, the words spoken"

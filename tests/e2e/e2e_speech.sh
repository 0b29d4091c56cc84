#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program speaks into a PulseAudio null sink: the read-aloud icon reads the board aloud,
# and switching the sound off cuts the voice short. Usage: e2e_speech.sh <program folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
app_dir=$1
scratch=$(mktemp -d)
scratch_paths+=("$scratch")
trap clean_up EXIT
program=$scratch/program
mkdir "$program"
cp -r "$app_dir"/. "$program"/
# Two lines of the board: read whole, about five seconds at the start-up rate.
printf '$1\r\n$X10\r\n$Y5\r\n#0\r\nbonjour les enfants\r\nnous allons lire une histoire\r\n' \
    >"$program/defautabc"

start_sound_server "$scratch" lexibloc

start_window_manager
"$program/Lexi-Bloc" &
pids+=("$!")
window=$(wait_for_window)
[ -n "$window" ] || { echo "FAIL: no window named Lexi-Bloc"; exit 1; }
wait_for_startup "$program"
grep -q "combo voice10 roa/fr" "$program/debug.txt" || { echo "FAIL: French voice not chosen"; exit 1; }
sleep 0.5
left=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print $4}')
top=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ {print $4}')
width=$(xwininfo -id "$window" | awk '/Width:/ {print $2}')

# The monitor delivers only what is played: its length is the length of the speech heard.
parec -d lexibloc.monitor --rate=22050 --channels=1 --format=s16le >"$scratch/heard.raw" &
recorder=$!
pids+=("$recorder")
sleep 0.3
xdotool mousemove $((left + 292)) $((top + 23)) click 1 # read aloud
sleep 1.5
xdotool mousemove $((left + width - 379)) $((top + 23)) click 1 # sound off
sleep 1.5
xdotool mousemove $((left + 292)) $((top + 23)) click 1 # read aloud, sound off: silence
sleep 1
kill "$recorder"
wait "$recorder" 2>/dev/null || true

voiced=$(voiced_windows "$scratch/heard.raw")
echo "speech heard in $voiced windows of 50 ms"
[ "$voiced" -ge 10 ] || { echo "FAIL: the board was not read aloud"; exit 1; }
[ "$voiced" -le 50 ] || { echo "FAIL: the voice went on after the sound was switched off"; exit 1; }
echo "board read aloud in French and silenced by the sound switch"

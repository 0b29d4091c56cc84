#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program speaks into a PulseAudio null sink: the read-aloud icon reads the board aloud,
# and switching the sound off cuts the voice short. Usage: e2e_speech.sh <program folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
set_up_desktop "$1"
# Two lines of the board: read whole, about five seconds at the start-up rate.
save_board 0 "bonjour les enfants" "nous allons lire une histoire"
start_sound_server "$work" lexibloc
start_program
grep -q "combo voice10 roa/fr" "$program/debug.txt" || { echo "FAIL: French voice not chosen"; exit 1; }

# The length of the recording's speech is the length of the speech heard.
start_recording "$work/heard.raw"
sleep 0.3
click 292 23 # read aloud
sleep 1.5
click $((width - 379)) 23 # sound off
sleep 1.5
click 292 23 # read aloud, sound off: silence
sleep 1
stop_recording

voiced=$(voiced_windows "$work/heard.raw")
echo "speech heard in $voiced windows of 50 ms"
[ "$voiced" -ge 10 ] || { echo "FAIL: the board was not read aloud"; exit 1; }
[ "$voiced" -le 50 ] || { echo "FAIL: the voice went on after the sound was switched off"; exit 1; }
echo "board read aloud in French and silenced by the sound switch"

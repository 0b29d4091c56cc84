#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The teacher writes a word's pronunciation into the "prononciations" file and presses the
# configuration panel's "Recharger les prononciations": the board's word is then heard as
# written in the file. Its recorded speech differs from the word as the voice reads it and lasts
# as long as the respelling read on its own, within 10 %. Usage: e2e_pronunciations.sh <program folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
set_up_desktop "$1"
start_sound_server "$work" lexibloc

# Reads the board aloud into the recording $1 until the voice has been silent a while; prints
# the samples of speech heard.
heard_reading() {
    start_recording "$1"
    wait_until 10 recorder_connected || { echo "FAIL: no recording"; exit 1; }
    click 292 23 # read aloud
    wait_until 30 speech_has_ended "$1" || { echo "FAIL: nothing read aloud into $1"; exit 1; }
    stop_recording
    speech_span "$1" | awk '{print $1}'
}

recorder_connected() { [ -n "$(pactl list short source-outputs 2>/dev/null)" ]; }

within() { awk -v a="$1" -v b="$2" -v p="$3" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d * 100 <= b * p) }'; }

# The respelling as the voice reads it, on a board of its own.
save_board 0 "chatouillement"
start_program
respelled=$(heard_reading "$work/respelled.raw")
quit_by_answering Return
rm -f "$program/debug.txt" # the next start-up is awaited in the trace

save_board 0 "chat"
start_program
as_read=$(heard_reading "$work/plain.raw")
printf 'chat = chatouillement\r\n' >"$program/prononciations"
slowly click $((width - 182 - 18)) 23 # the configuration panel
panel=$(window_matching "^Configuration$") || { echo "FAIL: no configuration panel"; exit 1; }
slowly click_in "$panel" 190 511 # "Recharger les prononciations"
slowly click_in "$panel" 710 511 # OK
corrected=$(heard_reading "$work/corrected.raw")

echo "speech samples: respelling $respelled, word as read $as_read, corrected word $corrected"
within "$as_read" "$respelled" 10 && { echo "FAIL: the test's words are too alike"; exit 1; }
within "$corrected" "$as_read" 10 && { echo "FAIL: the word is still read as written"; exit 1; }
within "$corrected" "$respelled" 10 || { echo "FAIL: the word is not heard as its correction"; exit 1; }
echo "the word is heard as the teacher's file spells it"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Left alone, the program closes its speech output (the sound card may sleep, neither the program
# nor the sound server wakes for it), and the next text read aloud is heard whole, its first
# sound included.
# Usage: e2e_audioidle.sh <program folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
set_up_desktop "$1"
save_board 0 "bonjour les enfants"
start_sound_server "$work" lexibloc_idle
start_program

# The streams the program holds open on the sound server (the recorder's is a source output).
streams() {
    pactl list sink-inputs short | wc -l
}

# Context switches of the sound server's threads: each one a time it woke.
server_switches() {
    cat /proc/"$pulse_pid"/task/*/status 2>/dev/null | awk '/ctxt_switches:/ {n += $2} END {print n}'
}

# Reads the board aloud and prints, in milliseconds, the span from the first to the last audible
# sample heard: a text cut at its start or its end is shorter.
read_aloud() {
    record_reading "$1" 2.5
    od -An -v -t d2 -w2 "$1" | awk '
        { level = $1 < 0 ? -$1 : $1 }
        level > 8 { if (!first) first = NR; last = NR }
        END { print first ? int((last - first) * 1000 / 22050) : 0 }'
}

first=$(read_aloud "$work/first.raw")
echo "first reading: $first ms from the first to the last sound"
[ "$first" -ge 800 ] || { echo "FAIL: the board was not read aloud"; exit 1; }
# About a second after the speech ended: timers fire late, never early, so it is still open.
[ "$(streams)" -eq 1 ] || { echo "FAIL: the output was closed right after speaking"; exit 1; }

is_closed() { [ "$(streams)" -eq 0 ]; }
wait_until 30 is_closed ||
    { echo "FAIL: the output is still open thirty seconds after speaking"; exit 1; }
pactl list sinks short | grep -q "lexibloc_idle.*IDLE" ||
    { echo "FAIL: the sink still plays for the program"; pactl list sinks short; exit 1; }
echo "the output was closed while nothing was said"
# A stream left open, even suspended, has the server wake for it tens of times a second; with
# none, it has nothing to do but its own housekeeping.
before=$(server_switches)
sleep 5
woken=$(($(server_switches) - before))
echo "the sound server woke $woken times in 5 s"
[ "$woken" -le 10 ] || { echo "FAIL: the sound server keeps waking for the program"; exit 1; }

second=$(read_aloud "$work/second.raw")
echo "reading after the closing: $second ms from the first to the last sound"
# The library's readings of one text differ by about 1 %: 2 % and one 20 ms chunk are allowed.
difference=$((second > first ? second - first : first - second))
[ "$difference" -le $((first / 50 + 20)) ] ||
    { echo "FAIL: the text read after the closing was not heard whole"; exit 1; }
echo "the text read after the closing was heard whole"

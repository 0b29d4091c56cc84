#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The sound server restarts while the program runs (an update, a crash of the desktop's sound):
# the next text read aloud is heard again, without restarting the program.
# Usage: e2e_audioreconnect.sh <program folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
set_up_desktop "$1"
save_board 0 "bonjour les enfants"
start_sound_server "$work" lexibloc_reconnect
start_program

# Reads the board aloud and prints how long speech was heard, in windows of 50 ms.
read_aloud() {
    record_reading "$1" 2.5
    voiced_windows "$1"
}

before=$(read_aloud "$work/before.raw")
echo "before the restart: speech heard in $before windows of 50 ms"
[ "$before" -ge 10 ] || { echo "FAIL: the board was not read aloud"; exit 1; }

# A new server at the same address; the program's stream to the old one is gone for good.
stop_sound_server
start_sound_server "$work" lexibloc_reconnect
# Qt's sound back end looks for the server again three seconds after losing it.
sleep 4
after=$(read_aloud "$work/after.raw")
echo "after the restart: speech heard in $after windows of 50 ms"
[ "$after" -ge 10 ] || { echo "FAIL: no speech after the sound server restarted"; exit 1; }
echo "speech came back by itself after the sound server restarted"

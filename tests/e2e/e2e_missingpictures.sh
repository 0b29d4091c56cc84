#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program without its "resb" picture folder: one message per letter sheet (twelve),
# each closed with OK, then the main window opens and runs.
# Usage: e2e_missingpictures.sh <program folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
set_up_desktop "$1"
rm -rf "$program/resb"

# The messages come before the main window: each is awaited below.
"$program/Lexi-Bloc" &
pid=$!
pids+=("$pid")

is_dialog() { xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q DIALOG; }
# Asks about that one window: a search of the whole tree can die while the message box goes away.
is_hidden() { ! xwininfo -id "$1" 2>/dev/null | grep -q "Map State: IsViewable"; }

messages=0
while :; do
    window=$(wait_for_window)
    [ -n "$window" ] || { echo "FAIL: nothing shown after $messages messages"; exit 1; }
    is_dialog "$window" || break # the main window: the messages are over
    messages=$((messages + 1))
    [ "$messages" -le 12 ] || { echo "FAIL: more than twelve messages"; exit 1; }
    xdotool windowactivate --sync "$window" key Return
    wait_until 30 is_hidden "$window" || true
done
[ "$messages" -eq 12 ] || { echo "FAIL: $messages messages instead of twelve"; exit 1; }
wait_for_startup "$program"
kill -0 "$pid" || { echo "FAIL: the program ended"; exit 1; }
echo "twelve messages, then the program runs"

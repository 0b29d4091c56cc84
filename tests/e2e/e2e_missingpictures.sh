#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program without its "resb" picture folder: one message per letter sheet (twelve),
# each closed with OK, then the main window opens and runs.
# Usage: e2e_missingpictures.sh <program folder>
set -euo pipefail
app_dir=$1
program=$(mktemp -d)
trap 'rm -rf "$program"' EXIT
cp -r "$app_dir"/. "$program"/
rm -rf "$program/resb"

openbox >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null; rm -rf "$program"' EXIT
for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
"$program/Lexi-Bloc" &
pid=$!
trap 'kill "$pid" "$wm" 2>/dev/null; rm -rf "$program"' EXIT

width_of() { xwininfo -id "$1" | awk '/Width:/ {print $2}'; }

messages=0
while :; do
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Lexi-Bloc$' | head -n 1)
    [ -n "$window" ] || { echo "FAIL: nothing shown after $messages messages"; exit 1; }
    [ "$(width_of "$window")" -lt 1000 ] || break # the main window: the messages are over
    messages=$((messages + 1))
    [ "$messages" -le 12 ] || { echo "FAIL: more than twelve messages"; exit 1; }
    xdotool windowactivate --sync "$window" key Return
    for _ in $(seq 50); do xwininfo -id "$window" >/dev/null 2>&1 || break; sleep 0.1; done
done
[ "$messages" -eq 12 ] || { echo "FAIL: $messages messages instead of twelve"; exit 1; }
for _ in $(seq 300); do
    grep -q "End populate voice" "$program/debug.txt" 2>/dev/null && break
    sleep 0.1
done
grep -q "End populate voice" "$program/debug.txt" || { echo "FAIL: no deferred start-up"; exit 1; }
kill -0 "$pid" || { echo "FAIL: the program ended"; exit 1; }
echo "twelve messages, then the program runs"

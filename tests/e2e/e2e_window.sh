#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under Xvfb: one window "Lexi-Bloc" fitted to its board, and closing it ends the
# process with status 0. Usage: e2e_window.sh <program folder>
set -euo pipefail
app_dir=$1
program=$(mktemp -d)
trap 'rm -rf "$program"' EXIT
# A copy keeps the trace and board files of this run out of the build tree.
cp -r "$app_dir"/. "$program"/

# A window manager delivers the close request exactly as a user's close box does.
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null; rm -rf "$program"' EXIT
for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
"$program/Lexi-Bloc" &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Lexi-Bloc$' | head -n 1)
[ -n "$window" ] || { echo "FAIL: no window named Lexi-Bloc"; exit 1; }
count=$(xdotool search --onlyvisible --name '^Lexi-Bloc$' | wc -l)
[ "$count" -eq 1 ] || { echo "FAIL: $count windows named Lexi-Bloc"; exit 1; }

# Wait for the deferred start-up, which fits the frame to the default board (22 cells of 40 px,
# 6 lines, 4 key rows: at least 1200 wide, 840 high), then close the window as the close box would.
for _ in $(seq 300); do
    grep -q "End populate voice" "$program/debug.txt" 2>/dev/null && break
    sleep 0.1
done
grep -q "End populate voice" "$program/debug.txt" || { echo "FAIL: no deferred start-up"; exit 1; }
for _ in $(seq 50); do
    geometry=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
    [ "$geometry" = "1200x840" ] && break
    sleep 0.1
done
[ "$geometry" = "1200x840" ] || { echo "FAIL: window is $geometry, not fitted to 1200x840"; exit 1; }
wmctrl -i -c "$window"

for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    echo "FAIL: the program did not end after its window was closed"
    exit 1
fi
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; exit 1; }
echo "window named Lexi-Bloc fitted to 1200x840; closed with status 0"

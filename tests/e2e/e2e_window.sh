#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under Xvfb: one window "Lexi-Bloc" fitted to its board, and closing it ends the
# process with status 0. Usage: e2e_window.sh <program folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
# The window manager delivers the close request exactly as a user's close box does.
set_up_desktop "$1"
launch_program
count=$(visible_windows 1 | wc -l)
[ "$count" -eq 1 ] || { echo "FAIL: $count windows named Lexi-Bloc"; exit 1; }

# Wait for the deferred start-up, which fits the frame to the default board (22 cells of 40 px,
# 6 lines, 4 key rows: at least 1200 wide, 840 high), then close the window as the close box would.
wait_for_startup "$program"
is_fitted() {
    geometry=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
    [ "$geometry" = "1200x840" ]
}
wait_until 30 is_fitted || { echo "FAIL: window is $geometry, not fitted to 1200x840"; exit 1; }
wmctrl -i -c "$window"

if ! wait_for_exit; then
    # Whether the window went away tells a refused close from a program stuck on its way out.
    state=$(xwininfo -id "$window" 2>/dev/null | awk '/Map State:/ {print $3}') || true
    kill "$pid"
    echo "FAIL: the program did not end after its window was closed (window: ${state:-destroyed})"
    exit 1
fi
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; exit 1; }
echo "window named Lexi-Bloc fitted to 1200x840; closed with status 0"

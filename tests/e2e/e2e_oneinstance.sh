#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program started a second time on the same files, its first window minimized: the second
# start shows only its French message, brings the first window back to the front and, once the
# message is closed, ends with status 0, leaving the first's trace and board as they were. The
# first killed (SIGKILL), the program starts again at once and still allows only one of itself.
# Usage: e2e_oneinstance.sh <program folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
fail() { echo "FAIL: $*"; exit 1; }
set_up_desktop "$1"
save_board 0 cha

# Prints the id of the first visible window of the process $1, waiting up to ten seconds.
window_of() {
    local found
    for _ in $(seq 100); do
        found=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1) || found=
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
    done
    return 1
}
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# Starts the program again while the first runs; it must end once its message is answered.
# Sets `second`, `message` and `second_status`.
start_second_and_answer() {
    "$program/Lexi-Bloc" >"$work/second.log" 2>&1 &
    second=$!
    pids+=("$second")
    message=$(window_of "$second") || fail "the second start showed nothing"
    # The message takes keys a moment after it shows: Return is given again until it has ended
    # the second start, or no longer shows.
    for _ in $(seq 10); do
        kill -0 "$second" 2>/dev/null || break
        if viewable "$message"; then
            timeout 5 xdotool windowactivate --sync "$message" 2>/dev/null && xdotool key Return
        fi
        for _ in $(seq 10); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
    done
    kill -0 "$second" 2>/dev/null && fail "the second start still runs after its message"
    second_status=0
    wait "$second" || second_status=$?
}

start_program
first=$pid
first_window=$window
trace=$(md5sum <"$program/debug.txt")
board=$(md5sum <"$program/defautabc")
xdotool windowminimize --sync "$first_window"
viewable "$first_window" && fail "the first window could not be minimized"

start_second_and_answer
[ "$second_status" -eq 0 ] || { cat "$work/second.log"; fail "the second start ended with $second_status"; }
kill -0 "$first" 2>/dev/null || fail "the first program ended"
for _ in $(seq 50); do
    viewable "$first_window" && [ "$(xdotool getactivewindow 2>/dev/null)" = "$first_window" ] && break
    sleep 0.1
done
viewable "$first_window" || fail "the first window is still minimized"
[ "$(xdotool getactivewindow)" = "$first_window" ] || fail "the first window is not in front"
[ "$(visible_windows 1 | wc -l)" -eq 1 ] || fail "more than one window named Lexi-Bloc"
[ "$(md5sum <"$program/debug.txt")" = "$trace" ] || fail "the second start wrote the first's trace"
[ "$(md5sum <"$program/defautabc")" = "$board" ] || fail "the second start wrote the board"

# Killed, the first cannot remove its lock: the next start must run all the same.
kill -KILL "$first"
wait "$first" 2>/dev/null || true
rm -f "$program/debug.txt"
start_program
grep -q '^cha' "$program/defautabc" || fail "the board was lost"
start_second_and_answer
[ "$second_status" -eq 0 ] || fail "the start after the kill let a second one run"
quit_by_answering Return
echo "a second start brought the first window back and ended with status 0;" \
    "after a kill the program started again and still ran alone"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whiteboard's session on a 1920 × 1080 screen: the real program started with --plein-ecran
# covers the whole screen; F11 gives back the window fitted to its board, F11 again full screen,
# and Escape the window once more. Usage: e2e_fullscreen.sh <program folder>
set -euo pipefail
# The suite's display is 1600 × 1200: the test takes a screen of a whiteboard's size of its own.
if [ -z "${LEXIBLOC_WHITEBOARD_SCREEN:-}" ]; then
    exec env LEXIBLOC_WHITEBOARD_SCREEN=1 xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$@"
fi
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
set_up_desktop "$1"

"$program/Lexi-Bloc" --plein-ecran &
pid=$!
pids+=("$pid")
window=$(wait_for_window)
[ -n "$window" ] || { echo "FAIL: no window named Lexi-Bloc"; exit 1; }
wait_for_startup "$program"

# True once the client area of the window is "left top width height" $1.
has_geometry() {
    shown=$(geometry "$window")
    [ "$shown" = "$1" ]
}
# Presses the key $1 in the program's window.
press() { xdotool windowactivate --sync "$window" key "$1"; }

full_screen="0 0 1920 1080"
wait_until 30 has_geometry "$full_screen" ||
    { echo "FAIL: started with --plein-ecran, the window is $shown, not $full_screen"; exit 1; }
# The deferred start-up fits the frame to its board: a full-screen window stays as it is.
sleep 0.5
has_geometry "$full_screen" || { echo "FAIL: the start-up's fit made the window $shown"; exit 1; }

# Back to a window of the board's size (1200 × 840), wherever the window manager puts it.
is_fitted() {
    read -r _ _ w h < <(geometry "$window")
    shown="${w}x$h"
    [ "$shown" = "1200x840" ]
}
press F11
wait_until 30 is_fitted || { echo "FAIL: after F11 the window is $shown, not 1200x840"; exit 1; }
press F11
wait_until 30 has_geometry "$full_screen" ||
    { echo "FAIL: after F11 again the window is $shown, not $full_screen"; exit 1; }
press Escape
wait_until 30 is_fitted || { echo "FAIL: after Escape the window is $shown, not 1200x840"; exit 1; }

wmctrl -i -c "$window"
wait_for_exit || { echo "FAIL: the program did not end after its window was closed"; exit 1; }
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; exit 1; }
echo "started full screen at 1920x1080; F11 gave 1200x840, F11 full screen, Escape 1200x840"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On a whiteboard's 1920 × 1080 screen, the real program maximised: a letter dragged from its
# key lands in the cell it is dropped on, and the word is heard. The keys and cells are where the
# keypositions tool puts them for the maximised client size. The test runs its own PulseAudio
# server with a null sink and records its monitor.
# Usage: e2e_maximiseddrag.sh <program folder> <keypositions tool>
set -euo pipefail
# The suite's display is 1600 × 1200: the test takes a screen of a whiteboard's size of its own.
if [ -z "${LEXIBLOC_WHITEBOARD_SCREEN:-}" ]; then
    exec env LEXIBLOC_WHITEBOARD_SCREEN=1 xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$@"
fi
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
keypositions=$2
set_up_desktop "$1"
start_sound_server "$work" lexibloc_capture
start_program

# The client area fills the screen's width, the title bar above it.
is_maximised() {
    read -r left top width height < <(geometry "$window")
    [ "$width" -eq 1920 ] && [ "$height" -gt 1000 ]
}
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
wait_until 30 is_maximised ||
    { echo "FAIL: maximised, the window is ${width}x$height, not 1920 wide"; exit 1; }
sleep 0.5 # the resized frame is painted a moment later
find_key_positions

start_recording "$work/speech.raw"
sleep 0.3 # the recorder connects before the first sound
drag_letter a 7 2
wait_until 30 speech_has_ended "$work/speech.raw" || { echo "FAIL: nothing heard"; exit 1; }
stop_recording
shot=$work/shot.png
import -window "$window" "$shot"

# The tile stands on cell 7 of line 2, and on none of its neighbours.
tile_on() {
    local cx cy
    read -r cx cy < <(cell_position "$1" "$2")
    [ "$(pixel "$shot" "$cx" "$((cy - 12))")" != "$cell_colour" ]
}
tile_on 7 2 || { echo "FAIL: no tile on cell 7 of line 2"; exit 1; }
for neighbour in "6 2" "8 2" "7 1" "7 3"; do
    # shellcheck disable=SC2086 # a column and a line
    ! tile_on $neighbour || { echo "FAIL: a tile on cell $neighbour"; exit 1; }
done
echo "maximised at ${width}x$height: the letter dropped on cell 7 of line 2 stands there; heard"

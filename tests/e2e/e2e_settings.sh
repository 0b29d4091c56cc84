#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A teacher opens the configuration panel from its icon, chooses 4 lines of 10 cells, closes the
# panel and quits. At the next start the board has 4 lines of 10 cells and the panel shows those
# choices. Usage: e2e_settings.sh <program folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
set_up_desktop "$1"

# The text of the panel's lines and cells lists, cut from a screenshot of the screen.
lists_shot() {
    import -window root "$work/screen.png"
    convert "$work/screen.png" -crop "60x16+$((panel_left + 196))+$((panel_top + 234))" +repage "$1-lines.png"
    convert "$work/screen.png" -crop "60x16+$((panel_left + 196))+$((panel_top + 278))" +repage "$1-cells.png"
}
# Two cuts show the same text; the pointer resting on a list tints its background a little.
same() { [ "$(compare -metric AE -fuzz 25% "$1" "$2" null: 2>&1)" = "0" ]; }

open_panel() {
    slowly click $((width - 182 - 18)) 23
    panel=$(window_matching "^Configuration$") || { echo "FAIL: no configuration panel"; exit 1; }
    xdotool windowmove --sync "$panel" 10 700
    sleep 0.5
    read -r panel_left panel_top _ _ < <(geometry "$panel")
}

start_program
open_panel
lists_shot "$work/default"
slowly click_in "$panel" 295 242 # "Nombre de lignes": its list opens
xdotool type --delay 50 4
xdotool key Return
sleep 1
slowly click_in "$panel" 295 286 # "Nombre de cases/lignes"
xdotool type --delay 50 10
xdotool key Return
sleep 1
lists_shot "$work/chosen"
same "$work/default-lines.png" "$work/chosen-lines.png" && { echo "FAIL: lines not chosen"; exit 1; }
same "$work/default-cells.png" "$work/chosen-cells.png" && { echo "FAIL: cells not chosen"; exit 1; }
slowly click_in "$panel" 710 511 # OK
# The frame is fitted to the new board.
read -r left top width height < <(geometry "$window")
quit_by_answering Return
[ "$(stat -c %s "$program/defaut")" -eq 4176 ] || { echo "FAIL: no settings record"; exit 1; }

start_program
board=$work/board.png
import -window "$window" "$board"
# 10 cells of 40 px centred in 1200 px from x = 400; lines 65 px apart from y = 90.
for line in 0 3; do
    for col in 0 9; do
        [ "$(pixel "$board" $((420 + 40 * col)) $((110 + 65 * line)))" = "$cell_colour" ] ||
            { echo "FAIL: no cell $col of line $line"; exit 1; }
    done
done
[ "$(pixel "$board" 840 110)" = "$board_background" ] || { echo "FAIL: an eleventh cell"; exit 1; }
[ "$(pixel "$board" 380 110)" = "$board_background" ] || { echo "FAIL: a cell left of the board"; exit 1; }
# The keyboard sits right under the fourth line, where a fifth line would be.
[ "$(pixel "$board" 335 380)" = "$panel_colour" ] || { echo "FAIL: no keyboard under line 4"; exit 1; }
open_panel
lists_shot "$work/restarted"
same "$work/chosen-lines.png" "$work/restarted-lines.png" || { echo "FAIL: lines not shown"; exit 1; }
same "$work/chosen-cells.png" "$work/restarted-cells.png" || { echo "FAIL: cells not shown"; exit 1; }
echo "4 lines of 10 cells kept from one run to the next, and shown by the panel"

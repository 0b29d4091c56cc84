#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program restores a saved French board: its letters show as tiles on their cells, the
# empty cells and the keyboard panel in their colours. Usage: e2e_board.sh <program folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
set_up_desktop "$1"
save_board 0 chat
start_program
# The tiles of the restored board are painted after the frame.
sleep 0.5
shot=$work/board.png
import -window "$window" "$shot"

# 1200 x 840: board of 22 cells of 40 px from x = 160, y = 90; keyboard panel from (330, 495).
for col in 0 1 2 3; do
    centre=$(pixel "$shot" $((160 + 40 * col + 20)) 110)
    [ "$centre" != "$cell_colour" ] || { echo "FAIL: no tile on cell $col"; exit 1; }
done
[ "$(pixel "$shot" 340 110)" = "$cell_colour" ] || { echo "FAIL: cell 4 is not empty: $(pixel "$shot" 340 110)"; exit 1; }
[ "$(pixel "$shot" 335 600)" = "$panel_colour" ] || { echo "FAIL: no keyboard panel: $(pixel "$shot" 335 600)"; exit 1; }
echo "saved board restored as four tiles, keyboard panel shown"

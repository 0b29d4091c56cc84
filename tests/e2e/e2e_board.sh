#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program restores a saved French board: its letters show as tiles on their cells, the
# empty cells and the keyboard panel in their colours. Usage: e2e_board.sh <program folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
app_dir=$1
program=$(mktemp -d)
shot=$(mktemp --suffix=.png)
scratch_paths+=("$program" "$shot")
trap clean_up EXIT
cp -r "$app_dir"/. "$program"/
printf '$1\r\n$X10\r\n$Y5\r\n#0\r\nchat\r\n' > "$program/defautabc"

start_window_manager
"$program/Lexi-Bloc" &
pids+=("$!")
window=$(wait_for_window)
[ -n "$window" ] || { echo "FAIL: no window named Lexi-Bloc"; exit 1; }
wait_for_startup "$program"
sleep 1
import -window "$window" "$shot"

pixel() { convert "$shot" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:; }
# 1200 x 840: board of 22 cells of 40 px from x = 160, y = 90; keyboard panel from (330, 495).
cell_colour=57,208,203
panel_colour=37,188,183
for col in 0 1 2 3; do
    centre=$(pixel $((160 + 40 * col + 20)) 110)
    [ "$centre" != "$cell_colour" ] || { echo "FAIL: no tile on cell $col"; exit 1; }
done
[ "$(pixel 340 110)" = "$cell_colour" ] || { echo "FAIL: cell 4 is not empty: $(pixel 340 110)"; exit 1; }
[ "$(pixel 335 600)" = "$panel_colour" ] || { echo "FAIL: no keyboard panel: $(pixel 335 600)"; exit 1; }
echo "saved board restored as four tiles, keyboard panel shown"

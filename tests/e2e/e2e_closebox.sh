#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A child places letters, then the window is closed with its close box (through the window
# manager, as a click on the title bar's cross does) while the exercise editor is open beside
# it: the program ends at once, without a question, and the letters are in the saved board.
# Usage: e2e_closebox.sh <program folder> <keypositions tool>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
keypositions=$2
set_up_desktop "$1"
start_program
find_key_positions

drag_letter l 0
drag_letter a 1
board_holds_la() { grep -q '^la *'$'\r''\?$' "$program/defautabc" 2>/dev/null; }
if board_holds_la; then
    echo "FAIL: the board was saved before the window was closed"
    exit 1
fi
slowly click $((width - 241 - 18)) 23 # "Module d'édition"
window_matching 'dition du texte' >/dev/null || { echo "FAIL: no editor"; exit 1; }
# The server hands the program the close request after the release that landed the last tile.
wmctrl -i -c "$window"
wait_for_exit || { echo "FAIL: the program still runs after its window was closed"; exit 1; }
[ "$status" -eq 0 ] || { echo "FAIL: the program ended with $status"; exit 1; }
board_holds_la || { echo "FAIL: the letters placed were not kept:"; cat -A "$program/defautabc"; exit 1; }
echo "closed with the close box: ended at once, the board \"la\" kept"

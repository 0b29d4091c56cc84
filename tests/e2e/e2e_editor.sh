#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A teacher opens the editor with its icon and types "le [chat]": the board shows "le" and the
# hidden cells of "chat", and reading the board aloud is heard. The exercise is saved through
# the file dialog, the board cleared, and the file opened again: the board is back.
# Usage: e2e_editor.sh <program folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
set_up_desktop "$1"
start_sound_server "$work" lexibloc_editor

# Board of 22 cells of 40 px from x = 160, y = 90 in a 1200 px wide client.
board=$work/board.png
# The board shows "le" and the first hidden cell of "chat", within a minute.
board_shows_le_chat() {
    wait_until 60 shows_le_chat && return 0
    echo "FAIL: the board does not show \"le\" and a hidden cell ($1)"
    exit 1
}
# One look for board_shows_le_chat.
shows_le_chat() {
    import -window "$window" "$board"
    [ "$(pixel "$board" 180 110)" != "$cell_colour" ] &&
        [ "$(pixel "$board" 220 110)" != "$cell_colour" ] &&
        [ "$(pixel "$board" 300 90)" = "0,0,255" ]
}
# The board shows an empty first cell.
shows_empty_board() {
    import -window "$window" "$board"
    [ "$(pixel "$board" 180 110)" = "$cell_colour" ]
}
# A click on the editor's client point ($1, $2), the editor brought to the front first: the
# board's window may lie over it.
editor_click() {
    bring_to_front "$editor"
    slowly click_in "$editor" "$1" "$2"
}
# Whether the file dialog `dialog` has closed.
dialog_closed() { ! xwininfo -id "$dialog" 2>/dev/null | grep -q IsViewable; }
# Types a file's path $3 into the file dialog that the editor's button at ($1, $2) opens.
answer_file_dialog() {
    editor_click "$1" "$2"
    dialog=$(window_matching '^(Enregistrer|Ouvrir)') || { echo "FAIL: no file dialog"; exit 1; }
    type_into_file_dialog "$dialog" "$3"
    wait_until 30 dialog_closed && return 0
    echo "FAIL: the file dialog stayed open"
    exit 1
}

start_program
slowly click $((width - 241 - 18)) 23 # "Module d'édition"
editor=$(window_matching 'dition du texte') || { echo "FAIL: no editor"; exit 1; }
xdotool windowmove --sync "$editor" 650 720
sleep 0.5
slowly click_in "$editor" 200 100
xdotool type --delay 60 'le [chat]'
sleep 1
board_shows_le_chat typed

record_reading "$work/heard.raw" 2.6 # "Lecture vocale du texte"
voiced=$(voiced_windows "$work/heard.raw")
echo "speech heard in $voiced windows of 50 ms"
[ "$voiced" -ge 5 ] || { echo "FAIL: the board was not read aloud"; exit 1; }

answer_file_dialog 692 62 "$work/exercice.txt" # Enregistrer
# The file is written once the dialog has returned, which may come after its window is gone.
wait_until 30 test -s "$work/exercice.txt" || { echo "FAIL: no exercise file"; ls "$program"/*.txt 2>/dev/null; exit 1; }
editor_click 692 98 # Effacer tout
wait_until 60 shows_empty_board || { echo "FAIL: the board was not cleared"; exit 1; }
answer_file_dialog 692 26 "$work/exercice.txt" # Ouvrir
board_shows_le_chat "opened again"
echo "typed, heard, saved, cleared and opened again"

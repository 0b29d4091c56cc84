#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A teacher opens the editor with its icon and types "le [chat]": the board shows "le" and the
# hidden cells of "chat", and reading the board aloud is heard. The exercise is saved through
# the file dialog, the board cleared, and the file opened again: the board is back.
# Usage: e2e_editor.sh <program folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
app_dir=$1
work=$(mktemp -d)
scratch_paths+=("$work")
trap clean_up EXIT
program=$work/program
mkdir "$program"
cp -r "$app_dir"/. "$program"/
start_sound_server "$work" lexibloc_editor

click() { xdotool mousemove "$1" "$2" click 1; sleep 0.6; }
pixel() {
    convert "$work/board.png" -format \
        "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:
}
# Board of 22 cells of 40 px from x = 160, y = 90 in a 1200 px wide client.
cell_colour=57,208,203
# The board shows "le" and the first hidden cell of "chat", within five seconds.
board_shows_le_chat() {
    for _ in $(seq 10); do
        import -window "$window" "$work/board.png"
        [ "$(pixel 180 110)" != "$cell_colour" ] && [ "$(pixel 220 110)" != "$cell_colour" ] &&
            [ "$(pixel 300 90)" = "0,0,255" ] && return 0
        sleep 0.5
    done
    echo "FAIL: the board does not show \"le\" and a hidden cell ($1)"
    exit 1
}
# A click on the editor, brought to the front first: the board's window may lie over it.
editor_click() {
    xdotool windowactivate --sync "$editor"
    sleep 0.3
    click "$1" "$2"
}
# Types a file's path into the file dialog that the editor's button at ($1, $2) opens.
answer_file_dialog() {
    editor_click "$1" "$2"
    dialog=$(window_matching '^(Enregistrer|Ouvrir)') || { echo "FAIL: no file dialog"; exit 1; }
    xdotool windowactivate --sync "$dialog"
    sleep 0.3
    xdotool key ctrl+a
    xdotool type --delay 20 "$3"
    xdotool key Return
    for _ in $(seq 50); do
        xwininfo -id "$dialog" 2>/dev/null | grep -q IsViewable || return 0
        sleep 0.1
    done
    echo "FAIL: the file dialog stayed open"
    exit 1
}

start_window_manager
"$program/Lexi-Bloc" &
pids+=("$!")
window=$(wait_for_window)
[ -n "$window" ] || { echo "FAIL: no window named Lexi-Bloc"; exit 1; }
wait_for_startup "$program"
sleep 0.5
read -r left top width _ < <(geometry "$window")
click $((left + width - 241 - 18)) $((top + 23)) # "Module d'édition"
editor=$(window_matching '^Edition du texte') || { echo "FAIL: no editor"; exit 1; }
xdotool windowmove --sync "$editor" 650 720
sleep 0.5
read -r editor_left editor_top _ _ < <(geometry "$editor")
click $((editor_left + 200)) $((editor_top + 100))
xdotool type --delay 60 'le [chat]'
sleep 1
board_shows_le_chat typed

parec -d lexibloc_editor.monitor --rate=22050 --channels=1 --format=s16le >"$work/heard.raw" &
recorder=$!
pids+=("$recorder")
sleep 0.3
click $((left + 292)) $((top + 23)) # "Lecture vocale du texte"
sleep 2
end_processes "$recorder"
voiced=$(voiced_windows "$work/heard.raw")
echo "speech heard in $voiced windows of 50 ms"
[ "$voiced" -ge 5 ] || { echo "FAIL: the board was not read aloud"; exit 1; }

answer_file_dialog $((editor_left + 692)) $((editor_top + 62)) "$work/exercice.txt" # Enregistrer
# The file is written once the dialog has returned, which may come after its window is gone.
for _ in $(seq 50); do [ -s "$work/exercice.txt" ] && break; sleep 0.1; done
[ -s "$work/exercice.txt" ] || { echo "FAIL: no exercise file"; ls "$program"/*.txt 2>/dev/null; exit 1; }
editor_click $((editor_left + 692)) $((editor_top + 98)) # Effacer tout
for _ in $(seq 10); do
    import -window "$window" "$work/board.png"
    [ "$(pixel 180 110)" = "$cell_colour" ] && break
    sleep 0.5
done
[ "$(pixel 180 110)" = "$cell_colour" ] || { echo "FAIL: the board was not cleared"; exit 1; }
answer_file_dialog $((editor_left + 692)) $((editor_top + 26)) "$work/exercice.txt" # Ouvrir
board_shows_le_chat "opened again"
echo "typed, heard, saved, cleared and opened again"

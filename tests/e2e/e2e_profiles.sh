#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Children of one account: the chooser shows Léa's tile at start, which opens her folder; she
# takes the dictation of her own list "animaux" and writes "chat": the instruction and each
# letter are heard, the reward's picture plays, then the congratulation is heard, and her
# progress record holds the item's line. The teacher adds Tom in the "Élèves" window; "Changer
# d'élève" shows both tiles, and Tom's opens his empty board in the same process, Léa's lock
# released. The "Progrès" window opened then reads Léa's record. A second program, of another
# session, is refused Tom while the first has him, and opens Léa. The test runs its own
# PulseAudio server with a null sink and records its monitor.
# Usage: e2e_profiles.sh <program folder> <keypositions tool>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
keypositions=$2
progresscheck=$(dirname "$2")/progresscheck
[ -x "$progresscheck" ] || { echo "FAIL: no $progresscheck"; exit 1; }
set_up_desktop "$1"
children=$program/eleves
lea=$children/eleve-1
tom=$children/eleve-2
mkdir -p "$lea/Liste-de-mots"
printf 'Léa\nlapin\n' >"$lea/profil.txt"
printf 'chat\r\n' >"$lea/Liste-de-mots/animaux.txt"
start_sound_server "$work" lexibloc_profiles

# The client centre "x y" of the tile $2 (0 for the first, in the order of the names) of the
# chooser $1 showing $3 tiles on one row: tiles of 220 px, 18 px apart, centred under the
# question.
tile_centre() {
    local w
    read -r _ _ w _ < <(geometry "$1")
    echo $((w / 2 + (2 * $2 - $3 + 1) * 119)) 210
}
# Whether the chooser $1 shows the tile $2 of $3 painted on its ground $4: a tile clicked
# before it shows takes no click.
tile_painted() {
    local cx cy
    read -r cx cy < <(tile_centre "$1" "$2" "$3")
    import -window "$1" "$work/tiles.png" 2>/dev/null &&
        [ "$(pixel "$work/tiles.png" $((cx - 100)) "$cy")" = "$4" ]
}
# Waits for the chooser, then clicks its tile $1 of $2, whose ground is $3 ("r,g,b").
choose_tile() {
    local x y cx cy
    chooser=$(window_matching '^Lexi-Bloc - Qui es-tu \?$') ||
        { echo "FAIL: no chooser"; return 1; }
    wait_until 60 tile_painted "$chooser" "$1" "$2" "$3" ||
        { echo "FAIL: the chooser shows no tile $1 of $2"; return 1; }
    read -r x y _ _ < <(geometry "$chooser")
    read -r cx cy < <(tile_centre "$chooser" "$1" "$2")
    xdotool mousemove $((x + cx)) $((y + cy)) click 1
}
first_ground=255,243,196
second_ground=215,240,255
# Whether the board's frame, fitted at the end of the start-up, is painted: the keyboard's
# panel shows between its keys "a" and "z" where the positions of the window's size put them.
board_painted() {
    local ax ay zx
    read -r ax ay < <(key_position a)
    read -r zx _ < <(key_position z)
    import -window "$window" "$work/board.png" 2>/dev/null &&
        [ "$(pixel "$work/board.png" $(((ax + zx) / 2)) "$ay")" = "$panel_colour" ]
}
# The program's window once it shows the child $1 in its title, has started on their folder $2
# and painted its fitted frame.
wait_for_child() {
    window=$(window_matching "^Lexi-Bloc - $1\$") || { echo "FAIL: no window for $1"; return 1; }
    wait_for_startup "$2"
    read -r left top width height < <(geometry "$window")
    find_key_positions
    wait_until 60 board_painted || { echo "FAIL: $1's board is not painted"; return 1; }
}
# Whether a recorder of start_recording takes the sink's sound: what plays before is not heard.
recorder_listens() { pactl list short source-outputs 2>/dev/null | grep -q .; }
# True once the recording $1 holds speech followed by a second of silence: the pauses inside
# the congratulation are shorter.
speech_over() {
    local span after
    read -r span after < <(speech_span "$1")
    [ "$span" -gt 0 ] && [ "$after" -gt 22050 ]
}
# Records into $1 while the command after it runs, until what it made the program say has
# ended; fails when nothing is heard.
record_speech() {
    local file=$1
    shift
    start_recording "$file"
    wait_until 30 recorder_listens || { echo "FAIL: the recorder does not listen"; return 1; }
    "$@"
    wait_until 60 speech_over "$file" || { echo "FAIL: nothing heard after $*"; return 1; }
    stop_recording
}
# The fields list, item and kind of the event lines of the progress record $1, tab-separated,
# the columns found by their names as the record's reader finds them.
progress_items() {
    awk -F '\t' 'NR == 1 { for (i = 1; i <= NF; i++) column[$i] = i; next }
        { print $(column["liste"]) "\t" $(column["élément"]) "\t" $1 }' "$1"
}
# Whether no window named after the pattern $1 shows.
is_hidden() { ! window_named "$1"; }
record_holds() { [ "$("$progresscheck" "$1" 2>/dev/null)" = "$2" ]; }
# Whether the "Progrès" window $1 draws a bar of its chart of items right first time, in the
# chart's own colour, over more than a few thousand pixels: a record read, whatever the layout.
chart_shows_bar() {
    import -window "$1" "$work/progress-window.png" 2>/dev/null || return 1
    bar=$(convert "$work/progress-window.png" -fill black +opaque "rgb(70,130,200)" \
        -fill white -opaque "rgb(70,130,200)" -format "%[fx:round(mean*w*h)]" info:)
    [ "$bar" -gt 5000 ]
}

"$program/Lexi-Bloc" &
pid=$!
pids+=("$pid")
choose_tile 0 1 "$first_ground"
import -window root "$work/chooser.png"
wait_for_child Léa "$lea"
[ -e "$lea/lexi-bloc.lock" ] || { echo "FAIL: Léa's folder is not locked"; exit 1; }

# Léa's dictation, from the list in her own folder; the reward plays silent, so that only
# speech is heard.
silence_sound_effects
open_word_list "$lea/Liste-de-mots/animaux.txt" "$lea"
record_speech "$work/instruction.raw" click 202 23 # "Mot ou phrase suivante"
instruction=$(voiced_windows "$work/instruction.raw")
echo "instruction heard in $instruction windows of 50 ms"
[ "$instruction" -ge 12 ] || { echo "FAIL: the instruction was not heard"; exit 1; }
# "chat" lies on the second line from the middle of the board.
cells=$(awk '$1 == "cell" && $3 == 0' "$work/positions" | wc -l)
first=$((cells / 2 - 2))
import -window "$window" "$work/dictation.png"
read -r cx cy < <(cell_position "$first" 1)
read -r bx by < <(cell_position $((first - 1)) 1)
[ "$(pixel "$work/dictation.png" "$cx" "$cy")" != "$(pixel "$work/dictation.png" "$bx" "$by")" ] ||
    { echo "FAIL: no target cells at $cx $cy (column $first of $cells)"; exit 1; }
# Each letter landed is spoken, with the letters so far, before the next is dragged.
col=$first
for letter in c h a; do
    record_speech "$work/letter-$letter.raw" drag_letter "$letter" "$col" 1
    col=$((col + 1))
done
record_speech "$work/reward.raw" drag_letter t "$col" 1
# The first reward is 2.5 s of flames, silent here; then the congratulation: nothing is heard
# in the recording's first 2.5 s, which end before the flames do.
during=$((22050 * 2 * 5 / 2))
head -c "$during" "$work/reward.raw" >"$work/picture.raw"
tail -c +$((during + 1)) "$work/reward.raw" >"$work/congratulation.raw"
picture=$(voiced_windows "$work/picture.raw")
congratulation=$(voiced_windows "$work/congratulation.raw")
echo "while the picture plays, sound in $picture windows of 50 ms"
echo "congratulation heard in $congratulation windows of 50 ms"
[ "$picture" -le 2 ] || { echo "FAIL: something was heard during the picture"; exit 1; }
# "Bravo!!! tu as écris le mot ::: chat!" lasts longer than the instruction.
[ "$congratulation" -ge 20 ] || { echo "FAIL: no congratulation"; exit 1; }
wait_until 30 record_holds "$lea/progres.tsv" "events 1 skipped 0 cut 0" ||
    { echo "FAIL: Léa's record reads: $("$progresscheck" "$lea/progres.tsv" 2>&1)"; exit 1; }
[ "$(progress_items "$lea/progres.tsv")" = "$(printf 'animaux\tchat\tdictée')" ] ||
    { echo "FAIL: Léa's record holds $(progress_items "$lea/progres.tsv")"; exit 1; }

click $((width - 182 - 18)) 23
panel=$(window_matching "^Configuration$") || { echo "FAIL: no configuration panel"; exit 1; }
click_in "$panel" 502 417 # "Élèves…"
profiles=$(window_matching "^Élèves$") || { echo "FAIL: no Élèves window"; exit 1; }
read -r _ _ profiles_width _ < <(geometry "$profiles")
click_in "$profiles" $((profiles_width - 60)) 25 # "Ajouter…", atop the buttons
form=$(window_matching "^Ajouter un élève$") || { echo "FAIL: no form to add a child"; exit 1; }
bring_to_front "$form"
xdotool type --delay 30 Tom
xdotool key Return # OK, with the first picture
wait_until 30 grep -qx Tom "$tom/profil.txt" 2>/dev/null || { echo "FAIL: Tom not added"; exit 1; }
bring_to_front "$profiles"
xdotool key Escape
wait_until 30 is_hidden '^Élèves$' || { echo "FAIL: the Élèves window stays"; exit 1; }
click_in "$panel" 677 417 # "Changer d'élève"
choose_tile 1 2 "$second_ground"
grep -q animaux "$lea/defaut" || { echo "FAIL: Léa's choice of list was not kept"; exit 1; }
wait_for_child Tom "$tom"
kill -0 "$pid" || { echo "FAIL: the program did not go on"; exit 1; }
[ ! -e "$lea/lexi-bloc.lock" ] || { echo "FAIL: Léa's lock was kept"; exit 1; }
shot=$work/tom.png
import -window "$window" "$shot"
import -window root "$work/tom-screen.png"
# Neither Léa's letters nor her dictation's target cells: Tom has his own board and module.
for line in 0 1; do
    for cell in $first $((first + 1)) $((first + 2)) $((first + 3)); do
        read -r cx cy < <(cell_position "$cell" "$line")
        [ "$(pixel "$shot" "$cx" "$((cy - 12))")" = "$cell_colour" ] ||
            { echo "FAIL: Tom's board shows something on cell $cell of line $line"; exit 1; }
    done
done

# The teacher's view, from Tom's program, reads every child's record of the account.
click $((width - 182 - 18)) 23
panel=$(window_matching "^Configuration$") || { echo "FAIL: no panel for Tom"; exit 1; }
click_in "$panel" 590 461 # "Progrès…"
progress=$(window_matching "^Progrès$") || { echo "FAIL: no Progrès window"; exit 1; }
bring_to_front "$progress"
wait_until 30 chart_shows_bar "$progress" ||
    { echo "FAIL: the Progrès window shows no result"; exit 1; }
echo "the Progrès window's chart shows a bar of $bar pixels"
import -window root "$work/progress.png"
xdotool key Escape
bring_to_front "$panel"
xdotool key Escape

# Another session's program (its own runtime folder): the account's single-program lock is
# that session's, the child's lock is in the child's folder and seen from there.
mkdir -m 700 "$work/other-session"
XDG_RUNTIME_DIR=$work/other-session "$program/Lexi-Bloc" &
second=$!
pids+=("$second")
choose_tile 1 2 "$second_ground"
refusal=$(window_matching '^Lexi-Bloc$') || { echo "FAIL: Tom was not refused"; exit 1; }
import -window root "$work/refused.png"
xdotool windowactivate --sync "$refusal" key Return
choose_tile 0 2 "$first_ground"
window_matching '^Lexi-Bloc - Léa$' >/dev/null || { echo "FAIL: Léa not opened by the second"; exit 1; }
[ -n "${KEEP_SHOTS:-}" ] && cp "$work"/*.png "$KEEP_SHOTS"/
echo "two children chosen by their tiles, each on their own files and dictation, the teacher's" \
    "view reading both, one program each"

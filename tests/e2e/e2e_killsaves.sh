#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program is killed (SIGKILL) a few milliseconds after the click that makes it save, fifty
# times, in turn during a module switch ("123"), a quit, a change in the configuration panel and
# the leaving of the puzzle. After every kill each of its files holds byte for byte what it held
# before the save or what the save writes, none is missing that existed, and the next start
# removes whatever the kill left beside them. The delays come from a printed seed:
# KILLSAVES_SEED=<seed> replays them.
# Then the saves to the teacher's files, a saved puzzle (".pz"), a word list and an exercise,
# each over an older file through its file dialog, are killed at their worst moment, the
# temporary written and not yet renamed (a library preloaded into the program kills it there):
# the older file is whole, and saving or opening that file again removes the temporary, and
# nothing else of its folder.
# Last, the progress record, a file that only grows: the program is killed in the middle of
# writing a dictation item's line (the preloaded library writes half of it, then kills), and
# then a few times at random moments around the item's end. The record stays readable each
# time, with at most its last line cut, and the next item's line after a cut one is whole.
# Usage: e2e_killsaves.sh <program folder> <keypositions tool>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
keypositions=$2
kill_before_rename=$(dirname "$2")/killbeforerename.so
[ -f "$kill_before_rename" ] || { echo "FAIL: no $kill_before_rename"; exit 1; }
progresscheck=$(dirname "$2")/progresscheck
[ -x "$progresscheck" ] || { echo "FAIL: no $progresscheck"; exit 1; }
set_up_desktop "$1"

own_files=(defaut defautabc defautm defautpuz noavertv choisis)
kinds=(switch quit settings puzzle)
# The file each kind of save writes, whose outcome is counted.
declare -A target=([switch]=defautabc [quit]=defautabc [settings]=defaut [puzzle]=defautpuz)
kill_count=50
# Started with xdotool, a click has the program saving some 0 to 25 ms later on a busy two-core
# machine; kills after 30 ms only ever found the saves done.
longest_delay=30

seed=${KILLSAVES_SEED:-$((RANDOM * 32768 + RANDOM))}
RANDOM=$seed
echo "seed $seed (KILLSAVES_SEED=$seed replays the delays)"

# Anything else that shows in the folder after a kill was left by it.
known=$work/known-names
{ ls -A "$program"; printf '%s\n' "${own_files[@]}" debug.txt; } | sort -u >"$known"
strays() { ls -A "$program" | sort | comm -23 - "$known"; }

# The files of one state of the folder are kept in a folder of their own; a file absent there
# is absent from the state.
put_files() {
    for name in "${own_files[@]}"; do
        rm -f "$program/$name"
        [ ! -f "$1/$name" ] || cp "$1/$name" "$program/$name"
    done
}
snapshot() {
    mkdir -p "$1"
    for name in "${own_files[@]}"; do
        [ ! -f "$program/$name" ] || cp "$program/$name" "$1/$name"
    done
}
# Whether the file $1 of the folder holds exactly the file $2; an absent $2 matches nothing.
holds() { [ -f "$2" ] && cmp -s "$program/$1" "$2"; }

# The trace of a program killed before is no sign that this one started.
start_afresh() {
    rm -f "$program/debug.txt"
    start_program
}
stop_program() {
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
# A middle part of the board, where entering the puzzle shows pieces instead of cells.
board_picture() {
    import -window "$window" -crop 400x300+400+250 +repage rgb:- 2>/dev/null | md5sum
}
# The leftovers are checked by name: a save the new start makes meanwhile has its own.
expect_leftovers_gone() {
    for name in "${leftovers[@]}"; do
        [ ! -e "$program/$name" ] ||
            { echo "FAIL: $name, left by the last kill, is still there after a start"; exit 1; }
    done
}
wait_until_rewritten() { wait_until 30 rewritten "$1" "$2"; }
rewritten() { [ -f "$program/$1" ] && ! holds "$1" "$2"; }

picture_differs() { [ "$(board_picture)" != "$1" ]; }

# Brings the program to the click that saves, and sets x and y to the client point of that
# click and `clicked` to what it is on. The puzzle is left by the abc icon or by the quit icon,
# drawn from the seed.
prepare_save() {
    case $1 in
    switch | quit)
        # A board left as its file holds it is not written again: the child adds a letter.
        [ -s "$work/positions" ] || find_key_positions
        drag_letter s 15
        if [ "$1" = switch ]; then
            x=23 y=108 clicked="the 123 icon"
        else
            x=$((width - 23)) y=23 clicked="the quit icon"
        fi
        ;;
    settings)
        click $((width - 200)) 23
        panel=$(window_matching "^Configuration$") ||
            { echo "FAIL: no configuration panel"; exit 1; }
        local panel_left panel_top
        read -r panel_left panel_top _ _ < <(geometry "$panel")
        # "Placement automatique sur clic", a box whose click writes the settings at once.
        x=$((panel_left - left + 40)) y=$((panel_top - top + 33)) clicked="a box of the panel"
        ;;
    puzzle)
        local before
        before=$(board_picture)
        click 23 198
        wait_until 30 picture_differs "$before" || { echo "FAIL: the puzzle did not show"; exit 1; }
        if [ $((RANDOM % 2)) -eq 0 ]; then
            x=23 y=63 clicked="the abc icon in the puzzle"
        else
            x=$((width - 23)) y=23 clicked="the quit icon in the puzzle"
        fi
        ;;
    esac
}

# The folder each kind starts from: boards with LF line ends and other text than the program
# writes (it writes CR LF), so that a board saved can be told from one kept. No settings file
# for the board saves: with one, the start itself would rewrite the board.
base=$work/base
mkdir -p "$base"
printf '$1\n$X10\n$Y5\n#0\nle chat dort\n' >"$base/defautabc"
printf '$2\n$X10\n$Y5\n#0\n12 + 3\n' >"$base/defautm"
for kind in "${kinds[@]}"; do cp -r "$base" "$work/before-$kind"; done

# A kept puzzle and a settings file, written by the program itself.
put_files "$base"
start_afresh
prepare_save puzzle
click 23 63
wait_until_rewritten defautpuz /dev/null ||
    { echo "FAIL: leaving the puzzle kept nothing"; exit 1; }
prepare_save settings
click "$x" "$y"
wait_until_rewritten defaut /dev/null || { echo "FAIL: the panel wrote no settings"; exit 1; }
stop_program
# The padding after the picture path is read past and written as zeros: the puzzle saved back
# unchanged differs from this one in that byte only.
cp "$program/defautpuz" "$work/before-puzzle/defautpuz"
printf 'x' | dd of="$work/before-puzzle/defautpuz" bs=1 seek=999 conv=notrunc status=none
# The box is checked in this one; the save of a click clears it again.
cp "$program/defaut" "$work/before-settings/defaut"

# What each save writes, from a run of each kind that is not killed.
for kind in "${kinds[@]}"; do
    put_files "$work/before-$kind"
    start_afresh
    holds "${target[$kind]}" "$work/before-$kind/${target[$kind]}" ||
        { echo "FAIL: the start rewrote ${target[$kind]}: no kill could catch its save"; exit 1; }
    prepare_save "$kind"
    click "$x" "$y"
    wait_until_rewritten "${target[$kind]}" "$work/before-$kind/${target[$kind]}" ||
        { echo "FAIL: the $kind save did not write ${target[$kind]}"; exit 1; }
    stop_program
    snapshot "$work/after-$kind"
    before_size=$(stat -c %s "$work/before-$kind/${target[$kind]}")
    after_size=$(stat -c %s "$work/after-$kind/${target[$kind]}")
    echo "$kind writes ${target[$kind]}: $before_size bytes before the save, $after_size after"
done

declare -A kept=() written=() left_behind=()
leftovers=()
for ((round = 0; round < kill_count; round++)); do
    kind=${kinds[round % ${#kinds[@]}]}
    put_files "$work/before-$kind"
    start_afresh
    expect_leftovers_gone
    prepare_save "$kind"
    delay=$((RANDOM % (longest_delay + 1)))
    point_at "$x" "$y"
    xdotool click 1 &
    clicker=$!
    sleep "$(printf '0.%03d' "$delay")"
    kill -KILL "$pid" ||
        { echo "FAIL: kill $round ($kind): the program had ended before the kill"; exit 1; }
    # Silently: the shell would report the kill, which is the test's own.
    { wait "$clicker"; wait "$pid"; } 2>/dev/null || true

    outcome=
    for name in "${own_files[@]}"; do
        before=$work/before-$kind/$name after=$work/after-$kind/$name
        if [ ! -f "$program/$name" ]; then
            [ ! -f "$before" ] ||
                { echo "FAIL: kill $round ($kind, $delay ms): $name is gone"; exit 1; }
            state=before
        elif holds "$name" "$before"; then
            state=before
        elif holds "$name" "$after"; then
            state=after
        else
            echo "FAIL: kill $round ($kind, $delay ms): $name ($(stat -c %s "$program/$name")" \
                "bytes) is neither its old content nor its new one"
            od -c "$program/$name" | head -n 5
            exit 1
        fi
        [ "$name" != "${target[$kind]}" ] || outcome=$state
    done
    mapfile -t leftovers < <(strays)
    case $outcome in
    before) kept[$kind]=$((${kept[$kind]:-0} + 1)) ;;
    after) written[$kind]=$((${written[$kind]:-0} + 1)) ;;
    esac
    [ ${#leftovers[@]} -eq 0 ] || left_behind[$kind]=$((${left_behind[$kind]:-0} + 1))
    [ "$outcome" = before ] && said=old || said=new
    echo "kill $round: $delay ms after a click on $clicked: ${target[$kind]} $said" \
        "${leftovers[*]:+(left }${leftovers[*]}${leftovers[*]:+)}"
done

# The start after the last kill.
start_afresh
expect_leftovers_gone
stop_program

total_left=0
mixed=0
for kind in "${kinds[@]}"; do
    echo "$kind: ${kept[$kind]:-0} old, ${written[$kind]:-0} new," \
        "${left_behind[$kind]:-0} with a temporary left"
    total_left=$((total_left + ${left_behind[$kind]:-0}))
    [ "${kept[$kind]:-0}" -eq 0 ] || [ "${written[$kind]:-0}" -eq 0 ] || mixed=$((mixed + 1))
done
# Kills that all fell before or all after the saves would prove nothing.
[ "$total_left" -gt 0 ] || [ "$mixed" -gt 0 ] ||
    { echo "FAIL: no kill fell during a save (seed $seed): the delays miss the saves"; exit 1; }
echo "$kill_count kills during saves: every file whole, old or new, and what they left removed" \
    "at the next start"

# Kills before the rename, of saves to the teacher's files. Each starts from a folder of their
# own holding the older file, a file whose name only looks like a temporary of it, and another
# file's temporary; neither of those two may ever be removed.
docs=$work/documents
declare -A document=([pz]=partie.pz [list]=animaux.txt [exercise]=exercice.txt)
put_documents() {
    rm -rf "$docs"
    mkdir -p "$docs"
    cp "$work/before-puzzle/defautpuz" "$docs/partie.pz"
    printf 'chat\r\nchien\r\n' >"$docs/animaux.txt"
    printf '$1\r\n$X10\r\n$Y5\r\n#0\r\nle chat dort\r\n' >"$docs/exercice.txt"
    local each
    for each in "${document[@]}"; do
        cp "$docs/$each" "$work/older-$each"
        printf 'keep' >"$docs/$each.backup"
    done
    printf 'keep' >"$docs/autre.txt.lexibloc-Ab12Cd"
}
# The temporaries left beside the document $1.
temporaries_of() { find "$docs" -maxdepth 1 -name "$1.lexibloc-??????" -printf '%f\n'; }
no_temporaries_of() { [ -z "$(temporaries_of "$1")" ]; }
# Sets `box` to a visible window named exactly $1 other than $2, if one shows. By exact name: the
# names hold characters a pattern would read otherwise ("(*.txt )").
question_shows() {
    local id
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        [ "$id" != "$2" ] && [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && box=$id
    done
    [ -n "$box" ]
}
# Answers "Oui" to the question the file dialog named $1 (window $2) asks when the chosen file
# exists: whether to replace it.
confirm_replacing() {
    box=
    wait_until 30 question_shows "$1" "$2" ||
        { echo "FAIL: no question before replacing a file"; exit 1; }
    bring_to_front "$box"
    xdotool key alt+o
}
# Types the path $2 into the file dialog that the click $1 (a command run with its arguments)
# opens, and answers "Oui" when it asks whether to replace the file.
through_file_dialog() {
    local dialog name
    "${@:3}"
    dialog=$(window_matching "^$1") || { echo "FAIL: no file dialog \"$1\""; exit 1; }
    name=$(xdotool getwindowname "$dialog")
    type_into_file_dialog "$dialog" "$2"
    [ "$1" != "Enregistrer" ] || confirm_replacing "$name" "$dialog"
}
# Opens the tool that saves or opens the document of kind $1: the puzzle, the list manager of
# the list module, the exercise editor. Sets `tool` to its window (the program's for the puzzle).
open_tool() {
    case $1 in
    pz)
        prepare_save puzzle
        tool=$window
        ;;
    list)
        slowly click 23 153
        slowly click $((width - 441 - 18)) 23
        tool=$(window_matching '^Listes de mots$') || { echo "FAIL: no list manager"; exit 1; }
        bring_to_front "$tool"
        ;;
    exercise)
        slowly click $((width - 241 - 18)) 23
        tool=$(window_matching 'dition du texte') || { echo "FAIL: no editor"; exit 1; }
        bring_to_front "$tool"
        ;;
    esac
}
# Saves the document of kind $1 through its tool, or with $2 = open opens it (the list is saved
# again: a list is opened by the list manager without any save of it).
save_or_open() {
    local path=$docs/${document[$1]}
    case $1:${2:-save} in
    pz:save) through_file_dialog Enregistrer "$path" click 193 23 ;;
    pz:open) through_file_dialog Ouvrir "$path" click 123 23 ;;
    list:*) through_file_dialog Enregistrer "$path" click_in "$tool" 472 67 ;;
    exercise:save) through_file_dialog Enregistrer "$path" click_in "$tool" 692 62 ;;
    exercise:open) through_file_dialog Ouvrir "$path" click_in "$tool" 692 26 ;;
    esac
}

for kind in pz list exercise; do
    name=${document[$kind]}
    put_documents
    rm -f "$program/debug.txt"
    start_program LD_PRELOAD="$kill_before_rename" KILL_BEFORE_RENAME="$name"
    open_tool "$kind"
    save_or_open "$kind"
    # Silently: the shell would report the kill, which is the test's own.
    wait_for_exit 2>/dev/null || { echo "FAIL: the $kind save was not killed before its rename"; exit 1; }
    [ "$status" -eq 137 ] || { echo "FAIL: the program ended with $status, not killed"; exit 1; }
    cmp -s "$docs/$name" "$work/older-$name" ||
        { echo "FAIL: $name is not the older file after a kill before the rename"; exit 1; }
    mapfile -t temporaries < <(temporaries_of "$name")
    [ ${#temporaries[@]} -eq 1 ] ||
        { echo "FAIL: the killed $kind save left ${#temporaries[@]} temporaries, not one"; exit 1; }
    echo "$kind save killed before its rename: $name whole, $temporaries left beside it"

    start_afresh
    open_tool "$kind"
    save_or_open "$kind" open
    wait_until 30 no_temporaries_of "$name" ||
        { echo "FAIL: opening or saving $name again left $(temporaries_of "$name")"; exit 1; }
    for other in "${document[@]}"; do
        [ "$(cat "$docs/$other.backup")" = keep ] ||
            { echo "FAIL: $other.backup was touched"; exit 1; }
    done
    [ -f "$docs/autre.txt.lexibloc-Ab12Cd" ] ||
        { echo "FAIL: another file's temporary was removed"; exit 1; }
    stop_program
    echo "$kind: $temporaries removed when $name was $([ "$kind" = list ] && echo saved || echo opened) again"
done
echo "saves of a puzzle, a list and an exercise killed before their rename: each older file" \
    "whole, each temporary removed at the next save or opening"

# The progress record. The item "chat" lies on the second line from the middle of the board.
record=$program/progres.tsv
rm -f "$record"
printf 'chat\r\n' >"$work/mots.txt"
# "events N skipped S cut C" as the "Progrès" window reads the record; fails when it cannot.
record_reads() {
    "$progresscheck" "$record" ||
        { echo "FAIL: the progress record cannot be read after a kill"; exit 1; }
}
record_holds() { [ "$("$progresscheck" "$record" 2>/dev/null)" = "$1" ]; }
record_grew() { [ "$(stat -c %s "$record" 2>/dev/null || echo 0)" -gt "$1" ]; }
# The list module (each start shows the French one), "Mot ou phrase suivante", then the four
# letters; the last one ends the item.
dictate_chat() {
    local first
    slowly click 23 153
    slowly click 202 23
    first=$(($(awk '$1 == "cell" && $3 == 0' "$work/positions" | wc -l) / 2 - 2))
    drag_letter c "$first" 1
    drag_letter h $((first + 1)) 1
    drag_letter a $((first + 2)) 1
    drag_letter t $((first + 3)) 1
}

# A whole line first, from a run that is not killed.
start_afresh
find_key_positions
open_word_list "$work/mots.txt"
dictate_chat
wait_until 30 record_holds "events 1 skipped 0 cut 0" ||
    { echo "FAIL: no line for the item written: $(record_reads)"; exit 1; }
stop_program

# Killed with half of the second line written.
rm -f "$program/debug.txt"
start_program LD_PRELOAD="$kill_before_rename" KILL_IN_WRITE=progres.tsv
dictate_chat
wait_for_exit 2>/dev/null || { echo "FAIL: the line's write was not killed"; exit 1; }
[ "$status" -eq 137 ] || { echo "FAIL: the program ended with $status, not killed"; exit 1; }
[ "$(record_reads)" = "events 1 skipped 0 cut 1" ] ||
    { echo "FAIL: after a kill in a line's write the record reads $(record_reads)"; exit 1; }
echo "killed in the middle of a line: the record reads $(record_reads)"

# The next run ends the cut line before its own, which is whole.
start_afresh
dictate_chat
wait_until 30 record_holds "events 2 skipped 1 cut 0" ||
    { echo "FAIL: the line after a cut one: the record reads $(record_reads)"; exit 1; }
stop_program
echo "the next item's line is whole: the record reads $(record_reads)"

# Kills at random moments around the item's end, the line written or not.
for ((round = 0; round < 6; round++)); do
    start_afresh
    size=$(stat -c %s "$record")
    slowly click 23 153
    slowly click 202 23
    first=$(($(awk '$1 == "cell" && $3 == 0' "$work/positions" | wc -l) / 2 - 2))
    drag_letter c "$first" 1
    drag_letter h $((first + 1)) 1
    drag_letter a $((first + 2)) 1
    delay=$((RANDOM % 120))
    drag_letter t $((first + 3)) 1
    sleep "$(printf '0.%03d' "$delay")"
    stop_program
    read -r _ events _ skipped _ cut < <(record_reads)
    [ "$cut" -eq 0 ] && [ "$skipped" -eq 1 ] ||
        { echo "FAIL: kill $round ($delay ms): the record reads $(record_reads)"; exit 1; }
    record_grew "$size" && said="written" || said="not written yet"
    echo "kill $round, $delay ms after the last letter: the line $said, $events items readable"
done
echo "kills while the progress record is written: it stays readable, its lines whole"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A child opens the puzzle, which shows its picture assembled, scatters the pieces, goes to the
# letters and back (the pieces wait where they were thrown), then drags two pieces home: each
# snaps onto its slot, showing there the part of the picture it showed when assembled, and the
# line "N pièces placées" appears at the top. The child quits from the quit icon and answers
# "Oui"; at the next start the puzzle shows the same two pieces in place, the other pieces where
# they were left and the same count.
# Usage: e2e_puzzle.sh <program folder> <keypositions tool>; the puzzlepositions tool is taken
# from the keypositions tool's folder.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
app_dir=$1
puzzlepositions=$(dirname "$2")/puzzlepositions
[ -x "$puzzlepositions" ] || { echo "FAIL: no puzzlepositions tool next to $2"; exit 1; }
work=$(mktemp -d)
scratch_paths+=("$work")
trap clean_up EXIT
program=$work/program
mkdir "$program"
cp -r "$app_dir"/. "$program"/
kept=$program/defautpuz

# Command icons, client pixels.
puzzle_icon=(23 198)
french_icon=(23 63)
scatter_icon=(443 23)

start_window_manager
run_program() {
    "$program/Lexi-Bloc" &
    pid=$!
    pids+=("$pid")
    window=$(wait_for_window)
    [ -n "$window" ] || { echo "FAIL: no window named Lexi-Bloc"; exit 1; }
    wait_for_startup "$program"
    read -r left top width height < <(geometry "$window")
    # Pieces are thrown at least 50 pixels from the top and left edges: the pointer rests there,
    # on no icon (whose bubble would hide part of a screenshot) and on no piece.
    rest=(25 $((height - 25)))
}
# Clicks at client (x, y), then rests the pointer.
click() {
    xdotool mousemove $((left + $1)) $((top + $2)) click 1
    xdotool mousemove $((left + rest[0])) $((top + rest[1]))
}
shot() { import -window "$window" "$1"; }
# How many pixels of the area $1 ("WxH+X+Y", or "" for the whole client) differ between two
# screenshots by more than the fuzz $4 (a percentage).
differing() {
    local extract=()
    [ -z "$1" ] || extract=(-extract "$1")
    compare -metric AE -fuzz "$4%" "${extract[@]}" "$2" "$3" null: 2>&1 || true
}
# Waits until the area $1 of the window shows something else than in the screenshot $2 and holds
# still, then keeps that screenshot as $3. A repaint that has begun is not taken for its end.
wait_for_change() {
    local area=$1 before=$2 after=$3 previous=$work/previous.png current=$work/current.png
    rm -f "$previous"
    for _ in $(seq 100); do
        shot "$current"
        if [ "$(differing "$area" "$before" "$current" 0)" != 0 ] && [ -f "$previous" ] &&
            [ "$(differing "$area" "$previous" "$current" 0)" = 0 ]; then
            mv "$current" "$after"
            return 0
        fi
        mv "$current" "$previous"
        sleep 0.1
    done
    return 1
}
# Switches to the French module and back; leaving the puzzle keeps it in "defautpuz" and coming
# back reads it again. Leaves the puzzle's screenshot in $1.
leave_and_come_back() {
    shot "$work/before-leaving.png"
    click "${french_icon[@]}"
    wait_for_change "" "$work/before-leaving.png" "$work/letters.png" ||
        { echo "FAIL: the French module did not show"; exit 1; }
    click "${puzzle_icon[@]}"
    wait_for_change "" "$work/letters.png" "$1" || { echo "FAIL: the puzzle did not come back"; exit 1; }
}
read_positions() {
    "$puzzlepositions" "$kept" >"$1" || { echo "FAIL: the kept puzzle cannot be read"; exit 1; }
}

# Two loose pieces to take home, from the positions in $1: "index grabX grabY" each, the grab
# point (client pixels) lying on the piece and under no piece drawn above it (loose pieces lie
# over finished ones, a later one over an earlier one; 3 pixels kept from their edges). Of those,
# the two whose slots other loose pieces cover least, and at most by 70 %, so that a screenshot
# shows what each slot holds.
choose_pieces() {
    awk '
        $1 == "piece" { n++; i[n] = $2; x[n] = $3; y[n] = $4; sx[n] = $5; sy[n] = $6
                        w[n] = $7; h[n] = $8; done[n] = $9 }
        function loose(k) { return !done[k] && (x[k] != sx[k] || y[k] != sy[k]) }
        function covered(k, px, py,   m) {
            for (m = 1; m <= n; m++)
                if (m != k && loose(m) && i[m] > i[k] && px >= x[m] - 3 && px < x[m] + w[m] + 3 &&
                    py >= y[m] - 3 && py < y[m] + h[m] + 3) return 1
            return 0
        }
        function slot_visible(k,   px, py, m, hidden, seen) {
            seen = 0
            for (px = sx[k]; px < sx[k] + w[k]; px += 2)
                for (py = sy[k]; py < sy[k] + h[k]; py += 2) {
                    hidden = 0
                    for (m = 1; m <= n && !hidden; m++)
                        if (m != k && loose(m) && px >= x[m] && px < x[m] + w[m] &&
                            py >= y[m] && py < y[m] + h[m]) hidden = 1
                    seen += !hidden
                }
            return seen / (int((w[k] + 1) / 2) * int((h[k] + 1) / 2))
        }
        END {
            for (k = 1; k <= n; k++) {
                if (!loose(k)) continue
                found = 0
                # The centre first, then points halfway to the corners.
                for (corner = 0; corner < 5 && !found; corner++) {
                    fx = corner == 0 ? 0.5 : (corner % 2 ? 0.25 : 0.75)
                    fy = corner == 0 ? 0.5 : (corner < 3 ? 0.25 : 0.75)
                    gx = x[k] + int(w[k] * fx); gy = y[k] + int(h[k] * fy)
                    if (!covered(k, gx, gy)) found = 1
                }
                if (!found) continue
                v = slot_visible(k)
                if (v < 0.3) continue
                printf "%.4f %d %d %d\n", v, i[k], gx, gy
            }
        }' "$1" | sort -k1,1nr -k2,2nr | head -n 2 | awk '{print $2, $3, $4}'
}
# A field of the piece $2 in the positions $1: 3 x, 4 y, 5 slot x, 6 slot y, 7 width, 8 height,
# 9 done.
field() { awk -v piece="$2" -v f="$3" '$1 == "piece" && $2 == piece {print $f}' "$1"; }

# Whether the slot of piece $2 shows in the screenshot $3 what it shows in the assembled puzzle:
# the parts of the slot that loose pieces (of the positions $1, except those named in $4...)
# cover are blacked out in both. Prints the differing and the compared pixels.
slot_compare() {
    local positions=$1 piece=$2 picture=$3
    shift 3
    local sx sy w h
    sx=$(field "$positions" "$piece" 5) sy=$(field "$positions" "$piece" 6)
    w=$(field "$positions" "$piece" 7) h=$(field "$positions" "$piece" 8)
    local masks
    masks=$(awk -v sx="$sx" -v sy="$sy" -v w="$w" -v h="$h" -v skip=" $* " '
        $1 == "piece" && !$9 && ($3 != $5 || $4 != $6) && index(skip, " " $2 " ") == 0 {
            x0 = $3 - sx; y0 = $4 - sy; x1 = x0 + $7 - 1; y1 = y0 + $8 - 1
            if (x0 < 0) x0 = 0; if (y0 < 0) y0 = 0; if (x1 > w - 1) x1 = w - 1; if (y1 > h - 1) y1 = h - 1
            if (x0 <= x1 && y0 <= y1) printf "rectangle %d,%d %d,%d\n", x0, y0, x1, y1
        }' "$positions")
    local draw=(-fill black)
    while read -r rectangle; do [ -z "$rectangle" ] || draw+=(-draw "$rectangle"); done <<<"$masks"
    convert "$work/assembled.png" -crop "${w}x${h}+${sx}+${sy}" +repage "${draw[@]}" "$work/slot-expected.png"
    convert "$picture" -crop "${w}x${h}+${sx}+${sy}" +repage "${draw[@]}" "$work/slot-seen.png"
    local compared
    compared=$(convert -size "${w}x${h}" xc:white "${draw[@]}" -format "%[fx:int(mean*w*h+0.5)]" info:)
    echo "$(differing "" "$work/slot-expected.png" "$work/slot-seen.png" 10) $compared"
}
# Fails unless the slot of piece $2 shows its piece in the screenshot $3 (see slot_compare); 1 %
# of the compared pixels may differ, for the pieces' edges drawn at another moment.
expect_piece_in_slot() {
    local differ compared
    read -r differ compared < <(slot_compare "$@")
    echo "slot of piece $2: $differ of $compared visible pixels differ from the assembled puzzle"
    awk -v d="$differ" -v c="$compared" 'BEGIN { exit !(c > 0 && d <= c / 100) }' ||
        { echo "FAIL: piece $2 does not show on its slot in $(basename "$3")"; exit 1; }
}
# Fails unless piece $2 of the positions $1 lies on its slot and counts as done.
expect_piece_home() {
    local x y sx sy done
    read -r x y sx sy done < <(awk -v piece="$2" '$1 == "piece" && $2 == piece {print $3, $4, $5, $6, $9}' "$1")
    [ "$x,$y" = "$sx,$sy" ] && [ "$done" = 1 ] ||
        { echo "FAIL: piece $2 kept at $x,$y (done $done), not on its slot $sx,$sy ($3)"; exit 1; }
}
# Drags a piece with the left button from client ($1, $2) to ($3, $4) in a few steps.
drag() {
    xdotool mousemove $((left + $1)) $((top + $2))
    sleep 0.1
    xdotool mousedown 1
    sleep 0.15
    for step in 1 2 3 4; do
        xdotool mousemove $((left + $1 + ($3 - $1) * step / 5)) $((top + $2 + ($4 - $2) * step / 5))
        sleep 0.05
    done
    xdotool mousemove $((left + $3)) $((top + $4))
    sleep 0.1
    xdotool mouseup 1
    xdotool mousemove $((left + rest[0])) $((top + rest[1]))
}
status_line="300x30+495+8"

run_program
shot "$work/letters-at-start.png"
click "${puzzle_icon[@]}"
wait_for_change "" "$work/letters-at-start.png" "$work/assembled.png" ||
    { echo "FAIL: the puzzle did not show"; exit 1; }

# A scatter can leave no two pieces fit for the test (slots buried under others): scatter again.
chosen=()
for attempt in 1 2 3 4 5; do
    shot "$work/before-scatter.png"
    click "${scatter_icon[@]}"
    wait_for_change "" "$work/before-scatter.png" "$work/scattered-now.png" ||
        { echo "FAIL: the pieces were not scattered"; exit 1; }
    leave_and_come_back "$work/scattered.png"
    read_positions "$work/scattered.txt"
    loose=$(awk '$1 == "piece" && !$9 && ($3 != $5 || $4 != $6)' "$work/scattered.txt" | wc -l)
    [ "$loose" -ge 2 ] || { echo "FAIL: only $loose pieces loose after the scatter"; exit 1; }
    # What was read back is what was shown before leaving.
    [ "$(differing "" "$work/scattered-now.png" "$work/scattered.png" 0)" = 0 ] ||
        { echo "FAIL: the pieces moved between leaving the puzzle and coming back"; exit 1; }
    mapfile -t chosen < <(choose_pieces "$work/scattered.txt")
    [ ${#chosen[@]} -eq 2 ] && break
    echo "scatter $attempt leaves no two pieces to take home in view: scattering again"
done
[ ${#chosen[@]} -eq 2 ] || { echo "FAIL: no scatter left two pieces to take home in view"; exit 1; }
read -r first first_x first_y <<<"${chosen[0]}"
read -r second second_x second_y <<<"${chosen[1]}"
echo "taking home pieces $first (grabbed at $first_x,$first_y) and $second ($second_x,$second_y)"

# Before the drags, the slots show no piece: the checks below see the pieces arrive.
for piece in "$first" "$second"; do
    read -r differ compared < <(slot_compare "$work/scattered.txt" "$piece" "$work/scattered.png" "$first" "$second")
    awk -v d="$differ" -v c="$compared" 'BEGIN { exit !(d > c / 2) }' ||
        { echo "FAIL: the slot of piece $piece already shows it before the drag"; exit 1; }
done

before=$work/scattered.png
for piece in "$first" "$second"; do
    read -r gx gy < <([ "$piece" = "$first" ] && echo "$first_x $first_y" || echo "$second_x $second_y")
    x=$(field "$work/scattered.txt" "$piece" 3) y=$(field "$work/scattered.txt" "$piece" 4)
    sx=$(field "$work/scattered.txt" "$piece" 5) sy=$(field "$work/scattered.txt" "$piece" 6)
    # Released where the piece's corner meets its slot's: the piece follows the pointer at the
    # point where it was grabbed.
    drag "$gx" "$gy" $((gx - x + sx)) $((gy - y + sy))
    wait_for_change "$status_line" "$before" "$work/placed-$piece.png" ||
        { echo "FAIL: no placement counted for piece $piece"; exit 1; }
    before=$work/placed-$piece.png
done
shot "$work/placed.png"
for piece in "$first" "$second"; do
    expect_piece_in_slot "$work/scattered.txt" "$piece" "$work/placed.png" "$first" "$second"
done

# Quitting keeps the puzzle before asking.
click $((width - 23)) 23
confirmation=$(window_matching "^Confirmation$") || { echo "FAIL: no confirmation"; exit 1; }
xdotool windowactivate --sync "$confirmation" key Return
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && { echo "FAIL: the program did not end after Oui"; exit 1; }
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: the program ended with $status"; exit 1; }
read_positions "$work/quit.txt"
for piece in "$first" "$second"; do expect_piece_home "$work/quit.txt" "$piece" "kept at quit"; done
# Nothing else moved: every other piece is kept where the scatter threw it.
others() { awk -v a="$first" -v b="$second" '$1 == "piece" && $2 != a && $2 != b' "$1"; }
[ "$(others "$work/quit.txt")" = "$(others "$work/scattered.txt")" ] ||
    { echo "FAIL: pieces not dragged were kept elsewhere"; exit 1; }

run_program
shot "$work/letters-again.png"
click "${puzzle_icon[@]}"
wait_for_change "" "$work/letters-again.png" "$work/restarted.png" ||
    { echo "FAIL: the puzzle did not show after the restart"; exit 1; }
for piece in "$first" "$second"; do
    expect_piece_in_slot "$work/scattered.txt" "$piece" "$work/restarted.png" "$first" "$second"
done
[ "$(differing "$status_line" "$work/placed.png" "$work/restarted.png" 0)" = 0 ] ||
    { echo "FAIL: the count of placed pieces is not the one left"; exit 1; }
[ "$(differing "" "$work/placed.png" "$work/restarted.png" 0)" = 0 ] ||
    { echo "FAIL: the puzzle does not show as it was left"; exit 1; }
leave_and_come_back "$work/back-again.png"
read_positions "$work/restarted.txt"
for piece in "$first" "$second"; do
    expect_piece_home "$work/restarted.txt" "$piece" "kept after the restart"
done
echo "pieces $first and $second taken home, shown on their slots and kept from one run to the next"

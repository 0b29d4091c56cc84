#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A child opens the puzzle, which shows its picture assembled, scatters the pieces, goes to the
# letters and back (the pieces wait where they were thrown), then drags two pieces home: each
# snaps onto its slot, showing there the part of the picture it showed when assembled, and the
# line above the frame counts "1 pièces placées", then "2". The child quits from the quit icon
# and answers "Oui"; at the next start the puzzle shows the same two pieces in place, the other
# pieces where they were left and the same count.
# Usage: e2e_puzzle.sh <program folder> <keypositions tool>; the puzzlepositions tool is taken
# from the keypositions tool's folder.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
puzzlepositions=$(dirname "$2")/puzzlepositions
[ -x "$puzzlepositions" ] || { echo "FAIL: no puzzlepositions tool next to $2"; exit 1; }
set_up_desktop "$1"
kept=$program/defautpuz

# The start of the line that counts the pieces placed, above the frame: the number shows there.
count_area="50x36+150+50"
# Command icons, client pixels.
puzzle_icon=(23 198)
french_icon=(23 63)
scatter_icon=(443 23)

run_program() {
    start_program
    # Pieces are thrown at least 50 pixels from the top and left edges: the pointer rests there,
    # on no icon (whose bubble would hide part of a screenshot) and on no piece.
    rest=(25 $((height - 25)))
}
# Rests the pointer where it hides nothing and no bubble shows.
rest_pointer() { point_at "${rest[@]}"; }
# Clicks at client (x, y), then rests the pointer.
click_and_rest() { click "$@"; rest_pointer; }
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
    rm -f "$work/previous.png"
    wait_until 60 changed_and_still "$@"
}
# One look for wait_for_change, with its arguments.
changed_and_still() {
    local area=$1 before=$2 after=$3 previous=$work/previous.png current=$work/current.png
    shot "$current"
    if [ "$(differing "$area" "$before" "$current" 0)" != 0 ] && [ -f "$previous" ] &&
        [ "$(differing "$area" "$previous" "$current" 0)" = 0 ]; then
        mv "$current" "$after"
        return 0
    fi
    mv "$current" "$previous"
    return 1
}
# Waits until the window shows exactly the screenshot $1; fails when it never does.
wait_for_picture() { wait_until 60 shows_picture "$1"; }
# One look for wait_for_picture.
shows_picture() {
    shot "$work/current.png"
    [ "$(differing "" "$1" "$work/current.png" 0)" = 0 ]
}
# Switches to the French module and back; leaving the puzzle keeps it in "defautpuz" (before
# the letters show) and coming back reads it again. Fails unless the puzzle comes back exactly
# as it was shown before leaving.
leave_and_come_back() {
    shot "$work/before-leaving.png"
    click_and_rest "${french_icon[@]}"
    wait_for_change "" "$work/before-leaving.png" "$work/letters.png" ||
        { echo "FAIL: the French module did not show"; exit 1; }
    click_and_rest "${puzzle_icon[@]}"
    wait_for_picture "$work/before-leaving.png" ||
        { echo "FAIL: the puzzle did not come back as it was left ($1)"; exit 1; }
}
read_positions() {
    "$puzzlepositions" "$kept" >"$1" || { echo "FAIL: the kept puzzle cannot be read"; exit 1; }
}

# Two loose pieces to take home, from the positions in $1: "index grabX grabY" each. The grab
# point lies on the piece and under no piece drawn above it (loose pieces lie over finished ones,
# a later one over an earlier one; 3 pixels kept from their edges), and no loose piece, the
# piece itself included, lies over its slot: a screenshot shows the empty slot before the drag
# and the piece alone after it. The highest indices first: fewest pieces lie above them. None
# when a loose piece lies over the start of the count's line, which must show.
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
        function slot_clear(k,   m) {
            for (m = 1; m <= n; m++)
                if (loose(m) && x[m] < sx[k] + w[k] && sx[k] < x[m] + w[m] &&
                    y[m] < sy[k] + h[k] && sy[k] < y[m] + h[m]) return 0
            return 1
        }
        END {
            split(count_area, c, /[x+]/)
            for (m = 1; m <= n; m++)
                if (loose(m) && x[m] < c[3] + c[1] && c[3] < x[m] + w[m] &&
                    y[m] < c[4] + c[2] && c[4] < y[m] + h[m]) exit
            for (k = n; k >= 1 && chosen < 2; k--) {
                if (!loose(k) || !slot_clear(k)) continue
                found = 0
                # The centre first, then points halfway to the corners.
                for (corner = 0; corner < 5 && !found; corner++) {
                    fx = corner == 0 ? 0.5 : (corner % 2 ? 0.25 : 0.75)
                    fy = corner == 0 ? 0.5 : (corner < 3 ? 0.25 : 0.75)
                    gx = x[k] + int(w[k] * fx); gy = y[k] + int(h[k] * fy)
                    if (!covered(k, gx, gy)) found = 1
                }
                if (found) { print i[k], gx, gy; chosen++ }
            }
        }' count_area="$count_area" "$1"
}
# A field of the piece $2 in the positions $1: 3 x, 4 y, 5 slot x, 6 slot y, 7 width, 8 height,
# 9 done.
field() { awk -v piece="$2" -v f="$3" '$1 == "piece" && $2 == piece {print $f}' "$1"; }

# How many pixels of the slot of piece $2 (positions $1) differ between the screenshot $3 and
# the assembled puzzle, by more than 10 %; then how many the slot has.
slot_compare() {
    local sx sy w h
    sx=$(field "$1" "$2" 5) sy=$(field "$1" "$2" 6) w=$(field "$1" "$2" 7) h=$(field "$1" "$2" 8)
    echo "$(differing "${w}x${h}+${sx}+${sy}" "$work/assembled.png" "$3" 10) $((w * h))"
}
# Whether the slot of piece $2 shows its piece in the screenshot $3 (arguments as for
# slot_compare): 1 % of its pixels may differ, for an edge drawn a pixel off.
piece_in_slot() {
    local differ pixels
    read -r differ pixels < <(slot_compare "$@")
    echo "slot of piece $2: $differ of $pixels pixels differ from the assembled puzzle" \
        >"$work/slot-report"
    awk -v d="$differ" -v c="$pixels" 'BEGIN { exit !(d != "" && d <= c / 100) }'
}
expect_piece_in_slot() {
    piece_in_slot "$@" ||
        { cat "$work/slot-report"; echo "FAIL: piece $2 does not show on its slot in $(basename "$3")"; exit 1; }
}
# Waits until the window shows piece $2 of the positions $1 on its slot, and keeps that
# screenshot as $3.
wait_for_piece_in_slot() {
    wait_until 60 shows_piece_in_slot "$@" && return 0
    cat "$work/slot-report"
    echo "FAIL: piece $2 did not come to show on its slot"
    exit 1
}
# One look for wait_for_piece_in_slot, with its arguments.
shows_piece_in_slot() {
    shot "$work/current.png"
    piece_in_slot "$1" "$2" "$work/current.png" && mv "$work/current.png" "$3"
}
# Fails unless piece $2 of the positions $1 lies on its slot and counts as done.
expect_piece_home() {
    local x y sx sy done
    read -r x y sx sy done < <(awk -v piece="$2" '$1 == "piece" && $2 == piece {print $3, $4, $5, $6, $9}' "$1")
    [ "$x,$y" = "$sx,$sy" ] && [ "$done" = 1 ] ||
        { echo "FAIL: piece $2 kept at $x,$y (done $done), not on its slot $sx,$sy ($3)"; exit 1; }
}

run_program
shot "$work/letters-at-start.png"
click_and_rest "${puzzle_icon[@]}"
wait_for_change "" "$work/letters-at-start.png" "$work/assembled.png" ||
    { echo "FAIL: the puzzle did not show"; exit 1; }

# A scatter can leave no two pieces fit for the test, or hide the count: scatter again.
chosen=()
for attempt in 1 2 3 4 5; do
    shot "$work/before-scatter.png"
    click_and_rest "${scatter_icon[@]}"
    wait_for_change "" "$work/before-scatter.png" "$work/scattered-now.png" ||
        { echo "FAIL: the pieces were not scattered"; exit 1; }
    leave_and_come_back "scattered"
    read_positions "$work/scattered.txt"
    loose=$(awk '$1 == "piece" && !$9 && ($3 != $5 || $4 != $6)' "$work/scattered.txt" | wc -l)
    [ "$loose" -ge 2 ] || { echo "FAIL: only $loose pieces loose after the scatter"; exit 1; }
    mapfile -t chosen < <(choose_pieces "$work/scattered.txt")
    [ ${#chosen[@]} -eq 2 ] && break
    echo "scatter $attempt hides the slots or the count: scattering again"
done
[ ${#chosen[@]} -eq 2 ] || { echo "FAIL: no scatter left two pieces to take home in view"; exit 1; }
read -r first first_x first_y <<<"${chosen[0]}"
read -r second second_x second_y <<<"${chosen[1]}"
echo "taking home pieces $first (grabbed at $first_x,$first_y) and $second ($second_x,$second_y)"

# Before the drags, the slots show no piece: the checks below see the pieces arrive.
for piece in "$first" "$second"; do
    read -r differ compared < <(slot_compare "$work/scattered.txt" "$piece" "$work/scattered-now.png")
    awk -v d="$differ" -v c="$compared" 'BEGIN { exit !(d > c / 2) }' ||
        { echo "FAIL: the slot of piece $piece already shows it before the drag"; exit 1; }
done

# The first piece is released with its corner exactly on its slot's (it follows the pointer at
# the point where it was grabbed), the second a little off, as a hand lets go: it snaps home.
counted=$work/scattered-now.png
for drop in "$first $first_x $first_y 0 0" "$second $second_x $second_y 12 9"; do
    read -r piece gx gy off_x off_y <<<"$drop"
    x=$(field "$work/scattered.txt" "$piece" 3) y=$(field "$work/scattered.txt" "$piece" 4)
    sx=$(field "$work/scattered.txt" "$piece" 5) sy=$(field "$work/scattered.txt" "$piece" 6)
    drag "$gx" "$gy" $((gx - x + sx + off_x)) $((gy - y + sy + off_y))
    rest_pointer
    wait_for_piece_in_slot "$work/scattered.txt" "$piece" "$work/placed-$piece.png"
    cat "$work/slot-report"
    # The count shows from the first piece placed on, and goes up with each.
    wait_for_change "$count_area" "$counted" "$work/counted-$piece.png" ||
        { echo "FAIL: the count of placed pieces did not change for piece $piece"; exit 1; }
    counted=$work/counted-$piece.png
done
placed=$counted
for piece in "$first" "$second"; do expect_piece_in_slot "$work/scattered.txt" "$piece" "$placed"; done

# Quitting keeps the puzzle before asking.
quit_by_answering Return
read_positions "$work/quit.txt"
for piece in "$first" "$second"; do expect_piece_home "$work/quit.txt" "$piece" "kept at quit"; done
# Nothing else moved: every other piece is kept where the scatter threw it.
others() { awk -v a="$first" -v b="$second" '$1 == "piece" && $2 != a && $2 != b' "$1"; }
[ "$(others "$work/quit.txt")" = "$(others "$work/scattered.txt")" ] ||
    { echo "FAIL: pieces not dragged were kept elsewhere"; exit 1; }

run_program
shot "$work/letters-again.png"
click_and_rest "${puzzle_icon[@]}"
# The puzzle shows exactly as it was left; when it does not, the checks below say what differs.
if ! wait_for_picture "$placed"; then
    wait_for_change "" "$work/letters-again.png" "$work/restarted.png" ||
        { echo "FAIL: the puzzle did not show after the restart"; exit 1; }
    for piece in "$first" "$second"; do
        expect_piece_in_slot "$work/scattered.txt" "$piece" "$work/restarted.png"
    done
    [ "$(differing "$count_area" "$placed" "$work/restarted.png" 0)" = 0 ] ||
        { echo "FAIL: the count of placed pieces is not the one left"; exit 1; }
    echo "FAIL: the puzzle does not show as it was left"
    exit 1
fi
leave_and_come_back "after the restart"
read_positions "$work/restarted.txt"
for piece in "$first" "$second"; do
    expect_piece_home "$work/restarted.txt" "$piece" "kept after the restart"
done
echo "pieces $first and $second taken home, shown on their slots and kept from one run to the next"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A child rests the pointer on a module icon until its pink bubble shows, then clicks the next
# module icon at once, down the column and back up: every click switches the module, whether the
# bubble lay where the click went or not. The bubble takes no click, and it never covers an icon.
# Usage: e2e_hoverbubble.sh <program folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
set_up_desktop "$1"

# Module icons at the first zoom step, client pixels.
declare -A module_icon=([french]="23 63" [math]="23 108" [list]="23 153" [puzzle]="23 198")
bubble_colour="rgb(255,204,255)"

# The screen as the child sees it, the bubble included (it is a window of its own), cut to the
# program's client area.
shot() {
    import -window root "$work/root.png"
    convert "$work/root.png" -crop "${width}x${height}+${left}+${top}" +repage "$1"
}
# Which module the screenshot $1 shows, from icons and the keyboard only one screen has: the
# puzzle's load icon, the list's next-word icon, the letter keyboard (wider than the keypad).
module_shown() {
    if [ "$(pixel "$1" 123 23)" != "$board_background" ]; then
        echo puzzle
    elif [ "$(pixel "$1" 202 23)" != "$board_background" ]; then
        echo list
    elif [ "$(pixel "$1" 400 600)" != "$board_background" ]; then
        echo french
    else
        echo math
    fi
}
# Whether the screen shows module $1 now.
module_is() {
    shot "$work/module.png"
    [ "$(module_shown "$work/module.png")" = "$1" ]
}
# Whether the pink bubble shows now; its place is left in `bubble_place` ("WxH+X+Y").
bubble_shows() {
    shot "$work/bubble.png"
    bubble_place=$(convert "$work/bubble.png" -fill black +opaque "$bubble_colour" \
        -fill white -opaque "$bubble_colour" -format "%@" info: 2>/dev/null)
    [[ $bubble_place != 0x0* ]]
}
# Whether the rectangle "WxH+X+Y" $1 meets the 36 px square icon at the top-left ($2, $3).
meets_icon() {
    local w h x y
    IFS='x+' read -r w h x y <<<"$1"
    [ "$x" -lt $(($2 + 36)) ] && [ "$2" -lt $((x + w)) ] && [ "$y" -lt $(($3 + 36)) ] &&
        [ "$3" -lt $((y + h)) ]
}

start_program
module_is french || { echo "FAIL: the program did not start on the French module"; exit 1; }
# (icon rested on, icon clicked next): down the column, then back up from the puzzle.
steps=("french math" "math list" "list puzzle" "list french" "puzzle list" "list math"
    "math french")
for step in "${steps[@]}"; do
    read -r rested clicked <<<"$step"
    read -r x y <<<"${module_icon[$rested]}"
    point_at "$x" "$y"
    # The rest itself is what the child does: two seconds, twice what the bubble waits for.
    sleep 2
    wait_until 30 bubble_shows || { echo "FAIL: no bubble over the $rested icon"; exit 1; }
    for icon in french math list puzzle; do
        [ "$icon" = "$rested" ] && continue
        read -r ix iy <<<"${module_icon[$icon]}"
        if meets_icon "$bubble_place" $((ix - 18)) $((iy - 18)); then
            echo "FAIL: the bubble of the $rested icon ($bubble_place) covers the $icon icon"
            exit 1
        fi
    done
    read -r x y <<<"${module_icon[$clicked]}"
    click "$x" "$y"
    wait_until 30 module_is "$clicked" ||
        { echo "FAIL: a click on the $clicked icon after resting on $rested did not switch"; exit 1; }
done

# The X server itself hands the pointer to the window below the bubble: the bubble has an empty
# input shape. The question is asked at once after the move, before the program could hide the
# bubble for a pointer that has left the icon.
point_at 600 300
view_window=$(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')
read -r x y <<<"${module_icon[math]}"
point_at "$x" "$y"
sleep 2
wait_until 30 bubble_shows || { echo "FAIL: no bubble over the math icon"; exit 1; }
IFS='x+' read -r w h x y <<<"$bubble_place"
under=$(xdotool mousemove $((left + x + w / 2)) $((top + y + h / 2)) getmouselocation --shell |
    sed -n 's/^WINDOW=//p')
[ "$under" = "$view_window" ] ||
    { echo "FAIL: the pointer over the bubble is in window $under, not the program's $view_window"; exit 1; }
echo "${#steps[@]} module icons clicked each right after the bubble of another: every click switched;" \
    "the bubble takes no pointer"

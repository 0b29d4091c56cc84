#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A teacher chooses 40 cells per line, then the zooms 1,25 and 2,0, on a 1600 x 1200 screen: the
# window never passes the screen's edges, its quit icon and bin stay in view, and the quit icon
# still answers a click. Usage: e2e_screenedges.sh <program folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
set_up_desktop "$1"

screen_width=1600
screen_height=1200

# The bounding box "x y w h" (client pixels) of what is drawn over the background in the square of
# side 60 at the corner $1 (ne or se) of the client area; nothing when it shows only background.
corner_drawing() {
    local x=$((width - 60)) y=0 box
    [ "$1" = se ] && y=$((height - 60))
    import -window root "$work/root.png"
    box=$(convert "$work/root.png" -crop "60x60+$((left + x))+$((top + y))" +repage \
        -bordercolor "rgb($board_background)" -border 1 -fuzz 8% -trim \
        -format "%w %h %X %Y" info: 2>/dev/null) || return 0
    read -r w h bx by <<<"$box"
    # A crop with nothing on it trims to a single pixel.
    [ "$w" -gt 4 ] && [ "$h" -gt 4 ] && echo "$((x + bx - 1)) $((y + by - 1)) $w $h"
}

# The window's frame and client area lie within the screen, and the quit icon and the bin show
# in their corners. $1 names the step for the messages.
stays_on_screen() {
    local frame_right frame_bottom
    read -r left top width height < <(geometry "$window")
    read -r frame_right frame_bottom < <(xwininfo -frame -id "$window" |
        awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
             /Width:/ {w=$2} /Height:/ {h=$2} END {print x + w, y + h}')
    [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$frame_right" -le "$screen_width" ] &&
        [ "$frame_bottom" -le "$screen_height" ] ||
        { echo "FAIL: $1: the window passes the screen (${width}x${height}+${left}+${top})"; return 1; }
    quit_icon=$(corner_drawing ne)
    [ -n "$quit_icon" ] || { echo "FAIL: $1: no quit icon in the top-right corner"; return 1; }
    [ -n "$(corner_drawing se)" ] || { echo "FAIL: $1: no bin in the bottom-right corner"; return 1; }
}
# Whether the window has grown past the default board's width since the last choice.
has_grown() { read -r _ _ width _ < <(geometry "$window"); [ "$width" -gt 1200 ]; }

start_program
slowly click $((width - 182 - 18)) 23
panel=$(window_matching "^Configuration$") || { echo "FAIL: no configuration panel"; exit 1; }
xdotool windowmove --sync "$panel" 10 640
sleep 0.5

slowly click_in "$panel" 295 286 # "Nombre de cases/lignes": its list opens
xdotool type --delay 50 40
xdotool key Return
wait_until 10 has_grown || { echo "FAIL: the window did not grow for 40 cells"; exit 1; }
sleep 0.5
stays_on_screen "40 cells"
read -r _ _ fitted_width fitted_height < <(geometry "$window")

for zoom in "1,2" "2"; do
    slowly click_in "$panel" 295 198 # "Zoom du clavier"
    xdotool type --delay 50 "$zoom"
    xdotool key Return
    sleep 1
    stays_on_screen "zoom $zoom"
done

slowly click_in "$panel" 710 511 # OK
# The icons are square and the quit icon is the rightmost: the corner may show the manual's too.
read -r x y w h <<<"$quit_icon"
click $((x + w - h / 2)) $((y + h / 2))
question=$(window_matching '^Confirmation$') || { echo "FAIL: the quit icon did not answer"; exit 1; }
sleep 0.3
xdotool windowactivate --sync "$question" key Return
wait_for_exit || { echo "FAIL: the program did not end after the answer"; exit 1; }
[ "$status" -eq 0 ] || { echo "FAIL: the program ended with $status"; exit 1; }
echo "40 cells at zooms 1,0 to 2,0 kept within the screen (${fitted_width}x${fitted_height} at 40 cells); quit answered"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Children of one account: the chooser shows Léa's tile at start, which opens her folder; she
# writes "chat". The teacher adds Tom in the "Élèves" window; "Changer d'élève" keeps Léa's
# board, shows both tiles, and Tom's opens his empty board in the same process, Léa's lock
# released. A second program, of another session, is refused Tom while the first has him, and
# opens Léa. Usage: e2e_profiles.sh <program folder> <keypositions tool>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
keypositions=$2
set_up_desktop "$1"
children=$program/eleves
mkdir -p "$children/eleve-1"
printf 'Léa\nlapin\n' >"$children/eleve-1/profil.txt"

"$program/Lexi-Bloc" &
pid=$!
pids+=("$pid")
chooser=$(window_matching '^Lexi-Bloc - Qui es-tu \?$') || { echo "FAIL: no chooser"; exit 1; }
sleep 0.5
import -window root "$work/chooser.png"
slowly click_tile "$chooser" 0 1
wait_for_child Léa "$children/eleve-1"
[ -e "$children/eleve-1/lexi-bloc.lock" ] || { echo "FAIL: Léa's folder is not locked"; exit 1; }
find_key_positions
col=0
for letter in c h a t; do
    drag_letter "$letter" "$col"
    col=$((col + 1))
done
sleep 1

slowly click $((width - 182 - 18)) 23
panel=$(window_matching "^Configuration$") || { echo "FAIL: no configuration panel"; exit 1; }
slowly click_in "$panel" 502 417 # "Élèves…"
profiles=$(window_matching "^Élèves$") || { echo "FAIL: no Élèves window"; exit 1; }
read -r _ _ profiles_width _ < <(geometry "$profiles")
slowly click_in "$profiles" $((profiles_width - 60)) 25 # "Ajouter…", atop the buttons
form=$(window_matching "^Ajouter un élève$") || { echo "FAIL: no form to add a child"; exit 1; }
bring_to_front "$form"
xdotool type --delay 30 Tom
xdotool key Return # OK, with the first picture
wait_until 30 grep -qx Tom "$children/eleve-2/profil.txt" || { echo "FAIL: Tom not added"; exit 1; }
bring_to_front "$profiles"
xdotool key Escape
slowly click_in "$panel" 677 417 # "Changer d'élève"
chooser=$(window_matching '^Lexi-Bloc - Qui es-tu \?$') || { echo "FAIL: no chooser to change"; exit 1; }
grep -q chat "$children/eleve-1/defautabc" || { echo "FAIL: Léa's board was not kept"; exit 1; }
sleep 0.5
slowly click_tile "$chooser" 1 2
wait_for_child Tom "$children/eleve-2"
kill -0 "$pid" || { echo "FAIL: the program did not go on"; exit 1; }
[ ! -e "$children/eleve-1/lexi-bloc.lock" ] || { echo "FAIL: Léa's lock was kept"; exit 1; }
shot=$work/tom.png
import -window "$window" "$shot"
import -window root "$work/tom-screen.png"
for cell in 0 1 2 3; do
    read -r cx cy < <(cell_position "$cell")
    [ "$(pixel "$shot" "$cx" "$((cy - 12))")" = "$cell_colour" ] ||
        { echo "FAIL: Tom's board shows a tile on cell $cell"; exit 1; }
done

# Another session's program (its own runtime folder): the account's single-program lock is
# that session's, the child's lock is in the child's folder and seen from there.
mkdir -m 700 "$work/other-session"
XDG_RUNTIME_DIR=$work/other-session "$program/Lexi-Bloc" &
second=$!
pids+=("$second")
chooser=$(window_matching '^Lexi-Bloc - Qui es-tu \?$') || { echo "FAIL: no second chooser"; exit 1; }
sleep 0.5
slowly click_tile "$chooser" 1 2
refusal=$(window_matching '^Lexi-Bloc$') || { echo "FAIL: Tom was not refused"; exit 1; }
import -window root "$work/refused.png"
xdotool windowactivate --sync "$refusal" key Return
chooser=$(window_matching '^Lexi-Bloc - Qui es-tu \?$') || { echo "FAIL: no chooser after"; exit 1; }
sleep 0.5
slowly click_tile "$chooser" 0 2
window_matching '^Lexi-Bloc - Léa$' >/dev/null || { echo "FAIL: Léa not opened by the second"; exit 1; }
[ -n "${KEEP_SHOTS:-}" ] && cp "$work"/*.png "$KEEP_SHOTS"/
echo "two children chosen by their tiles, each on their own files, one program each"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A school: one installed program that no user can write, a shared folder of material that no
# user can write, and a defaults file that sets the voice rate and locks the colours. Two users
# (each with their own home, data and settings folders and session) each have one child, chosen
# in the chooser. Each child's list dialog starts in the shared folder, where the school's list
# is opened by its bare name; each child writes its two items, and their progress record holds
# their two lines. The board shows the school's colours, and the settings saved keep them after
# the child's own changes. The rate is the school's until Léa changes it in the panel; her next
# start keeps her own. The teacher's view of the folder of both homes finds both children.
# Usage: e2e_school.sh <program folder> <keypositions tool>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
keypositions=$2
settingscheck=$(dirname "$2")/settingscheck
progresscheck=$(dirname "$2")/progresscheck
classcheck=$(dirname "$2")/classcheck
for tool in "$settingscheck" "$progresscheck" "$classcheck"; do
    [ -x "$tool" ] || { echo "FAIL: no $tool"; exit 1; }
done
set_up_desktop "$1"

school=$work/ecole
class=$work/classe # the users' homes, as a school's server keeps them
shared=$school/share/lexi-bloc
mkdir -p "$shared/Liste-de-mots" "$school/xdg"
printf 'chat\r\nchou\r\n' >"$shared/Liste-de-mots/ecole.txt"
chmod -R a-w "$shared"
cat >"$school/xdg/lexi-bloc.conf" <<'EOF'
rateSlider = 3
backgroundColour = #FFF0C8
cellColour = #FFFFFF
keyboardPanelColour = #C8B48C
verrouiller = backgroundColour, cellColour, keyboardPanelColour, colourScheme
EOF
school_colours="colours #FFF0C8 #FFFFFF #C8B48C scheme 0"
white=255,255,255

# Starts the program for the user $1 with their own folders and session. Root writes any folder
# whatever its mode, so for root the program's folder is mounted read-only in a namespace of the
# program's own; an installed program's folder is read-only to its users in the same way.
start_as_user() {
    local home=$class/$1
    mkdir -p -m 700 "$home/runtime"
    local user_env=(HOME="$home" XDG_DATA_HOME="$home/.local/share"
        XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/runtime"
        XDG_DATA_DIRS="$school/share:/usr/share" XDG_CONFIG_DIRS="$school/xdg")
    if [ "$(id -u)" -eq 0 ]; then
        env "${user_env[@]}" unshare -m sh -c \
            'mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" "$0" && exec "$0/Lexi-Bloc"' \
            "$program" &
    else
        env "${user_env[@]}" "$program/Lexi-Bloc" &
    fi
    pid=$!
    pids+=("$pid")
}
# Root reaches a read-only program folder only through a mount namespace, which a confined
# container may refuse: then the school cannot be set up as its users have it.
if [ "$(id -u)" -eq 0 ] && ! unshare -m true 2>/dev/null; then
    echo "SKIP: run as root where mount namespaces are refused: the program's folder cannot be made read-only"
    exit 77
fi
if [ "$(id -u)" -ne 0 ]; then
    chmod a-w "$program"
    # The scratch folder is removed on exit: its program folder must be writable again by then.
    writable_then_clean_up() {
        local status=$?
        chmod u+w "$program" "$shared" "$shared/Liste-de-mots" 2>/dev/null
        (exit "$status")
        clean_up
    }
    trap writable_then_clean_up EXIT
fi

# The child of the user $1: their only profile, named $2.
child_folder() { echo "$class/$1/.local/share/Lexi-Bloc/eleves/eleve-1"; }
add_child() {
    mkdir -p "$(child_folder "$1")"
    printf '%s\nlapin\n' "$2" >"$(child_folder "$1")/profil.txt"
}
# Starts the program for the user $1 and opens their child $2 from the chooser's only tile.
open_child() {
    local chooser
    rm -f "$(child_folder "$1")/debug.txt"
    start_as_user "$1"
    chooser=$(window_matching '^Lexi-Bloc - Qui es-tu \?$') || { echo "FAIL: no chooser"; exit 1; }
    sleep 0.5
    slowly click_tile "$chooser" 0 1
    wait_for_child "$2" "$(child_folder "$1")"
}
# How many windows the program started last shows, but for its bubbles (named as the program),
# which the pointer resting on an icon brings up.
program_windows() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        xdotool getwindowname "$id" 2>/dev/null || true
    done | grep -cvx 'Lexi-Bloc' || true
}
settings_of() { "$settingscheck" "$(child_folder "$1")/defaut"; }
settings_hold() { [ "$(settings_of "$1" 2>/dev/null)" = "$2" ]; }
record_holds() { [ "$("$progresscheck" "$(child_folder "$1")/progres.tsv" 2>/dev/null)" = "$2" ]; }

# The item $1 of four letters, asked with "Mot ou phrase suivante" in the list module; it lies
# on the second line from the middle of the board. Ends once the user $2's record holds $3 lines.
dictate() {
    local first letter col=0
    slowly click 202 23
    first=$(($(awk '$1 == "cell" && $3 == 0' "$work/positions" | wc -l) / 2 - 2))
    for letter in $(grep -o . <<<"$1"); do
        drag_letter "$letter" $((first + col)) 1
        col=$((col + 1))
    done
    wait_until 30 record_holds "$2" "events $3 skipped 0 cut 0" ||
        { echo "FAIL: no line for $1 in user $2's record"; exit 1; }
}

# The panel's rate slider to its slowest with the keyboard, then OK.
slow_down_voice() {
    local panel
    slowly click $((width - 182 - 18)) 23 # "Configuration"
    panel=$(window_matching '^Configuration$') || { echo "FAIL: no configuration panel"; exit 1; }
    bring_to_front "$panel"
    slowly click_in "$panel" 445 162 # the rate slider's left end
    xdotool key Home
    sleep 0.3
    slowly click_in "$panel" 710 511 # OK
}

add_child 1 Léa
add_child 2 Tom
for user in 1 2; do
    name=$([ "$user" -eq 1 ] && echo Léa || echo Tom)
    open_child "$user" "$name"
    [ ! -e "$program/eleves" ] && [ ! -e "$program/defaut" ] ||
        { echo "FAIL: the program wrote into its own folder"; exit 1; }
    find_key_positions
    shot=$work/board-$user.png
    import -window "$window" "$shot"
    read -r cx cy < <(cell_position 0)
    [ "$(pixel "$shot" "$cx" "$((cy - 12))")" = "$white" ] ||
        { echo "FAIL: $name's board does not show the school's cell colour"; exit 1; }
    # The palette icon, which would offer a colour for the three colours, does nothing.
    windows=$(program_windows)
    slowly click $((width - 123)) 23
    sleep 1
    [ "$(program_windows)" -eq "$windows" ] ||
        { echo "FAIL: $name could choose colours the school locked"; exit 1; }

    open_word_list ecole.txt "$(child_folder "$user")"
    grep -qF "$shared/Liste-de-mots/ecole.txt" "$(child_folder "$user")/defaut" ||
        { echo "FAIL: $name's list dialog did not start in the shared folder"; exit 1; }
    wait_until 30 settings_hold "$user" "rate 3 $school_colours" ||
        { echo "FAIL: $name's settings at the first start: $(settings_of "$user")"; exit 1; }
    slowly click 23 153 # "Module Liste"
    dictate chat "$user" 1
    sleep 4 # the reward, then the congratulation
    dictate chou "$user" 2
    for word in chat chou; do
        grep -qP "\t$word\t" "$(child_folder "$user")/progres.tsv" ||
            { echo "FAIL: no line for $word in $name's record"; exit 1; }
    done
    echo "$name: the shared list opened, two items written, the school's rate and colours"
    [ "$user" -eq 2 ] || slow_down_voice
    quit_by_answering Return
done

[ "$(settings_of 1)" = "rate 0 $school_colours" ] ||
    { echo "FAIL: Léa's own rate was not kept: $(settings_of 1)"; exit 1; }
[ -n "$(find "$shared" -newer "$school/xdg/lexi-bloc.conf")" ] &&
    { echo "FAIL: the shared folder was written"; exit 1; }

# Léa's next start: her rate, still the school's colours, whatever her panel's OK saves.
open_child 1 Léa
before=$(cksum <"$(child_folder 1)/defaut")
silence_sound_effects
changed() { [ "$(cksum <"$(child_folder 1)/defaut")" != "$before" ]; }
wait_until 30 changed || { echo "FAIL: the panel's OK saved nothing"; exit 1; }
[ "$(settings_of 1)" = "rate 0 $school_colours" ] ||
    { echo "FAIL: Léa's next start: $(settings_of 1)"; exit 1; }
[ "$(settings_of 2)" = "rate 3 $school_colours" ] ||
    { echo "FAIL: Tom's rate is not the school's: $(settings_of 2)"; exit 1; }
# The teacher's view of the folder of both homes lists both children with their two items.
[ "$("$classcheck" "$class")" = "$(printf 'Léa 2\nTom 2')" ] ||
    { echo "FAIL: the class folder shows: $("$classcheck" "$class")"; exit 1; }
import -window root "$work/lea-again.png"
[ -n "${KEEP_SHOTS:-}" ] && cp "$work"/*.png "$KEEP_SHOTS"/
echo "two users of one school: shared list, their own records, the school's colours kept," \
    "the school's rate until the child chose her own"

# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts: the steps every one of them takes on the Xvfb desktop.

# Colours of the board's default look, "r,g,b" as pixel prints them: an empty cell, the keyboard
# panel, the background around the board.
cell_colour=57,208,203
panel_colour=37,188,183
board_background=77,228,223

# Runs the command given after $1 every tenth of a second until it succeeds or $1 seconds have
# passed by the clock, and fails then. A loaded machine stretches every step, so the limits given
# are generous: a count of tries would end early when each try itself is slow.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Makes the scratch folder `work`, removed on exit with whatever the test started, holding
# `program`: a copy of the program folder $1, so that the trace and board files of a run stay
# out of the build tree. Then starts the window manager.
set_up_desktop() {
    work=$(mktemp -d)
    scratch_paths+=("$work")
    trap clean_up EXIT
    program=$work/program
    mkdir "$program"
    cp -r "$1"/. "$program"/
    start_window_manager
}

# Saves the French board of the copy (default layout, CR LF line ends as the program writes
# them): $1 is 1 for a fixed exercise, 0 for free writing; the lines of text follow.
save_board() {
    { printf '$1\r\n$X10\r\n$Y5\r\n#%s\r\n' "$1"; printf '%s\r\n' "${@:2}"; } >"$program/defautabc"
}

# Starts openbox (a close box and window positions need a window manager) and waits until it
# manages windows; its process id is listed in `pids` for the clean-up. An openbox that ends
# before it manages anything is started again, twice at most. Fails, printing what openbox said,
# when none ever does: a test that went on without one would fail later for a reason that no
# longer shows.
start_window_manager() {
    wm_starts=0
    wm=
    wait_until 120 window_manager_runs && return 0
    echo "FAIL: no window manager"
    cat "$work/openbox.log"
    return 1
}
# One look for start_window_manager: starts openbox again when it has ended, three starts at
# most, and answers whether a window manager manages the display.
window_manager_runs() {
    if [ -z "$wm" ] || ! kill -0 "$wm" 2>/dev/null; then
        [ "$wm_starts" -lt 3 ] || return 1
        openbox >>"$work/openbox.log" 2>&1 &
        wm=$!
        pids+=("$wm")
        wm_starts=$((wm_starts + 1))
    fi
    wmctrl -m >/dev/null 2>&1
}

# Prints the ids of the program's visible windows, waiting up to $1 seconds for one to show.
# xdotool walks the whole window tree and dies of an X error when a window vanishes under it (a
# message box closing): such a search has not answered, so it is run again like an empty one.
visible_windows() {
    wait_until "$1" program_windows_show && printf '%s\n' "$found" || true
}
# One search for visible_windows; the ids found are left in `found`.
program_windows_show() { found=$(xdotool search --onlyvisible --name '^Lexi-Bloc$' 2>/dev/null); }

# Prints the id of the program's visible window, waiting up to $1 seconds (two minutes if not given)
# for it; prints nothing when none shows.
wait_for_window() {
    visible_windows "${1:-120}" | head -n 1
}

# Client-area geometry of window $1: "left top width height" (absolute screen pixels).
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# Prints the id of a visible window whose name matches the pattern $1 (a dialog, a panel),
# waiting up to a minute; fails when none shows. A search that dies of an X error counts as an
# empty one, as in visible_windows.
window_matching() {
    wait_until 60 window_named "$1" && echo "$found"
}
# One search for window_matching; the first id found is left in `found`.
window_named() {
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || found=
    [ -n "$found" ]
}

# Waits until the program in folder $1 has traced the end of its deferred start-up (voices,
# settings, frame fitted); fails when it never does.
wait_for_startup() {
    wait_until 120 grep -q "End populate voice" "$1/debug.txt" 2>/dev/null && return 0
    echo "FAIL: no deferred start-up"
    return 1
}

# The fifty-millisecond windows of a recording (22050 Hz, mono, signed 16 bits) that hold a
# sample louder than 500: how long speech was heard.
voiced_windows() {
    od -An -v -t d2 -w2 "$1" | awk '
        { level = $1 < 0 ? -$1 : $1; if (level > loudest) loudest = level }
        NR % 1102 == 0 { if (loudest > 500) voiced++; loudest = 0 }
        END { print voiced + 0 }'
}

# The samples of a recording (22050 Hz, mono, signed 16 bits) from its first sample louder than
# 500 to its last, then the samples after that last one: how long the speech lasted, and how long
# the silence behind it has lasted. "0 0" when nothing was heard.
speech_span() {
    od -An -v -t d2 -w2 "$1" | awk '
        { level = $1 < 0 ? -$1 : $1; if (level > 500) { if (!first) first = NR; last = NR } }
        END { if (first) print last - first + 1, NR - last; else print 0, 0 }'
}

# True once the recording $1 holds speech followed by half a second of silence.
speech_has_ended() {
    local span after
    read -r span after < <(speech_span "$1")
    [ "$span" -gt 0 ] && [ "$after" -gt 11025 ]
}

# Starts a private PulseAudio server whose only output is a null sink named $2 (kept in
# `sound_sink` for start_recording), its socket and
# runtime files in the scratch folder $1, and points every client started afterwards (the
# program, pactl, parec) at it: a test hears exactly what the program plays, whatever sound setup
# the machine has, and leaves nothing behind. The server stays in the foreground of a background
# job so that its process id (`pulse_pid`) is known and its end can be awaited: a daemonized
# server goes on writing to its runtime folder while the clean-up removes it.
start_sound_server() {
    local dir=$1 sink=$2
    sound_sink=$sink
    export XDG_RUNTIME_DIR=$dir/runtime
    export PULSE_SERVER=unix:$dir/pulse.socket
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 --disallow-exit \
        --load="module-null-sink sink_name=$sink" \
        --load="module-native-protocol-unix auth-anonymous=1 socket=$dir/pulse.socket" \
        >"$dir/pulseaudio.log" 2>&1 &
    pulse_pid=$!
    wait_until 60 sound_server_answers
    if ! pactl info >/dev/null 2>&1; then
        echo "FAIL: no PulseAudio server"
        cat "$dir/pulseaudio.log"
        return 1
    fi
    pactl set-default-sink "$sink"
}

# One look for start_sound_server: true once the server answers, or once it has ended (it will
# never answer then).
sound_server_answers() {
    pactl info >/dev/null 2>&1 || ! kill -0 "$pulse_pid" 2>/dev/null
}

# Starts the copy `program` in the background, with the environment assignments given (VAR=value),
# and waits for its window. Sets `pid` and `window`; fails when no window shows.
launch_program() {
    env "$@" "$program/Lexi-Bloc" &
    pid=$!
    pids+=("$pid")
    window=$(wait_for_window)
    [ -n "$window" ] || { echo "FAIL: no window named Lexi-Bloc"; return 1; }
}

# Clicks the tile $2 (0 for the first, in the order of the names) of the chooser $1 showing $3
# tiles on one row: tiles of 220 px, 18 px apart, centred under the question.
click_tile() {
    local x y w
    read -r x y w _ < <(geometry "$1")
    xdotool mousemove $((x + w / 2 + (2 * $2 - $3 + 1) * 119)) $((y + 210)) click 1
}
# The program's window once it shows the child $1 in its title and has started on their folder
# $2; sets `window` and `left top width height` as start_program does.
wait_for_child() {
    window=$(window_matching "^Lexi-Bloc - $1\$") || { echo "FAIL: no window for $1"; return 1; }
    wait_for_startup "$2"
    sleep 0.5
    read -r left top width height < <(geometry "$window")
}

# launch_program, then waits for the deferred start-up and sets `left top width height` to the
# window's client area. The frame fitted at the end of the start-up is painted a moment later.
start_program() {
    launch_program "$@"
    wait_for_startup "$program"
    sleep 0.5
    read -r left top width height < <(geometry "$window")
}

# Waits up to a minute for the program started last to end and sets `status` to its exit
# status; fails while it still runs, leaving the caller to say what it was waiting for.
wait_for_exit() {
    wait_until 60 has_ended "$pid" || return 1
    status=0
    wait "$pid" || status=$?
}

# Quits with the quit icon and answers the question with the key $1 (Return for the default
# "Oui"), then fails unless the program ends with status 0. The question's buttons take keys a
# moment after it shows.
quit_by_answering() {
    local question
    click $((width - 23)) 23
    question=$(window_matching '^Confirmation$') || { echo "FAIL: no quit question"; return 1; }
    sleep 0.3
    xdotool windowactivate --sync "$question" key "$1"
    wait_for_exit || { echo "FAIL: the program did not end after the answer $1"; return 1; }
    [ "$status" -eq 0 ] || { echo "FAIL: the program ended with $status"; return 1; }
}

# Whether the process $1 has ended.
has_ended() { ! kill -0 "$1" 2>/dev/null; }

# Gives the window $1 the keyboard (a dialog, a panel that the board's window may hide); the
# window manager hands the focus over a moment after the activation returns.
bring_to_front() {
    xdotool windowactivate --sync "$1"
    sleep 0.3
}

# Types the path $2 into the file dialog $1 over what it proposes, and accepts it.
type_into_file_dialog() {
    bring_to_front "$1"
    xdotool key ctrl+a
    xdotool type --delay 20 "$2"
    xdotool key Return
}

# Moves the pointer to the client point ($1, $2) of the program's window (`left`, `top`).
point_at() { xdotool mousemove $((left + $1)) $((top + $2)); }

# Clicks the left button at the client point ($1, $2) of the program's window.
click() { point_at "$1" "$2"; xdotool click 1; }

# Clicks the client point ($2, $3) of the window $1 (a dialog, a panel) where it stands now.
click_in() {
    local x y
    read -r x y _ _ < <(geometry "$1")
    xdotool mousemove $((x + $2)) $((y + $3)) click 1
}

# Runs a pointer action, then leaves the program a moment to handle it, where it shows no sign
# of being done that could be awaited (a box ticked before the OK that follows).
slowly() { "$@"; sleep 0.6; }

# Drags with the left button from the client point ($1, $2) of the program's window to ($3, $4),
# in steps as a hand moves: a jump from press to release would not start a drag.
drag() {
    local step
    point_at "$1" "$2"
    sleep 0.1
    xdotool mousedown 1
    sleep 0.15
    for step in 1 2 3 4; do
        point_at $(($1 + ($3 - $1) * step / 5)) $(($2 + ($4 - $2) * step / 5))
        sleep 0.05
    done
    point_at "$3" "$4"
    sleep 0.1
    xdotool mouseup 1
}

# Ticks "Supprimer les bruitages" in the configuration panel and closes it with OK: a reward
# then plays its picture silent, so that the voice is the one sound heard.
silence_sound_effects() {
    local panel
    slowly click $((width - 182 - 18)) 23 # "Configuration"
    panel=$(window_matching '^Configuration$') || { echo "FAIL: no configuration panel"; return 1; }
    bring_to_front "$panel"
    slowly click_in "$panel" 30 67   # "Supprimer les bruitages"
    slowly click_in "$panel" 710 511 # OK
}

# Goes to the list module and opens the word list $1 through the list manager's file dialog,
# then closes the manager once the choice is kept in the settings of the data folder $2 (the
# copy `program` if not given). A bare file name is looked for where the dialog starts.
open_word_list() {
    local manager dialog
    slowly click 23 153                   # "Module Liste"
    slowly click $((width - 441 - 18)) 23 # "Gestion des listes de mots"
    manager=$(window_matching '^Listes de mots$') || { echo "FAIL: no list manager"; return 1; }
    bring_to_front "$manager"
    slowly click_in "$manager" 472 27 # "Ouvrir une liste"
    dialog=$(window_matching '^Ouvrir un fichier de mots') || { echo "FAIL: no file dialog"; return 1; }
    type_into_file_dialog "$dialog" "$1"
    wait_until 30 grep -q "$(basename "$1")" "${2:-$program}/defaut" 2>/dev/null ||
        { echo "FAIL: the list was not kept"; return 1; }
    manager=$(window_matching '^Listes de mots$') ||
        { echo "FAIL: the list manager did not come back"; return 1; }
    bring_to_front "$manager"
    slowly click_in "$manager" 572 403 # "Fermer"
}

# Writes the client positions of the keys and cells for the window's size into
# `$work/positions`, with the keypositions tool `$keypositions`.
find_key_positions() {
    "$keypositions" "$width" "$height" >"$work/positions"
}
# The client centre "x y" of the key of letter $1 on the on-screen keyboard.
key_position() { awk -v c="$1" '$1 == "key" && $2 == c {print $3, $4}' "$work/positions"; }
# The client centre "x y" of the page key, which turns to the second page and back.
page_key_position() { awk '$1 == "page" {print $2, $3}' "$work/positions"; }
# The client centre "x y" of the key of the letter $1 (UTF-8) on the keyboard's second page.
second_page_key_position() {
    awk -v c="$1" '$1 == "key2" && $2 == c {print $3, $4}' "$work/positions"
}
# The client centre "x y" of cell $1 of line $2 (the first line if not given).
cell_position() {
    awk -v c="$1" -v l="${2:-0}" '$1 == "cell" && $2 == c && $3 == l {print $4, $5}' "$work/positions"
}
# Drags the letter $1 from the on-screen keyboard onto cell $2 of line $3 (the first if not given).
drag_letter() {
    local kx ky cx cy
    read -r kx ky < <(key_position "$1")
    read -r cx cy < <(cell_position "$2" "${3:-0}")
    drag "$kx" "$ky" "$cx" "$cy"
}
# Turns to the keyboard's second page, drags its letter $1 (UTF-8) onto cell $2 of line $3 (the
# first if not given), and turns back to the first page.
drag_second_page_letter() {
    local px py kx ky cx cy
    read -r px py < <(page_key_position)
    read -r kx ky < <(second_page_key_position "$1")
    read -r cx cy < <(cell_position "$2" "${3:-0}")
    slowly click "$px" "$py"
    drag "$kx" "$ky" "$cx" "$cy"
    slowly click "$px" "$py"
}

# The colour "r,g,b" of the pixel ($2, $3) of the picture $1.
pixel() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# Records what the sink of start_sound_server plays into the file $1 (22050 Hz, mono, signed 16
# bits) until stop_recording; the monitor delivers only what is played. The recorder asks for a
# short latency, as a sound card's own would be: left to the server's default, it would hold the
# null sink to blocks of about two seconds, and a stream the program opens while it records would
# wait up to that long for its first block.
start_recording() {
    parec -d "$sound_sink.monitor" --rate=22050 --channels=1 --format=s16le --latency-msec=10 \
        >"$1" &
    recorder=$!
    pids+=("$recorder")
}
# Ends the recording of start_recording once all it heard is written.
stop_recording() { end_processes "$recorder"; }

# Clicks the read-aloud icon while recording for $2 seconds into the file $1; the recorder is
# given a moment to connect, so that the first sound is not lost.
record_reading() {
    start_recording "$1"
    sleep 0.3
    click 292 23
    sleep "$2"
    stop_recording
}

# Stops the server of start_sound_server, if one runs, and waits until it has exited.
stop_sound_server() {
    [ -n "${pulse_pid:-}" ] || return 0
    end_processes "$pulse_pid"
    pulse_pid=
}

# Ends the given processes and waits until each is gone, so that none still writes into a folder
# about to be removed; one that ignores the request for five seconds is killed. Only this
# script's children still running are signalled: the id of one that has ended and been waited
# for may already name another process. Never fails: it runs in clean-ups.
end_processes() {
    local pid running live=()
    running=" $(jobs -p | tr '\n' ' ') "
    for pid in "$@"; do [[ $running == *" $pid "* ]] && live+=("$pid"); done
    for pid in "${live[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${live[@]}"; do
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}

# The clean-up of every script, run on exit: ends the processes listed in `pids`, then the sound
# server, then removes the paths listed in `scratch_paths`. Whatever goes wrong here, the script
# exits with the status its test produced, so a clean-up hiccup never turns a verdict around.
clean_up() {
    local status=$?
    set +e
    end_processes "${pids[@]}"
    stop_sound_server
    rm -rf "${scratch_paths[@]}" 2>/dev/null || true
    exit "$status"
}

pids=()
scratch_paths=()

# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts: the steps every one of them takes on the Xvfb desktop.

# Starts openbox (a close box and window positions need a window manager) and waits until it
# manages windows; its process id is listed in `pids` for the clean-up. Fails when it never does:
# a test that went on without one would fail later for a reason that no longer shows.
start_window_manager() {
    openbox >/dev/null 2>&1 &
    pids+=("$!")
    for _ in $(seq 300); do wmctrl -m >/dev/null 2>&1 && return 0; sleep 0.1; done
    echo "FAIL: no window manager"
    return 1
}

# Prints the ids of the program's visible windows, waiting up to $1 seconds for one to show.
# xdotool walks the whole window tree and dies of an X error when a window vanishes under it (a
# message box closing): such a search has not answered, so it is run again like an empty one.
visible_windows() {
    local found=
    for _ in $(seq $((10 * $1))); do
        found=$(xdotool search --onlyvisible --name '^Lexi-Bloc$' 2>/dev/null) && break
        found=
        sleep 0.1
    done
    [ -z "$found" ] || printf '%s\n' "$found"
}

# Prints the id of the program's visible window, waiting up to $1 seconds (a minute if not given)
# for it; prints nothing when none shows.
wait_for_window() {
    visible_windows "${1:-60}" | head -n 1
}

# Client-area geometry of window $1: "left top width height" (absolute screen pixels).
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# Prints the id of a visible window whose name matches the pattern $1 (a dialog, a panel),
# waiting up to ten seconds; fails when none shows. A search that dies of an X error counts as
# an empty one, as in visible_windows.
window_matching() {
    local found
    for _ in $(seq 100); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || found=
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
    done
    return 1
}

# Waits until the program in folder $1 has traced the end of its deferred start-up (voices,
# settings, frame fitted); fails when it never does.
wait_for_startup() {
    for _ in $(seq 300); do
        grep -q "End populate voice" "$1/debug.txt" 2>/dev/null && return 0
        sleep 0.1
    done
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

# Starts a private PulseAudio server whose only output is a null sink named $2, its socket and
# runtime files in the scratch folder $1, and points every client started afterwards (the
# program, pactl, parec) at it: a test hears exactly what the program plays, whatever sound setup
# the machine has, and leaves nothing behind. The server stays in the foreground of a background
# job so that its process id (`pulse_pid`) is known and its end can be awaited: a daemonized
# server goes on writing to its runtime folder while the clean-up removes it.
start_sound_server() {
    local dir=$1 sink=$2
    export XDG_RUNTIME_DIR=$dir/runtime
    export PULSE_SERVER=unix:$dir/pulse.socket
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 --disallow-exit \
        --load="module-null-sink sink_name=$sink" \
        --load="module-native-protocol-unix auth-anonymous=1 socket=$dir/pulse.socket" \
        >"$dir/pulseaudio.log" 2>&1 &
    pulse_pid=$!
    for _ in $(seq 100); do
        pactl info >/dev/null 2>&1 && break
        kill -0 "$pulse_pid" 2>/dev/null || break
        sleep 0.1
    done
    if ! pactl info >/dev/null 2>&1; then
        echo "FAIL: no PulseAudio server"
        cat "$dir/pulseaudio.log"
        return 1
    fi
    pactl set-default-sink "$sink"
}

# Starts a copy of the program folder $2, made in the scratch folder $1, whose saved French board
# (default layout) holds the line $3 and whose sound goes to a private server with the null sink
# $4, and waits for its deferred start-up. Sets `program` (the copy) and `window`; fails when no
# window shows.
start_program_with_board() {
    program=$1/program
    mkdir "$program"
    cp -r "$2"/. "$program"/
    printf '$1\r\n$X10\r\n$Y5\r\n#0\r\n%s\r\n' "$3" >"$program/defautabc"
    start_sound_server "$1" "$4"
    start_window_manager
    "$program/Lexi-Bloc" &
    pids+=("$!")
    window=$(wait_for_window)
    [ -n "$window" ] || { echo "FAIL: no window named Lexi-Bloc"; return 1; }
    wait_for_startup "$program"
    sleep 0.5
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

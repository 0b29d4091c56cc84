# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts: the steps every one of them takes on the Xvfb desktop.

# Starts openbox (a close box and window positions need a window manager) and waits until it
# manages windows; its process id is left in `wm_pid`.
start_window_manager() {
    openbox >/dev/null 2>&1 &
    wm_pid=$!
    for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && return 0; sleep 0.1; done
}

# Prints the id of the program's visible window, waiting up to a minute for it.
wait_for_window() {
    timeout 60 xdotool search --sync --onlyvisible --name '^Lexi-Bloc$' | head -n 1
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

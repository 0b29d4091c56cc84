#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program speaks French on an English or a bare system: its quit question has French
# buttons, and answering it with the mnemonic of "Oui" (Alt+O) ends the program.
# Usage: e2e_french.sh <program folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
app_dir=$1
work=$(mktemp -d)
scratch_paths+=("$work")
trap clean_up EXIT
cp -r "$app_dir"/. "$work"/

start_window_manager
for language in en_US.UTF-8 C; do
    LANG=$language LC_ALL= LANGUAGE= "$work/Lexi-Bloc" &
    pid=$!
    pids+=("$pid")
    window=$(wait_for_window)
    [ -n "$window" ] || { echo "FAIL: no window named Lexi-Bloc"; exit 1; }
    wait_for_startup "$work"
    read -r left top width _ < <(geometry "$window")
    xdotool mousemove $((left + width - 5 - 18)) $((top + 23)) click 1 # quit
    question=$(window_matching '^Confirmation$') ||
        { echo "FAIL: no quit question under LANG=$language"; exit 1; }
    sleep 0.3
    xdotool windowactivate --sync "$question" key alt+o
    status=0
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && { echo "FAIL: Alt+O did not answer Oui under LANG=$language"; exit 1; }
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || { echo "FAIL: ended with $status under LANG=$language"; exit 1; }
    echo "LANG=$language: the quit question answered with Alt+O (Oui)"
done

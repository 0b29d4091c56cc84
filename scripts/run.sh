#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and starts Lexi-Bloc. Without a display it runs the program under Xvfb, saves a
# screenshot once the program has started and prints where it is.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing_packages "${program_packages[@]}"
configure_and_build program

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$build_dir/app/Lexi-Bloc" "$@"
fi

echo "No display found: starting Lexi-Bloc under Xvfb and saving a screenshot."
# The screenshot shows the program as a parent first meets it, a word on the board, from a
# throwaway copy of the program folder: the child's own board and settings, kept beside the
# program in a build, are neither shown nor changed.
first_meeting=$(mktemp -d)
trap 'rm -rf "$first_meeting"' EXIT
cp -r "$build_dir/app/." "$first_meeting/"
rm -f "$first_meeting"/{debug.txt,defaut,defautabc,defautm,defautpuz,noavertv,aides,prononciations}
printf 'chat\r\n' >"$first_meeting/defautabc"
screenshot="$build_dir/screenshot.png"
program="$first_meeting/Lexi-Bloc"
export program screenshot first_meeting
xvfb-run -a -s "-screen 0 1600x1200x24" bash -c '
    set -o pipefail
    "$program" >"$first_meeting/output.txt" 2>&1 &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Lexi-Bloc$" | head -n 1) || {
        echo "Lexi-Bloc showed no window within 20 seconds. It said:"
        cat "$first_meeting/output.txt"
        exit 1
    }
    # The board is laid out at the deferred start-up, which traces its end.
    for _ in $(seq 300); do
        grep -q "End populate voice" "$first_meeting/debug.txt" 2>/dev/null && break
        sleep 0.1
    done
    sleep 1 # the frame fitted to the board is painted
    import -window "$window" "$screenshot"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
'
echo "Screenshot: $screenshot"

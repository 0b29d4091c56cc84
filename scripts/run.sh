#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and starts Lexi-Bloc. Without a display it runs the program under Xvfb, saves a
# screenshot once the program has started and prints where it is.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing_packages "${program_packages[@]}"
configure_and_build program

program="$build_dir/app/Lexi-Bloc"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$program" "$@"
fi

echo "No display found: starting Lexi-Bloc under Xvfb and saving a screenshot."
screenshot="$build_dir/screenshot.png"
export program screenshot
xvfb-run -a -s "-screen 0 1600x1200x24" bash -c '
    "$program" &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Lexi-Bloc$" | head -n 1)
    sleep 2 # the deferred start-up runs 600 ms after the window appears
    import -window "$window" "$screenshot"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
'
echo "Screenshot: $screenshot"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual's icon clicked, then the program quit while the desktop is still being asked which
# application opens PDF files (a stand-in xdg-mime that does not answer for ten seconds, where
# the real one takes half a second): the program ends at once with status 0, without a crash,
# and the question ends with it.
# Usage: e2e_manualquit.sh <program folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
set_up_desktop "$1"
mkdir "$work/bin"
printf '#!/bin/sh\necho $$ >"%s"\nexec sleep 10\n' "$work/asked" >"$work/bin/xdg-mime"
chmod +x "$work/bin/xdg-mime"
start_program PATH="$work/bin:$PATH"
# The manual's icon is 91 pixels from the right edge of the client area, 36 wide at this zoom.
click $((width - 73)) 23
for _ in $(seq 100); do [ -s "$work/asked" ] && break; sleep 0.1; done
[ -s "$work/asked" ] || { echo "FAIL: the desktop was never asked"; exit 1; }
asked=$(cat "$work/asked")
quit_by_answering Return
# Once the program has ended, its question is gone or at most a zombie awaiting its reaper.
state=$(ps -o stat= -p "$asked" 2>/dev/null) || state=
[[ -z $state || $state == Z* ]] || { echo "FAIL: the question outlived the program"; exit 1; }
echo "quit while the desktop was being asked about the manual: status 0, the question ended"

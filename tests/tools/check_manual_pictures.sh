#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual shows the program's pictures: every command icon of its table (72 x 72), at least
# three screens (1200 x 850) and two windows (the editor and the configuration panel).
# Usage: check_manual_pictures.sh <manual.pdf>
set -euo pipefail
images=$(pdfimages -list "$1" | awk 'NR > 2 {print $4 "x" $5}')
icons=$(grep -c '^72x72$' <<<"$images" || true)
screens=$(grep -c '^1200x850$' <<<"$images" || true)
windows=$(grep -vc -e '^72x72$' -e '^1200x850$' <<<"$images" || true)
echo "$icons icons, $screens screens and $windows windows in the manual"
[ "$icons" -ge 17 ] || { echo "FAIL: icons missing"; exit 1; }
[ "$screens" -ge 3 ] || { echo "FAIL: screens missing"; exit 1; }
[ "$windows" -ge 2 ] || { echo "FAIL: windows missing"; exit 1; }

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual shows the program's pictures: every command icon of its table (72 x 72), at least
# three screens (1200 x 850) and two windows (the editor and the configuration panel); and every
# picture its source names is in the PDF, drawn: as many distinct pictures as distinct names,
# none of them a plain frame of one colour.
# Usage: check_manual_pictures.sh <manual.pdf> <manual.html>
set -euo pipefail
images=$(pdfimages -list "$1" | awk 'NR > 2 {print $4 "x" $5}')
icons=$(grep -c '^72x72$' <<<"$images" || true)
screens=$(grep -c '^1200x850$' <<<"$images" || true)
windows=$(grep -vc -e '^72x72$' -e '^1200x850$' <<<"$images" || true)
echo "$icons icons, $screens screens and $windows windows in the manual"
[ "$icons" -ge 17 ] || { echo "FAIL: icons missing"; exit 1; }
[ "$screens" -ge 3 ] || { echo "FAIL: screens missing"; exit 1; }
[ "$windows" -ge 2 ] || { echo "FAIL: windows missing"; exit 1; }

# A picture shown twice is one object of the PDF; one that was never drawn is none.
named=$(grep -o 'src="[^"]*"' "$2" | sort -u | wc -l)
drawn=$(pdfimages -list "$1" | awk 'NR > 2 {print $11}' | sort -u | wc -l)
echo "$named pictures named in the source, $drawn drawn in the manual"
[ "$drawn" -eq "$named" ] || { echo "FAIL: pictures named but not drawn"; exit 1; }

extracted=$(mktemp -d)
trap 'rm -rf "$extracted"' EXIT
pdfimages -png "$1" "$extracted/picture"
for picture in "$extracted"/picture-*.png; do
    # A grey level's spread of 0 to 1: a plain frame has none (its JPEG decodes flat).
    spread=$(convert "$picture" -colorspace gray -format '%[fx:standard_deviation]' info:)
    if awk -v s="$spread" 'BEGIN { exit !(s < 0.01) }'; then
        echo "FAIL: $(basename "$picture") ($(identify -format '%wx%h' "$picture")) is a plain frame"
        exit 1
    fi
done
echo "every picture is drawn"

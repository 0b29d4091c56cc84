#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual generator refuses a source with a picture it cannot draw, naming it, rather than
# leave an empty frame in the manual; a picture it can draw still makes a manual.
# Usage: check_manual_refuses_pictures.sh <makemanual> <program folder>
set -euo pipefail
makemanual=$1
program=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One case a line: the picture's tag, then what the error must name.
refused=(
    '<img src="screen:nowhere" width="100">|screen:nowhere'
    '<img src="window:nowhere" width="100">|window:nowhere'
    '<img src="icon:nowhere.bmp" width="30">|icon:nowhere.bmp'
    '<img src="scren:french" width="100">|scren:french'
    '<img width="100" src="picture.png">|picture.png'
)

page() { printf '<html><body><p>Lexi-Bloc</p>%s</body></html>\n' "$1" >"$work/manual.html"; }

failures=0
for case in "${refused[@]}"; do
    tag=${case%|*}
    named=${case##*|}
    page "$tag"
    rm -f "$work/manual.pdf"
    if QT_QPA_PLATFORM=offscreen "$makemanual" "$work/manual.html" "$program" "$work/manual.pdf" \
        2>"$work/errors"; then
        echo "FAIL: $tag was taken"
        failures=$((failures + 1))
    elif ! grep -qF -- "$named" "$work/errors"; then
        echo "FAIL: $tag refused without naming $named:"
        cat "$work/errors"
        failures=$((failures + 1))
    fi
done

page '<img src="screen:keyboard-andika" width="100"><img src="icon:help.bmp" width="30">'
QT_QPA_PLATFORM=offscreen "$makemanual" "$work/manual.html" "$program" "$work/manual.pdf" ||
    { echo "FAIL: a manual of pictures the program draws was refused"; exit 1; }
[ "$(pdfimages -list "$work/manual.pdf" | awk 'NR > 2' | wc -l)" -eq 2 ] ||
    { echo "FAIL: the pictures drawn are not in the manual"; exit 1; }

[ "$failures" -eq 0 ] || exit 1
echo "every picture the generator cannot draw was refused and named"

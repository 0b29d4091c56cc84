#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when the folders stop matching the libraries: a file outside gui/ (and the voice
# installer's own folder) including a Qt Widgets, Qt Multimedia or Qt Print Support header, a
# subsystem including app/ or gui/, or the core's app/ including gui/.
# Usage: check_source_rooms.sh <src folder> <Qt include folder of a GUI module>...
set -uo pipefail
[ $# -ge 2 ] || { echo "FAIL: usage: $0 <src folder> <Qt module include folder>..."; exit 1; }
src=$1
shift

# Every header a GUI module offers, by the names an #include may give it: <QWidget>,
# <QtWidgets/QWidget>, <QtWidgets>, <qwidget.h>.
forbidden=$(mktemp)
trap 'rm -f "$forbidden"' EXIT
for module_dir in "$@"; do
    [ -d "$module_dir" ] || { echo "FAIL: no Qt module folder $module_dir"; exit 1; }
    module=$(basename "$module_dir")
    echo "$module"
    find "$module_dir" -maxdepth 1 -type f -printf '%f\n' |
        while read -r header; do echo "$header"; echo "$module/$header"; done
done | sort -u >"$forbidden"

status=0
while IFS= read -r -d '' file; do
    relative=${file#"$src"/}
    room=${relative%%/*}
    case $room in
    gui | vocalsetup) continue ;;
    esac
    while IFS= read -r included; do
        if grep -qxF "$included" "$forbidden"; then
            echo "FAIL: $relative includes <$included>, a GUI module's header, outside gui/"
            status=1
        fi
    done < <(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*<([^>]+)>.*/\1/p' "$file")
    while IFS= read -r included; do
        target=${included%%/*}
        if [ "$target" = gui ] || { [ "$target" = app ] && [ "$room" != app ]; }; then
            echo "FAIL: $relative includes \"$included\": a subsystem never includes app/ or gui/"
            status=1
        fi
    done < <(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/p' "$file")
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)

[ $status -eq 0 ] && echo "Only gui/ includes Qt Widgets, Multimedia or Print Support; no subsystem includes app/ or gui/"
exit $status

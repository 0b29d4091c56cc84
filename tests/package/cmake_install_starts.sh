#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The install other distributions make: `cmake --install` into a staging folder (DESTDIR), as
# their package builds do, lays the programs, the shared pictures, sounds and lists, and the
# manual each in its folder; the program started there through its launcher finds them (its
# window shows alone, with no message of a missing file) and ends with status 0.
# Usage (under Xvfb): cmake_install_starts.sh <build folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/desktop.sh"
fail() { echo "FAIL: $*"; exit 1; }
build_dir=$1

work=$(mktemp -d)
scratch_paths+=("$work")
trap clean_up EXIT
stage=$work/stage
prefix=$stage/usr/local
DESTDIR=$stage cmake --install "$build_dir" --prefix /usr/local >"$work/install.log" 2>&1 \
    || { cat "$work/install.log"; fail "cmake --install failed"; }
programs=$prefix/lib/lexi-bloc
for path in "$prefix/bin/lexi-bloc" "$programs/Lexi-Bloc" "$programs/vocalsetup"; do
    [ -x "$path" ] || fail "${path#"$stage"} is not installed as a program"
done
for folder in resb sons Puzzles Liste-de-mots; do
    [ -n "$(ls -A "$prefix/share/lexi-bloc/$folder" 2>/dev/null)" ] \
        || fail "share/lexi-bloc/$folder is missing or empty"
    [ ! -e "$programs/$folder" ] || fail "$folder is installed beside the program too"
done
[ -s "$prefix/share/doc/lexi-bloc/Documentation-Lexi-Bloc.pdf" ] || fail "no manual in share/doc"

# The staged folder is writable and not a system folder: the program keeps its files beside
# itself, as it would in a tree a user installed in their home.
start_window_manager
"$prefix/bin/lexi-bloc" >"$work/program.log" 2>&1 &
pid=$!
pids+=("$pid")
window=$(wait_for_window)
[ -n "$window" ] || { cat "$work/program.log"; fail "no window named Lexi-Bloc"; }
wait_for_startup "$programs" || { cat "$work/program.log"; fail "no start-up traced"; }
is_fitted() {
    read -r left top width height < <(geometry "$window")
    [ "${width}x$height" = "1200x840" ]
}
wait_until 30 is_fitted || fail "window is ${width}x$height, not fitted to 1200x840"
windows=$(visible_windows 5 | wc -l)
[ "$windows" -eq 1 ] || fail "$windows windows named Lexi-Bloc: a message over the board"
xdotool mousemove $((left + width - 5 - 18)) $((top + 23)) click 1
question=$(window_matching '^Confirmation$') || fail "no quit question"
xdotool windowactivate --sync "$question" key Return
wait_for_exit || fail "the program did not end after its quit question"
[ "$status" -eq 0 ] || { cat "$work/program.log"; fail "exit status $status"; }
echo "the program installed by cmake --install started, found its files and ended with status 0"

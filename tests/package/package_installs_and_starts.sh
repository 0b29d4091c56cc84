#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The packaged program as a user meets it: the package unpacked into a scratch root, the
# installed tree made unwritable as a system install is, and the program started through the
# installed launcher by an ordinary user with a fresh home. Its window shows; quitting from its
# icon ends it with status 0; its files (trace, saved board) are in that user's data folder and
# nothing in the installed tree has changed.
# Usage (under Xvfb): package_installs_and_starts.sh <folder of the package built by
# package_builds.sh>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/desktop.sh"
fail() { echo "FAIL: $*"; exit 1; }
packages=("$1"/lexi-bloc_*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "not one package in $1"
deb=${packages[0]}

work=$(mktemp -d)
scratch_paths+=("$work")
# The read-only tree must be made writable again before clean_up can remove it; the status the
# test ended with is handed on to clean_up as its $?.
restore_and_clean_up() {
    local status=$?
    set +e
    chmod -R u+w "$work" 2>/dev/null
    (exit "$status")
    clean_up
}
trap restore_and_clean_up EXIT

root=$work/root
home=$work/home
data=$home/.local/share/Lexi-Bloc
dpkg -x "$deb" "$root"
mkdir -p "$home" "$work/runtime"
chmod 755 "$work"
chmod 700 "$work/runtime"

# The X server's cookie goes with the user, who may not read the one of xvfb-run.
[ -r "${XAUTHORITY:-}" ] || fail "no X authority file (run under xvfb-run)"
cp "$XAUTHORITY" "$home/.Xauthority"
# Root writes anywhere, whatever the modes: as root the program runs as "nobody", who owns the
# home and nothing of the installed tree; anyone else gets a tree without write permission.
run_as=()
if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody: "$home" "$work/runtime"
    run_as=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
fi
chmod -R a-w "$root"

# Everything the installed tree holds, with sizes, modes and times: a file written, removed or
# replaced there, even for a moment (a probe of writability), changes a folder's time.
tree_state() { find "$root" -printf '%P %y %m %s %T@\n' | sort; }
tree_state >"$work/tree.before"

start_window_manager
# Only what a desktop session gives: no XDG_DATA_HOME, so the default ~/.local/share applies.
"${run_as[@]}" env -i DISPLAY="$DISPLAY" XAUTHORITY="$home/.Xauthority" HOME="$home" \
    XDG_RUNTIME_DIR="$work/runtime" PATH=/usr/bin:/bin LANG=C.UTF-8 \
    "$root/usr/bin/lexi-bloc" >"$work/program.log" 2>&1 &
pid=$!
pids+=("$pid")

window=$(wait_for_window)
if [ -z "$window" ]; then
    cat "$work/program.log"
    fail "no window named Lexi-Bloc from the installed program"
fi
if ! wait_for_startup "$data"; then
    cat "$work/program.log"
    tree_state >"$work/tree.after"
    diff "$work/tree.before" "$work/tree.after" \
        && fail "no start-up traced in $data" \
        || fail "the program wrote into its installed tree (lines above), not into $data"
fi

# A choice ticked in the configuration panel is kept at once, and quitting from the door icon
# keeps the board: writes an installed program must not attempt beside itself. The icons are
# placed from the right edge of the frame, which the deferred start-up fits to the default board
# (1200 x 840).
is_fitted() {
    read -r left top width height < <(geometry "$window")
    [ "${width}x$height" = "1200x840" ]
}
wait_until 30 is_fitted || fail "window is ${width}x$height, not fitted to 1200x840"
click $((width - 200)) 23
panel=$(window_matching '^Configuration$') || fail "no configuration panel"
click_in "$panel" 40 33 # "Placement automatique sur clic"
wait_until 30 test -s "$data/defaut" || fail "the ticked choice was not kept in $data"
xdotool windowactivate --sync "$panel" key Escape
xdotool mousemove $((left + width - 5 - 18)) $((top + 23)) click 1
question=$(window_matching '^Confirmation$') || fail "no quit question"
xdotool windowactivate --sync "$question" key Return
wait_for_exit || fail "the program did not end after its quit question"
[ "$status" -eq 0 ] || { cat "$work/program.log"; fail "exit status $status"; }

tree_state >"$work/tree.after"
if ! diff "$work/tree.before" "$work/tree.after"; then
    fail "the program changed its installed tree (lines above: before <, after >)"
fi
echo "files written by the installed program, all in the user's data folder:"
(cd "$data" && find . -type f | sort)
for file in debug.txt defaut; do
    [ -s "$data/$file" ] || fail "no $file in $data"
done
echo "the installed program started, wrote only to $data and ended with status 0"

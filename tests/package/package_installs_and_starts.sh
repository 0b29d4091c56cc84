#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The packages as a family meets them: installed on this machine by apt, the program started
# through the menu's command by an ordinary user with a fresh home. Its window shows, alone (a
# missing picture or sound would bring a message); a ticked choice is kept; quitting from its
# icon ends it with status 0; its files are in that user's data folder and the installed files
# are as dpkg installed them. Then the packages are removed and purged, and nothing of theirs is
# left on the machine.
# Usage (under Xvfb, as root): package_installs_and_starts.sh <folder of the packages built by
# package_builds.sh> <version>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/desktop.sh"
fail() { echo "FAIL: $*"; exit 1; }
packages=$1 version=$2
arch=$(dpkg --print-architecture)
debs=("$packages/lexi-bloc_${version}_$arch.deb" "$packages/lexi-bloc-data_${version}_all.deb")
for deb in "${debs[@]}"; do
    [ -f "$deb" ] || fail "no $(basename "$deb") in $packages"
done
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: installing packages needs root"
    exit 77
fi
# Engineers' suites on one machine, and a family's own copy, must not meet in the package
# database: one test at a time, and none over a Lexi-Bloc installed by hand.
exec {lock}>/tmp/lexi-bloc-package-test.lock
flock "$lock"
installed() { dpkg-query -W -f='${db:Status-Abbrev}' "$1" 2>/dev/null | grep -q '^.[^n]'; }
for package in lexi-bloc lexi-bloc-data; do
    if installed "$package"; then
        echo "SKIP: $package is installed on this machine; the test would replace it"
        exit 77
    fi
done

work=$(mktemp -d)
scratch_paths+=("$work")
apt_get() {
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -q \
        --no-install-recommends "$@"
}
# Removed packages are no longer in apt's lists: dpkg purges them, once the package database is
# free (another install on the machine may hold it a while).
purge() { dpkg --purge lexi-bloc lexi-bloc-data >>"$work/purge.log" 2>&1; }
# Whatever happens, the machine is left without the packages.
purge_and_clean_up() {
    local status=$?
    set +e
    installed lexi-bloc-data && wait_until 300 purge
    (exit "$status")
    clean_up
}
trap purge_and_clean_up EXIT

# apt's sandbox user must read the packages: a copy in a folder of its own.
mkdir -m 755 "$work/debs"
cp "${debs[@]}" "$work/debs/"
chmod 644 "$work"/debs/*.deb
apt_get install "$work"/debs/*.deb >"$work/install.log" 2>&1 \
    || { cat "$work/install.log"; fail "apt could not install the packages"; }
# What the packages installed, files and folders: all must be gone after the purge.
dpkg-query -L lexi-bloc lexi-bloc-data | grep -vx '/\.' | sort -u >"$work/installed-paths"

home=$work/home
data=$home/.local/share/Lexi-Bloc
mkdir -p "$home" "$work/runtime"
chmod 755 "$work"
chmod 700 "$work/runtime"
# The X server's cookie goes with the user, who may not read the one of xvfb-run.
[ -r "${XAUTHORITY:-}" ] || fail "no X authority file (run under xvfb-run)"
cp "$XAUTHORITY" "$home/.Xauthority"
chown -R nobody: "$home" "$work/runtime"

# The program's folders, with sizes, modes and times: a file written, removed or replaced there,
# even for a moment (a probe of writability), changes a folder's time.
program_folders=(/usr/lib/*/lexi-bloc /usr/share/lexi-bloc /usr/share/doc/lexi-bloc)
tree_state() { find "${program_folders[@]}" -printf '%p %y %m %s %T@\n' | sort; }
tree_state >"$work/tree.before"

start_window_manager
# Only what a desktop session gives: no XDG_DATA_HOME, so the default ~/.local/share applies.
setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups \
    env -i DISPLAY="$DISPLAY" XAUTHORITY="$home/.Xauthority" HOME="$home" \
    XDG_RUNTIME_DIR="$work/runtime" PATH=/usr/bin:/bin LANG=C.UTF-8 \
    lexi-bloc >"$work/program.log" 2>&1 &
pid=$!
pids+=("$pid")

window=$(wait_for_window)
if [ -z "$window" ]; then
    cat "$work/program.log"
    fail "no window named Lexi-Bloc from the installed program"
fi
if ! wait_for_startup "$data"; then
    cat "$work/program.log"
    fail "no start-up traced in $data"
fi

# A choice ticked in the configuration panel is kept at once, and quitting from the door icon
# keeps the board. The icons are placed from the right edge of the frame, which the deferred
# start-up fits to the default board (1200 x 840).
is_fitted() {
    read -r left top width height < <(geometry "$window")
    [ "${width}x$height" = "1200x840" ]
}
wait_until 30 is_fitted || fail "window is ${width}x$height, not fitted to 1200x840"
windows=$(visible_windows 5 | wc -l)
[ "$windows" -eq 1 ] || fail "$windows windows named Lexi-Bloc: a message over the board"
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
    fail "the program changed its installed folders (lines above: before <, after >)"
fi
dpkg --verify lexi-bloc lexi-bloc-data || fail "installed files differ from the packages' (above)"
echo "files written by the installed program, all in the user's data folder:"
(cd "$data" && find . -type f | sort)
for file in debug.txt defaut; do
    [ -s "$data/$file" ] || fail "no $file in $data"
done

apt_get remove lexi-bloc lexi-bloc-data >"$work/remove.log" 2>&1 \
    || { cat "$work/remove.log"; fail "apt could not remove the packages"; }
! command -v lexi-bloc >/dev/null || fail "lexi-bloc is still a command after the removal"
wait_until 300 purge || { cat "$work/purge.log"; fail "dpkg could not purge the packages"; }
for package in lexi-bloc lexi-bloc-data; do
    ! installed "$package" || fail "$package is still known to dpkg after the purge"
done
# Folders shared with other packages (/usr/share/man/fr, the icon theme's) stay; nothing else.
left=()
while IFS= read -r path; do
    if [ -e "$path" ] && { [ ! -d "$path" ] || [ -z "$(dpkg -S "$path" 2>/dev/null)" ]; }; then
        left+=("$path")
    fi
done <"$work/installed-paths"
[ ${#left[@]} -eq 0 ] || fail "left on the machine after the purge: ${left[*]}"
echo "the installed program started, wrote only to $data, ended with status 0, and its packages purged without a trace"

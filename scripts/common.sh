# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by run.sh and test.sh: installs what is missing on Debian 12, then configures and builds.

repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$repo_root/build"

# What building and running the program needs; Xvfb, xdotool and ImageMagick let run.sh take a
# screenshot where there is no display.
program_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-multimedia-dev qt6-image-formats-plugins qt6-qpa-plugins libgl-dev
    qt6-translations-l10n libespeak-ng-dev espeak-ng-data libicu-dev fonts-liberation fonts-comic-neue
    fonts-sil-andika fonts-opendyslexic
    libgif-dev
    xvfb xauth xdotool imagemagick
)
# What the tests and benchmarks add: their libraries, a desktop to drive, a sound server to record.
test_packages=(
    "${program_packages[@]}"
    libgtest-dev libgmock-dev libbenchmark-dev
    # The pronunciation tool reads Wiktionary's gzip'd dictionaries.
    zlib1g-dev
    x11-utils wmctrl openbox pulseaudio pulseaudio-utils sox poppler-utils
    clang-14 libclang-rt-14-dev
    # The Debian packages are built by dpkg-buildpackage with debhelper, and checked.
    dpkg-dev debhelper lintian appstream desktop-file-utils file
    # Every ordinary desktop has it: the manual is opened through it there, so the tests too.
    xdg-utils
)

# Installs those of the given packages that are missing.
install_missing_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Install them with:"
        echo "  sudo apt-get install -y ${missing[*]}"
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" \
        >/dev/null
}

# What a first build costs, in minutes of one processor core (RelWithDebInfo, g++ 12, no compiler
# cache): as measured on a recent desktop processor, and five times that, as a two-core laptop
# took; the program and what it ships, then with the tests and benchmarks.
declare -A first_build_core_minutes=(
    [program]=6
    [everything]=22
)
slow_processor_factor=5

# "program": the program and what it ships (assets, manual); "everything": tests and benchmarks too.
# A first build says how long it will take; every build shows its progress, and one with
# nothing left to do prints nothing.
configure_and_build() {
    local options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
    if [ "$1" = "everything" ]; then
        options+=(-DLEXIBLOC_BUILD_TESTS=ON -DLEXIBLOC_BUILD_BENCHMARKS=ON)
    else
        options+=(-DLEXIBLOC_BUILD_TESTS=OFF -DLEXIBLOC_BUILD_BENCHMARKS=OFF)
    fi
    if [ "${CI:-}" = "true" ]; then
        options+=(-DLEXIBLOC_WARNINGS_AS_ERRORS=ON -DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS)
    fi
    local cores
    cores=$(nproc)
    # The tests' first build comes after the program's when run.sh was run first.
    if [ ! -f "$build_dir/.ninja_log" ] || { [ "$1" = "everything" ] &&
        ! grep -qx "LEXIBLOC_BUILD_TESTS:BOOL=ON" "$build_dir/CMakeCache.txt" 2>/dev/null; }; then
        announce_first_build "${first_build_core_minutes[$1]}" "$cores"
    fi
    cmake -S "$repo_root" -B "$build_dir" -G Ninja "${options[@]}" >/dev/null
    cmake --build "$build_dir" --parallel "$cores" 2>&1 | show_build_progress
}

# Says, before the first build, how long it takes on this machine's $2 cores.
announce_first_build() {
    local fast=$((($1 + $2 - 1) / $2))
    local slow=$((($1 * slow_processor_factor + $2 - 1) / $2))
    echo "First build: every file is compiled once, $fast to $slow minutes on this machine's $2" \
        "cores depending on their speed; later runs build only what changed."
}

# Ninja's progress, on a terminal as one line that counts the steps ("[n/N]"), elsewhere (a log)
# as ninja's own "[n/N]" lines. Whatever else the build says (a warning, an error) is shown
# whole; what every build with nothing to do says is not.
show_build_progress() {
    local line counting=
    while IFS= read -r line; do
        case $line in
        "ninja: no work to do." | *"] Re-checking globbed directories...") ;;
        "["[0-9]*/[0-9]*"] "*)
            if [ -t 1 ]; then
                printf '\r\033[KBuilding: %s' "${line%%]*}]"
                counting=yes
            else
                printf '%s\n' "$line"
            fi
            ;;
        *)
            [ -z "$counting" ] || printf '\r\033[K'
            counting=
            printf '%s\n' "$line"
            ;;
        esac
    done
    [ -z "$counting" ] || printf '\r\033[KBuilt.\n'
}

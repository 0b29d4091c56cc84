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

# "program": the program and what it ships (assets, manual); "everything": tests and benchmarks too.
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
    cmake -S "$repo_root" -B "$build_dir" -G Ninja "${options[@]}" >/dev/null
    cmake --build "$build_dir" --parallel "$(nproc)"
}

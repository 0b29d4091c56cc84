# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by run.sh and test.sh: installs what is missing on Debian 12, then configures and builds.

repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$repo_root/build"

required_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-multimedia-dev qt6-image-formats-plugins qt6-qpa-plugins libgl-dev
    libespeak-ng-dev espeak-ng-data pulseaudio pulseaudio-utils
    fonts-liberation libgif-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool x11-utils wmctrl openbox imagemagick pulseaudio pulseaudio-utils sox
)

install_missing_packages() {
    local missing=()
    local package
    for package in "${required_packages[@]}"; do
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

configure_and_build() {
    local options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEXIBLOC_BUILD_BENCHMARKS=ON)
    if [ "${CI:-}" = "true" ]; then
        options+=(-DLEXIBLOC_WARNINGS_AS_ERRORS=ON -DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS)
    fi
    cmake -S "$repo_root" -B "$build_dir" -G Ninja "${options[@]}" >/dev/null
    cmake --build "$build_dir" --parallel "$(nproc)"
}

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Lexi-Bloc with its tests and runs the whole suite: unit and widget tests on Qt's
# offscreen platform, end-to-end tests of the real program under Xvfb.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing_packages "${test_packages[@]}"
configure_and_build everything
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when one of the given executables (built on the core library alone) loads Qt Widgets or
# Qt Multimedia. Usage: check_core_linkage.sh <executable>...
set -uo pipefail
[ $# -gt 0 ] || { echo "FAIL: no executable to check"; exit 1; }
status=0
for executable in "$@"; do
    libraries=$(ldd "$executable") || { echo "FAIL: ldd $executable"; status=1; continue; }
    if grep -E 'libQt6(Widgets|Multimedia)' <<<"$libraries"; then
        echo "FAIL: $(basename "$executable") loads the libraries above"
        status=1
    fi
done
[ $status -eq 0 ] && echo "$# core executables load neither Qt Widgets nor Qt Multimedia"
exit $status

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program speaks French on an English or a bare system: its quit question has French
# buttons, and answering it with the mnemonic of "Oui" (Alt+O) ends the program.
# Usage: e2e_french.sh <program folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
set_up_desktop "$1"

for language in en_US.UTF-8 C; do
    echo "LANG=$language:"
    start_program LANG=$language LC_ALL= LANGUAGE=
    quit_by_answering alt+o
    echo "LANG=$language: the quit question answered with Alt+O (Oui)"
done

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On a computer where no French voice can speak (here espeak-ng's data is pointed at an empty
# folder), the start shows the prompt offering to install the voice. The parent ticks "Ne plus
# voir ce message" and closes it; the program goes on. At the next start no prompt comes, and
# unticking it (after removing nothing by hand) would bring it back: the marker file is the
# box's state. Nothing else is said instead of it, though no voice at all can speak.
# Usage: e2e_voiceprompt.sh <program folder> <keypositions tool>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
set_up_desktop "$1"
mkdir "$work/no-voices"
prompt_title='^Installation des voix de synthèse vocale$'
without_voices=(ESPEAK_DATA_PATH=$work/no-voices)

# The deferred start-up goes on only once the prompt is closed.
launch_program "${without_voices[@]}"
prompt=$(window_matching "$prompt_title") || { echo "FAIL: no voice prompt without a voice"; exit 1; }
sleep 0.3
import -window "$prompt" "$work/prompt.png"
# The box "Ne plus voir ce message", then "Fermer" (the dialog's layout, client pixels).
click_in "$prompt" 52 286
wait_until 30 test -e "$program/noavertv" || { echo "FAIL: the box left no marker"; exit 1; }
click_in "$prompt" 630 231
wait_for_startup "$program"
prompt_gone() { ! xdotool search --onlyvisible --name "$prompt_title" >/dev/null 2>&1; }
wait_until 30 prompt_gone || { echo "FAIL: the prompt did not close"; exit 1; }
kill "$pid"
wait "$pid" 2>/dev/null || true

rm -f "$program/debug.txt"
launch_program "${without_voices[@]}"
wait_for_startup "$program"
sleep 1
if xdotool search --onlyvisible --name "$prompt_title" >/dev/null 2>&1; then
    echo "FAIL: the prompt came back although it was told not to"
    exit 1
fi
# Nor anything else about the missing voice: the main window is the program's only one.
if [ "$(visible_windows 10 | wc -l)" -ne 1 ]; then
    echo "FAIL: a notice about the missing voice came instead of the prompt"
    exit 1
fi
echo "the prompt showed without a French voice, and not again once told so, nor any notice"

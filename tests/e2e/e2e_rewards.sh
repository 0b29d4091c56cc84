#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A child solves a fixed exercise whose last letter is missing: the letter dragged onto its
# cell, the reward plays over the middle of the window (water or fire, with its sound) while the
# window goes on showing frames, and the board comes back as it was once it ends.
# Usage: e2e_rewards.sh <program folder> <keypositions tool>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
keypositions=$2
set_up_desktop "$1"
# "le chat" fixed, its "t" hidden: the one letter left to place.
save_board 1 "le cha[t]"
start_sound_server "$work" lexibloc_rewards
start_program
find_key_positions

# The middle of the window, where the reward plays.
middle="$((width / 2))x$((height * 30 / 100))+$((width / 4))+$((height * 45 / 100))"
changed_pixels() {
    compare -metric AE -extract "$middle" "$1" "$2" null: 2>&1 || true
}
import -window "$window" "$work/before.png"
# A frame of the reward: the middle differs from the board before it.
reward_shows() {
    import -window "$window" "$work/during.png"
    difference=$(changed_pixels "$work/before.png" "$work/during.png")
    [ "$difference" -gt 1000 ]
}
# The middle holds still from one screenshot to the next and shows the board as before.
board_back() {
    import -window "$window" "$work/after.png"
    [ "$(changed_pixels "$work/before.png" "$work/after.png")" = 0 ]
}

drag_letter t 6
# The reward starts 1.5 s after the drop and lasts 1 s (water) or 1.25 s (fire); the recording
# starts just before it, after the word the drop has spoken.
sleep 1.3
start_recording "$work/sound.raw"
wait_until 60 reward_shows || { echo "FAIL: no reward seen over the board"; exit 1; }
echo "a frame of the reward: $difference pixels differ from the board"
wait_until 60 board_back || { echo "FAIL: the board did not come back after the reward"; exit 1; }
stop_recording
voiced=$(voiced_windows "$work/sound.raw")
echo "the reward's sound heard in $voiced windows of 50 ms"
[ "$voiced" -ge 5 ] || { echo "FAIL: the reward's sound was not heard"; exit 1; }
echo "exercise solved, reward seen and heard, board back"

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

drag_letter t 6
# The reward starts 1.5 s after the drop and lasts 1 s (water) or 1.25 s (fire).
sleep 1.3
start_recording "$work/sound.raw"
sleep 0.2
for shot in 1 2 3 4 5 6; do
    import -window "$window" "$work/during$shot.png"
    sleep 0.1
done
sleep 2
stop_recording
import -window "$window" "$work/after1.png"
sleep 0.5
import -window "$window" "$work/after2.png"

# The middle of the window, where the reward plays.
middle="$((width / 2))x$((height * 30 / 100))+$((width / 4))+$((height * 45 / 100))"
changed_pixels() {
    compare -metric AE -extract "$middle" "$1" "$2" null: 2>&1 || true
}
[ "$(changed_pixels "$work/after1.png" "$work/after2.png")" = 0 ] ||
    { echo "FAIL: the board did not settle after the reward"; exit 1; }
frames=0
for shot in 1 2 3 4 5 6; do
    difference=$(changed_pixels "$work/during$shot.png" "$work/after1.png")
    echo "screenshot $shot during the reward: $difference pixels differ from the board"
    [ "$difference" -gt 1000 ] && frames=$((frames + 1))
done
[ "$frames" -ge 1 ] || { echo "FAIL: no reward seen over the board"; exit 1; }
voiced=$(voiced_windows "$work/sound.raw")
echo "the reward's sound heard in $voiced windows of 50 ms"
[ "$voiced" -ge 5 ] || { echo "FAIL: the reward's sound was not heard"; exit 1; }
echo "exercise solved, reward seen and heard, board back"

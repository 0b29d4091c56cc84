#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a child waits for: from the mouse release that drops a letter on the board to the first
# audible sample of the spoken letter at the sound server. The real program speaks into a private
# PulseAudio null sink whose monitor is recorded all along; each recorded sample is placed on the
# same monotonic clock as the release. Each letter lands on an empty cell with empty neighbours,
# so the word spoken is the letter alone. The measuring chain's own floor is printed too: a click
# written to a stream that is already open, measured the same way, so a reader can subtract it.
# The rounds drop letter after letter; then each of a few letters is dropped after ten seconds
# of silence, the first word a child hears after stopping to think.
# Usage: xvfb-run -a -s "-screen 0 1600x1200x24" \
#            bash drop_to_sound.sh <program folder> <keypositions tool> [rounds]
# LETTERS (environment) replaces the set of letters dropped in each round, SILENT_DROPS the
# number of drops after silence (8).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/desktop.sh"
app_dir=$1
keypositions=$2
rounds=${3:-3}
# Letters espeak-ng starts at once (a, r) and letters it opens with tens of milliseconds of
# exact silence (e, l, o, s about 45, p, t, k about 65): until that pause is cut the spread
# between them is part of the wait, and afterwards its absence shows that it was cut.
letters=${LETTERS:-abcdefiklmoprstuv}
# Drops made each after ten seconds of silence, once the rounds are over.
silent_drops=${SILENT_DROPS:-8}
work=$(mktemp -d)
scratch_paths+=("$work")
trap clean_up EXIT
# A copy of the program: a rebuild while this runs must not swap the binary or its pictures.
program=$work/program
mkdir "$program"
cp -r --preserve=timestamps "$app_dir"/. "$program"/
cp "$keypositions" "$work/keypositions"
sink=lexibloc_bench

echo "program: $app_dir/Lexi-Bloc of $(date -r "$program/Lexi-Bloc" '+%F %T')"
echo "load average at start: $(cut -d ' ' -f 1-3 /proc/loadavg)"
start_sound_server "$work" "$sink"
start_window_manager
"$program/Lexi-Bloc" &
pids+=("$!")
window=$(wait_for_window)
[ -n "$window" ] || { echo "FAIL: no window named Lexi-Bloc"; exit 1; }
wait_for_startup "$program"
grep -q "combo voice10 roa/fr" "$program/debug.txt" ||
    { echo "FAIL: French voice not chosen"; exit 1; }
sleep 1
read -r left top width height < <(geometry "$window")
"$work/keypositions" "$width" "$height" >"$work/positions"

# The recorder and the click player are this script's own jobs, so that the clean-up ends them
# whatever happens to the helper below; the helper talks to them through named pipes. The
# recording asks for blocks of a millisecond: the coarser the blocks, the blurrier each sample's
# time. The click stream is opened with the same format as the program's speech, so both are
# resampled to the sink's rate alike.
mkfifo "$work/recording" "$work/click"
parec -d "$sink.monitor" --rate=22050 --channels=1 --format=s16le --latency-msec=1 \
    >"$work/recording" 2>"$work/parec.log" &
pids+=("$!")
pacat --rate=22050 --channels=1 --format=s16le --latency-msec=1 <"$work/click" &
pids+=("$!")

# The helper is a job of this script too, so that the clean-up ends it when this script is
# stopped; its xdotool ends with it, at the end of its input.
python3 - "$work/recording" "$work/click" "$left" "$top" "$width" "$height" "$work/positions" \
    "$rounds" "$letters" "$work/slots" "$silent_drops" <<'PYTHON' &
import array
import bisect
import os
import statistics
import subprocess
import sys
import threading
import time

RATE = 22050
AUDIBLE = 8  # about -72 dBFS; espeak-ng's pauses are exact zeros, so the word's first sample
QUIET_AFTER = 0.4  # seconds of silence that end a word (longer than any pause inside a letter)
SILENCE = 10.0  # seconds of quiet before each drop of the last part
(recording_path, click_path, left, top, width, height, positions_path, rounds, letters,
 slots_path, silent_drops) = sys.argv[1:]
left, top, width, height, rounds = int(left), int(top), int(width), int(height), int(rounds)
silent_drops = int(silent_drops)


class Recording:
    """The monitor's samples, and when each block of them reached this process."""

    def __init__(self, path):
        self.samples = array.array("h")
        self.reads = []  # (time.monotonic() of the read, samples held after it)
        self.lock = threading.Lock()
        self.fd = os.open(path, os.O_RDONLY)
        threading.Thread(target=self._run, daemon=True).start()

    def _run(self):
        odd = b""
        while True:
            block = os.read(self.fd, 4096)
            now = time.monotonic()
            if not block:
                return
            data = odd + block
            whole = len(data) - len(data) % 2
            odd = data[whole:]
            with self.lock:
                self.samples.frombytes(data[:whole])
                self.reads.append((now, len(self.samples)))

    def count(self):
        with self.lock:
            return len(self.samples)

    def first_audible(self, start):
        """Index of the first audible sample from `start` on, None while there is none."""
        with self.lock:
            for i in range(start, len(self.samples)):
                if abs(self.samples[i]) > AUDIBLE:
                    return i
        return None

    def quiet_since(self, start):
        """Seconds of recording after the last audible sample from `start` on."""
        with self.lock:
            end = len(self.samples)
            for i in range(end - 1, start - 1, -1):
                if abs(self.samples[i]) > AUDIBLE:
                    return (end - 1 - i) / RATE
            return (end - start) / RATE

    def sample_time(self, index):
        """When sample `index` reached the sound server's monitor, on time.monotonic()'s clock.

        A read the scheduler delayed makes its samples look late; the least delayed reads within
        half a second around the sample show the recording's true pace (the null sink runs on the
        same monotonic clock, so there is no drift to follow beyond that). The sink hands its
        samples over a block (about a millisecond) ahead of their time, so a sample can be placed
        up to that much early: the floor, measured the same way, shows by how much."""
        with self.lock:
            counts = [c for _, c in self.reads]
            j = bisect.bisect_right(counts, index)
            j = min(j, len(self.reads) - 1)
            around = self.reads[max(0, j - 500):j + 500]
        offset = min(t - c / RATE for t, c in around)
        return index / RATE + offset


class Pointer:
    """One xdotool for the whole run, fed a command a line.

    A fresh xdotool per command spends 15 to 40 ms starting and connecting to the X server,
    and the release falls somewhere inside that: timed around such a process, a delay of ten
    milliseconds reads as anything from minus five to plus thirty."""

    def __init__(self):
        self.process = subprocess.Popen(["xdotool", "-"], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True, bufsize=1)

    def run(self, *commands):
        """Runs the commands and returns once the X server has handled them: the pointer query
        that follows them waits for the server's answer, which comes after every request sent
        before it on the same connection."""
        self.process.stdin.write("".join(c + "\n" for c in commands) + "getmouselocation\n")
        self.process.stdin.flush()
        if not self.process.stdout.readline():
            sys.exit("FAIL: xdotool ended")

    def close(self):
        self.process.stdin.close()
        self.process.wait()


def xdotool(*args):
    pointer.run(" ".join(map(str, args)))


def wait_for_sound(recording, start, timeout):
    """Index of the first audible sample from `start` on, waiting up to `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = recording.first_audible(start)
        if found is not None:
            return found
        time.sleep(0.01)
    return None


def wait_for_quiet(recording, start, timeout=6.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline and recording.quiet_since(start) < QUIET_AFTER:
        time.sleep(0.02)


def measure_floor(recording, clicks=10):
    """Delays of clicks written to an open stream: what the chain adds when nothing else does."""
    click = array.array("h", [20000] * 44 + [0] * 2205).tobytes()  # 2 ms loud, 100 ms quiet
    delays = []
    with open(click_path, "wb", buffering=0) as player:
        time.sleep(1.0)  # pacat connects its stream once it has the pipe
        for _ in range(clicks):
            start = recording.count()
            wait_for_quiet(recording, start)
            start = recording.count()
            written = time.monotonic()
            player.write(click)
            found = wait_for_sound(recording, start, 2.0)
            if found is None:
                print("calibration click: no sound heard")
                continue
            wait_for_quiet(recording, found)
            delays.append((recording.sample_time(found) - written) * 1000)
            time.sleep(0.1)
    return delays


def board_slots():
    """Cells whose left and right neighbours stay empty: every other cell of every line."""
    keys, cells = {}, []
    with open(positions_path) as lines:
        for line in lines:
            fields = line.split()
            if fields[0] == "key":
                keys[fields[1]] = (int(fields[2]), int(fields[3]))
            elif fields[0] == "cell" and int(fields[1]) % 2 == 0:
                cells.append((int(fields[1]), int(fields[2]), int(fields[3]), int(fields[4])))
    return keys, cells


def drop(key, cell):
    """Drags from the key to the cell as a hand would; returns when the release command was
    sent and when it returned.

    The figure is timed from the return, that is once the X server has answered the pointer
    query sent behind the release. The server handled the release before that answer, and
    while the program redraws the dropped tile the answer waits behind the drawing: timed from
    the return, a delay comes out too short by up to the command's round trip (1 to 4 ms on this
    kind of machine, about 10 ms under load), and can even be negative when the program speaks
    within that round trip. Timed from the sending, it comes out too long by the command's way
    to the server, a fraction of a millisecond. Both are printed: the truth lies between."""
    kx, ky = key
    cx, cy = cell
    xdotool("mousemove", left + kx, top + ky, "mousedown", 1)
    time.sleep(0.15)
    xdotool("mousemove", left + (kx + cx) // 2, top + (ky + cy) // 2)
    time.sleep(0.1)
    xdotool("mousemove", left + cx, top + cy)
    time.sleep(0.1)
    sent = time.monotonic()
    xdotool("mouseup", 1)
    return sent, time.monotonic()


def clear_board():
    """The bin, bottom right: its trash sound and the tiles flying home must be over first."""
    start = recording.count()
    xdotool("mousemove", left + width - 25, top + height - 25, "click", 1)
    if wait_for_sound(recording, start, 2.0) is not None:
        wait_for_quiet(recording, start)
    time.sleep(1.5)
    xdotool("mousemove", left + width - 25, top + height // 2)


def share(values, limit):
    return 100.0 * sum(1 for v in values if v < limit) / len(values)


def summary(name, values):
    if not values:
        return f"{name}: nothing measured"
    return (f"{name}:\n    median {statistics.median(values):.1f} ms, "
            f"min {min(values):.1f} ms, max {max(values):.1f} ms, "
            f"under 15 ms {share(values, 15):.0f} %, under 25 ms {share(values, 25):.0f} %"
            f"  (n={len(values)})")


recording = Recording(recording_path)
pointer = Pointer()
keys, cells = board_slots()
missing = [c for c in letters if c not in keys]
if missing:
    sys.exit(f"FAIL: no key for {''.join(missing)}")

floor = measure_floor(recording)
print(summary("measuring chain floor (click written to an open stream)", floor))

def drop_and_listen(label, letter):
    """Drops the letter on the next free cell; returns the delay from the release command's
    return and from its sending, and the command's round trip, in ms, or None on a failure."""
    col, line, cx, cy = free.pop(0)
    used.append((col, line, cx, cy))
    wait_for_quiet(recording, recording.count())
    start = recording.count()
    sent, released = drop(keys[letter], (cx, cy))
    found = wait_for_sound(recording, start, 3.0)
    # Off the board, so that the pointer resting on a tile or icon starts nothing.
    xdotool("mousemove", left + width - 25, top + height // 2)
    if found is None:
        print(f"{label} {letter}: no speech heard")
        return None
    wait_for_quiet(recording, found)
    heard = recording.sample_time(found)
    # A millisecond of slack for the placing of samples in time (see the floor).
    if heard < sent - 0.001:
        print(f"{label} {letter}: sound before the release was sent")
        return None
    figures = ((heard - released) * 1000, (heard - sent) * 1000, (released - sent) * 1000)
    print(f"{label} {letter} {figures[0]:6.1f} ms   (from sending the release "
          f"{figures[1]:5.1f} ms)", flush=True)
    return figures


def make_room(needed):
    global free, used
    if len(free) < needed:
        clear_board()
        free = list(cells)
        used = []


delays = {c: [] for c in letters}
from_sent = []
round_trips = []
failures = 0
free = list(cells)
used = []
for round_number in range(1, rounds + 1):
    make_room(len(letters))
    for letter in letters:
        figures = drop_and_listen(f"round {round_number}", letter)
        if figures is None:
            failures += 1
            continue
        delays[letter].append(figures[0])
        from_sent.append(figures[1])
        round_trips.append(figures[2])

# A child who stops to think: the program has long gone quiet when the next letter is dropped,
# and whatever it let go to sleep meanwhile must be back before that letter's first sample.
after_silence = []
after_silence_from_sent = []
for number in range(silent_drops):
    make_room(1)
    wait_for_quiet(recording, recording.count())
    time.sleep(SILENCE)
    figures = drop_and_listen(f"after {SILENCE:.0f} s of silence", letters[number % len(letters)])
    if figures is None:
        failures += 1
        continue
    after_silence.append(figures[0])
    after_silence_from_sent.append(figures[1])

with open(slots_path, "w") as out:
    for col, line, cx, cy in used:
        out.write(f"{col} {line} {cx} {cy}\n")

print()
print("per letter (median ms): " +
      " ".join(f"{c} {statistics.median(v):.0f}" for c, v in delays.items() if v))
every = [d for v in delays.values() for d in v]
print(summary("release -> first audible sample (timed from the release command's return)",
              every))
print(summary("the same, timed from the sending of the release command", from_sent))
if round_trips:
    print(f"release command round trip: median {statistics.median(round_trips):.1f} ms, "
          f"max {max(round_trips):.1f} ms")
print(summary(f"first drop after {SILENCE:.0f} s of silence (from the return)", after_silence))
print(summary("the same, timed from the sending", after_silence_from_sent))
print(summary("measuring chain floor", floor))
if floor and every:
    print(f"medians less the floor's median: "
          f"{statistics.median(every) - statistics.median(floor):.1f} ms (from the return), "
          f"{statistics.median(from_sent) - statistics.median(floor):.1f} ms (from the sending)")
pointer.close()
sys.exit(1 if failures else 0)
PYTHON
helper=$!
pids+=("$helper")
status=0
wait "$helper" || status=$?

# The last board holds a tile exactly on the cells dropped on since it was last cleared: a
# letter put elsewhere would have been spoken with a neighbour, a bin that left tiles behind
# would have had letters land next to them, and their figures would mean something else. Each
# cell is judged by a point of its upper half against an empty cell (the first line's second
# cell, never dropped on), all in one pass over the screenshot.
import -window "$window" "$work/shot.png"
awk '$1 == "cell" {print $2, $3, $4, $5}' "$work/positions" >"$work/cells"
format=$(awk '{printf "%%[hex:p{%d,%d}] ", $3, $4 - 12}' "$work/cells")
convert "$work/shot.png" -format "$format" info: | tr ' ' '\n' | grep . >"$work/colours"
empty=$(paste -d ' ' "$work/cells" "$work/colours" | awk '$1 == 1 && $2 == 0 {print $5}')
while read -r col line _ _ colour; do
    if grep -q "^$col $line " "$work/slots"; then
        [ "$colour" != "$empty" ] || { echo "FAIL: no tile on cell $col of line $line"; status=1; }
    else
        [ "$colour" = "$empty" ] || { echo "FAIL: a tile on cell $col of line $line"; status=1; }
    fi
done < <(paste -d ' ' "$work/cells" "$work/colours")
exit "$status"

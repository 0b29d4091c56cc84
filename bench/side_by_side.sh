#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lexi-Bloc next to two other programs children use on the same desktop, KLettres and GCompris
# (GCompris is left out, with a note, where it is not installed): how long each takes to show
# its window, how much memory it has needed once started, and what it costs the machine while
# nobody touches it. The programs take turns (Lexi-Bloc, KLettres, GCompris, Lexi-Bloc, ...) so
# that whatever else the machine does weighs on all three alike; medians of the rounds are shown.
# Every start is a first start: a fresh home, configuration and data folder each time, the same
# private PulseAudio server (a null sink, so that sound back ends find a server as on a desktop)
# and the same window manager. No session bus is offered to any of them: none is needed, and
# services a bus would start on demand would outlive the round and escape the figures.
# Usage: xvfb-run -a -s "-screen 0 1600x1200x24" bash side_by_side.sh <program folder> [rounds]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/desktop.sh"
app_dir=$1
rounds=${2:-8}
work=$(mktemp -d)
scratch_paths+=("$work")
trap clean_up EXIT
# A copy of the program: a rebuild while this runs must not swap the binary or its pictures.
mkdir "$work/lexibloc"
cp -r --preserve=timestamps "$app_dir"/. "$work/lexibloc"/

# Debian installs KLettres in /usr/bin and GCompris in /usr/games; either may move.
find_program() {
    command -v "$1" 2>/dev/null || { [ -x "/usr/games/$1" ] && echo "/usr/games/$1"; } || true
}
klettres=$(find_program klettres)
gcompris=$(find_program gcompris-qt)
[ -n "$klettres" ] || { echo "FAIL: KLettres is not installed (apt-get install klettres)"; exit 1; }
[ -n "$gcompris" ] || echo "note: GCompris is not installed (apt-get install gcompris-qt): skipped"

echo "program: $app_dir/Lexi-Bloc of $(date -r "$work/lexibloc/Lexi-Bloc" '+%F %T')"
echo "load average at start: $(cut -d ' ' -f 1-3 /proc/loadavg)"
start_sound_server "$work" side_by_side
start_window_manager
unset DBUS_SESSION_BUS_ADDRESS
# The pointer rests in the screen's far corner, outside any window placed by the window manager
# (a window that fills the screen, as GCompris does, still has it inside, never moving).
read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2}
    END {print w, h}')
xdotool mousemove "$((screen_width - 1))" "$((screen_height - 1))"

# The helper is a job of this script, so that the clean-up ends it (and it the program it runs)
# whenever this script is stopped.
status=0
python3 - "$work" "$rounds" "$klettres" "$gcompris" <<'PYTHON' &
import ctypes
import os
import select
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import time

work, rounds, klettres, gcompris = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
SETTLE = 3.0  # seconds after mapping before the idle window: start-up work is over by then
IDLE = 8.0  # seconds of the idle window
# The kernel counts processor time in ticks (a hundredth of a second here): one tick in the idle
# window is 0.125 % of a core, the grain of the idle CPU figure of a quiet program.
TICK = os.sysconf("SC_CLK_TCK")


class WindowWatcher:
    """Tells when a process's first top-level window is mapped, from the X server's own
    MapNotify events on the root window: no polling, so the time is that of the event's arrival
    (a fraction of a millisecond after the window manager maps the frame), the same for every
    program, and nothing here competes with the program for the processor while it starts."""

    SUBSTRUCTURE_NOTIFY = 1 << 19
    MAP_NOTIFY = 19

    def __init__(self):
        c = ctypes
        x = c.CDLL("libX11.so.6")
        x.XOpenDisplay.restype = c.c_void_p
        x.XOpenDisplay.argtypes = [c.c_char_p]
        x.XDefaultRootWindow.restype = c.c_ulong
        x.XDefaultRootWindow.argtypes = [c.c_void_p]
        x.XSelectInput.argtypes = [c.c_void_p, c.c_ulong, c.c_long]
        x.XConnectionNumber.argtypes = [c.c_void_p]
        x.XPending.argtypes = [c.c_void_p]
        x.XNextEvent.argtypes = [c.c_void_p, c.c_void_p]
        x.XFlush.argtypes = [c.c_void_p]
        x.XInternAtom.restype = c.c_ulong
        x.XInternAtom.argtypes = [c.c_void_p, c.c_char_p, c.c_int]
        x.XQueryTree.argtypes = [c.c_void_p, c.c_ulong, c.POINTER(c.c_ulong),
                                 c.POINTER(c.c_ulong), c.POINTER(c.POINTER(c.c_ulong)),
                                 c.POINTER(c.c_uint)]
        x.XGetWindowProperty.argtypes = [c.c_void_p, c.c_ulong, c.c_ulong, c.c_long, c.c_long,
                                         c.c_int, c.c_ulong, c.POINTER(c.c_ulong),
                                         c.POINTER(c.c_int), c.POINTER(c.c_ulong),
                                         c.POINTER(c.c_ulong),
                                         c.POINTER(c.POINTER(c.c_ubyte))]
        x.XFree.argtypes = [c.c_void_p]
        # A window destroyed between its event and the questions asked about it raises an X
        # error, which Xlib's default handler turns into an exit: such a window is just skipped.
        handler_type = c.CFUNCTYPE(c.c_int, c.c_void_p, c.c_void_p)
        self.ignore_errors = handler_type(lambda display, error: 0)
        x.XSetErrorHandler.argtypes = [handler_type]
        x.XSetErrorHandler(self.ignore_errors)
        self.x = x
        self.display = x.XOpenDisplay(None)
        if not self.display:
            sys.exit("FAIL: no X display")
        self.root = x.XDefaultRootWindow(self.display)
        self.pid_atom = x.XInternAtom(self.display, b"_NET_WM_PID", 0)
        x.XSelectInput(self.display, self.root, self.SUBSTRUCTURE_NOTIFY)
        x.XFlush(self.display)
        self.fd = x.XConnectionNumber(self.display)
        self.event = ctypes.create_string_buffer(192)  # sizeof(XEvent)

    def window_pid(self, window):
        c = ctypes
        kind, size, left = c.c_ulong(), c.c_int(), c.c_ulong()
        count, data = c.c_ulong(), c.POINTER(c.c_ubyte)()
        done = self.x.XGetWindowProperty(self.display, window, self.pid_atom, 0, 1, 0, 0,
                                         c.byref(kind), c.byref(size), c.byref(count),
                                         c.byref(left), c.byref(data))
        pid = None
        if done == 0 and data and size.value == 32 and count.value == 1:
            pid = c.cast(data, c.POINTER(c.c_ulong))[0]
        if data:
            self.x.XFree(data)
        return pid

    def children(self, window):
        c = ctypes
        root, parent, found, count = c.c_ulong(), c.c_ulong(), c.POINTER(c.c_ulong)(), c.c_uint()
        if not self.x.XQueryTree(self.display, window, c.byref(root), c.byref(parent),
                                 c.byref(found), c.byref(count)):
            return []
        kids = [found[i] for i in range(count.value)]
        if found:
            self.x.XFree(found)
        return kids

    def belongs(self, window, pid):
        """Whether the mapped top-level window (the window manager's frame, or a window that
        bypasses it) holds a window of the process: the program's own window sits one or two
        levels down in the frame."""
        level = [window]
        for _ in range(3):
            if any(self.window_pid(w) == pid for w in level):
                return True
            level = [kid for w in level for kid in self.children(w)]
        return False

    def forget_past(self):
        while self.x.XPending(self.display):
            self.x.XNextEvent(self.display, self.event)

    def wait_for_map(self, pid, timeout=60.0):
        deadline = time.monotonic() + timeout
        while True:
            while self.x.XPending(self.display):
                self.x.XNextEvent(self.display, self.event)
                arrived = time.monotonic()
                kind = struct.unpack_from("i", self.event.raw, 0)[0]
                if kind == self.MAP_NOTIFY:
                    window = struct.unpack_from("L", self.event.raw, 40)[0]  # XMapEvent.window
                    if self.belongs(window, pid):
                        return arrived
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                return None
            select.select([self.fd], [], [], min(remaining, 0.5))


def cpu_ticks(pid):
    """User and system time of the whole process: threads that ended are kept in it too."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def thread_switches(pid):
    """Context switches, voluntary and not, of each thread now alive, by thread id."""
    switches = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/status") as status:
                switches[tid] = sum(int(line.split()[1]) for line in status
                                    if "ctxt_switches:" in line)
        except (FileNotFoundError, ProcessLookupError):
            pass  # the thread ended while the list was read
    return switches


def peak_memory_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) * 1024 / 1e6
    return float("nan")


def descendants(pid):
    parents = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    parents[int(entry)] = int(stat.read().rsplit(")", 1)[1].split()[1])
            except (FileNotFoundError, ProcessLookupError):
                pass
    found, todo = [], [pid]
    while todo:
        parent = todo.pop()
        kids = [p for p, pp in parents.items() if pp == parent]
        found += kids
        todo += kids
    return found


def end(process):
    """SIGTERM, as a session ending would send, then SIGKILL for one that lingers; what the
    program started itself goes the same way, by its id."""
    others = descendants(process.pid)
    for pid in [process.pid] + others:
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    for pid in others:
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    return len(others)


def fresh_environment(folder):
    """A home never used before, with the configuration, data and cache folders in it."""
    home = os.path.join(folder, "home")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=f"{home}/.config",
               XDG_DATA_HOME=f"{home}/.local/share", XDG_CACHE_HOME=f"{home}/.cache",
               XDG_STATE_HOME=f"{home}/.local/state")
    for path in (env["XDG_CONFIG_HOME"], env["XDG_DATA_HOME"], env["XDG_CACHE_HOME"],
                 env["XDG_STATE_HOME"]):
        os.makedirs(path)
    return env


def lexibloc_command(folder):
    # As the end-to-end tests start it: a copy of the program folder, which is its data folder.
    program = os.path.join(folder, "program")
    shutil.copytree(os.path.join(work, "lexibloc"), program, symlinks=True)
    return [os.path.join(program, "Lexi-Bloc")]


programs = [("Lexi-Bloc", lexibloc_command), ("KLettres", lambda folder: [klettres])]
if gcompris:
    programs.append(("GCompris", lambda folder: [gcompris]))


def measure(name, command_for, round_number, watcher):
    folder = os.path.join(work, f"round{round_number}-{name}")
    os.makedirs(folder)
    env = fresh_environment(folder)
    command = command_for(folder)
    log = open(os.path.join(folder, "output.log"), "wb")
    watcher.forget_past()
    started = time.monotonic()
    process = subprocess.Popen(command, env=env, cwd=env["HOME"], stdin=subprocess.DEVNULL,
                               stdout=log, stderr=subprocess.STDOUT)
    try:
        mapped = watcher.wait_for_map(process.pid)
        if mapped is None:
            print(f"round {round_number} {name}: no window within a minute")
            return None
        time.sleep(SETTLE)
        before_cpu, before_threads = cpu_ticks(process.pid), thread_switches(process.pid)
        window_start = time.monotonic()
        time.sleep(IDLE)
        after_cpu, after_threads = cpu_ticks(process.pid), thread_switches(process.pid)
        length = time.monotonic() - window_start
        memory = peak_memory_mb(process.pid)
    except (FileNotFoundError, ProcessLookupError):
        print(f"round {round_number} {name}: the program ended by itself "
              f"(status {process.poll()}); see {folder}/output.log")
        return None
    finally:
        helpers = end(process)
        log.close()
    # A thread alive at both ends counts its difference, one born inside the window all its
    # switches; one that ended inside the window is gone from /proc and its switches with it.
    switches = sum(n - before_threads.get(tid, 0) for tid, n in after_threads.items())
    ended = len(set(before_threads) - set(after_threads))
    figures = {
        "launch": mapped - started,
        "memory": memory,
        "cpu": 100.0 * (after_cpu - before_cpu) / TICK / length,
        "wakeups": switches / length,
    }
    note = f", {helpers} helper process(es) ended too" if helpers else ""
    print(f"round {round_number} {name:9}: mapped {figures['launch']:.3f} s, "
          f"peak {figures['memory']:.1f} MB, idle CPU {figures['cpu']:.2f} %, "
          f"{figures['wakeups']:.1f} wake-ups/s ({len(after_threads)} threads, "
          f"{ended} ended in the window{note})", flush=True)
    return figures


def compare(lexibloc, other, more, less):
    if lexibloc == other:
        return "same"
    if other == 0 or lexibloc == 0:
        return f"Lexi-Bloc {more if lexibloc > other else less}"
    ratio = max(lexibloc, other) / min(lexibloc, other)
    return f"Lexi-Bloc {ratio:.{2 if ratio < 10 else 0}f} × {more if lexibloc > other else less}"


def stop(signum, frame):
    sys.exit(1)


signal.signal(signal.SIGTERM, stop)
watcher = WindowWatcher()
results = {name: [] for name, _ in programs}
failures = 0
for round_number in range(1, rounds + 1):
    for name, command_for in programs:
        figures = measure(name, command_for, round_number, watcher)
        if figures is None:
            failures += 1
        else:
            results[name].append(figures)
        shutil.rmtree(os.path.join(work, f"round{round_number}-{name}"), ignore_errors=True)

rows = [
    ("launch → window mapped", "launch", "{:.3f} s", "slower", "faster"),
    ("peak memory after start (VmHWM)", "memory", "{:.1f} MB", "more", "less"),
    ("idle CPU (% of one core)", "cpu", "{:.2f} %", "more", "less"),
    ("idle wake-ups per second", "wakeups", "{:.1f}", "more", "less"),
]
medians = {name: {key: statistics.median(f[key] for f in runs) for _, key, *_ in rows}
           for name, runs in results.items() if runs}
print()
print(f"medians of {rounds} rounds (idle window of {IDLE:.0f} s, {SETTLE:.0f} s after mapping; "
      f"peak memory read at its end)")
names = [name for name, _ in programs]
print("| | " + " | ".join(names) + " |")
print("|---|" + "---|" * len(names))
for label, key, form, more, less in rows:
    cells = []
    for name in names:
        if name not in medians:
            cells.append("no figure")
            continue
        value = medians[name][key]
        cell = form.format(value)
        if name != "Lexi-Bloc" and "Lexi-Bloc" in medians:
            cell += f" ({compare(medians['Lexi-Bloc'][key], value, more, less)})"
        cells.append(cell)
    print(f"| {label} | " + " | ".join(cells) + " |")
sys.exit(1 if failures else 0)
PYTHON
helper=$!
pids+=("$helper")
wait "$helper" || status=$?
exit "$status"

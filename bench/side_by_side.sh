#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lexi-Bloc next to two other programs children use on the same desktop, KLettres and GCompris
# (GCompris is left out, with a note, where it is not installed), and next to the floor: the
# least a program of its kind does (bench/floor/, a window of Lexi-Bloc's size and the French
# voice loaded). For each: how long it takes to show its window and to be ready (Lexi-Bloc: its
# voices and saved choices applied; the floor is ready with its window), how much memory it has
# needed once started, in all and of its own (RssAnon: the shared libraries' pages that VmHWM
# counts are often already in memory on a desktop), and what it costs the machine while nobody
# touches it, in its own wake-ups and in the sound server's. The programs take turns, starting
# each round one further along the list, so that whatever else the machine does weighs on all
# alike; the medians of the rounds and of the per-round ratios to Lexi-Bloc are shown.
# Every start is a first start: a fresh home, configuration and data folder each time, the same
# private PulseAudio server (a null sink, so that sound back ends find a server as on a desktop)
# and the same window manager. No session bus is offered to any of them: none is needed, and
# services a bus would start on demand would outlive the round and escape the figures.
# Usage: xvfb-run -a -s "-screen 0 1600x1200x24" bash side_by_side.sh <program folder> [rounds]
# The floor is taken from the build tree beside the program folder, or from FLOOR (environment).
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
floor=${FLOOR:-$app_dir/../bench/floor/floor}
[ -x "$floor" ] || { echo "FAIL: no floor program at $floor (build with benchmarks on)"; exit 1; }
cp "$floor" "$work/floor"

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
python3 - "$work" "$rounds" "$klettres" "$gcompris" "$pulse_pid" <<'PYTHON' &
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
sound_server = int(sys.argv[5])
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


class ReadyWatcher:
    """Tells when a line appears in a trace file, from the kernel's inotify events on its folder:
    no polling, for the same reason as the window watcher."""

    MODIFY, CREATE = 0x2, 0x100

    def __init__(self, folder, line):
        self.libc = ctypes.CDLL(None, use_errno=True)
        self.fd = self.libc.inotify_init1(os.O_NONBLOCK)
        self.libc.inotify_add_watch(self.fd, folder.encode(), self.MODIFY | self.CREATE)
        self.path = os.path.join(folder, "debug.txt")
        self.line = line.encode()

    def seen(self):
        try:
            with open(self.path, "rb") as trace:
                return self.line in trace.read()
        except FileNotFoundError:
            return False

    def wait(self, deadline):
        while not self.seen():
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                return None
            if select.select([self.fd], [], [], remaining)[0]:
                arrived = time.monotonic()
                try:
                    os.read(self.fd, 65536)
                except BlockingIOError:
                    pass
                if self.seen():
                    return arrived
        return time.monotonic()

    def close(self):
        os.close(self.fd)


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


def status_mb(pid, field):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1]) * 1024 / 1e6
    return float("nan")


def load_average():
    with open("/proc/loadavg") as load:
        return " ".join(load.read().split()[:3])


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


# The trace line Lexi-Bloc writes once its deferred start-up is over; None: ready when shown.
READY_LINE = "End deferred start-up"
programs = [("Lexi-Bloc", lexibloc_command, READY_LINE),
            ("KLettres", lambda folder: [klettres], None),
            ("floor", lambda folder: [os.path.join(work, "floor")], None)]
if gcompris:
    programs.append(("GCompris", lambda folder: [gcompris], None))


def measure(name, command_for, ready_line, round_number, watcher):
    folder = os.path.join(work, f"round{round_number}-{name}")
    os.makedirs(folder)
    env = fresh_environment(folder)
    command = command_for(folder)
    ready_watcher = None
    if ready_line:
        ready_watcher = ReadyWatcher(os.path.dirname(command[0]), ready_line)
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
        ready = mapped
        if ready_watcher:
            ready = ready_watcher.wait(time.monotonic() + 60.0)
            if ready is None:
                print(f"round {round_number} {name}: not ready within a minute")
                return None
        time.sleep(max(0.0, mapped + SETTLE - time.monotonic()))
        before_cpu, before_threads = cpu_ticks(process.pid), thread_switches(process.pid)
        before_server = sum(thread_switches(sound_server).values())
        window_start = time.monotonic()
        time.sleep(IDLE)
        after_cpu, after_threads = cpu_ticks(process.pid), thread_switches(process.pid)
        after_server = sum(thread_switches(sound_server).values())
        length = time.monotonic() - window_start
        memory = status_mb(process.pid, "VmHWM")
        private = status_mb(process.pid, "RssAnon")
    except (FileNotFoundError, ProcessLookupError):
        print(f"round {round_number} {name}: the program ended by itself "
              f"(status {process.poll()}); see {folder}/output.log")
        return None
    finally:
        helpers = end(process)
        log.close()
        if ready_watcher:
            ready_watcher.close()
    # A thread alive at both ends counts its difference, one born inside the window all its
    # switches; one that ended inside the window is gone from /proc and its switches with it.
    switches = sum(n - before_threads.get(tid, 0) for tid, n in after_threads.items())
    ended = len(set(before_threads) - set(after_threads))
    figures = {
        "launch": mapped - started,
        "ready": ready - started,
        "memory": memory,
        "private": private,
        "cpu": 100.0 * (after_cpu - before_cpu) / TICK / length,
        "wakeups": switches / length,
        "server": (after_server - before_server) / length,
    }
    note = f", {helpers} helper process(es) ended too" if helpers else ""
    print(f"round {round_number} {name:9}: mapped {figures['launch']:.3f} s, "
          f"ready {figures['ready']:.3f} s, peak {figures['memory']:.1f} MB, "
          f"private {figures['private']:.1f} MB, idle CPU {figures['cpu']:.2f} %, "
          f"{figures['wakeups']:.1f} wake-ups/s, sound server {figures['server']:.1f} /s "
          f"({len(after_threads)} threads, {ended} ended in the window{note})", flush=True)
    return figures


def ratio_cell(ratios):
    """The median of the per-round ratios, or a dash where a round had nothing to divide by."""
    if not ratios or any(r is None for r in ratios):
        return "—"
    ratio = statistics.median(ratios)
    return f"{ratio:.{2 if ratio < 10 else 0}f} ×"


def stop(signum, frame):
    sys.exit(1)


signal.signal(signal.SIGTERM, stop)
watcher = WindowWatcher()
results = {name: {} for name, *_ in programs}  # by round
failures = 0
for round_number in range(1, rounds + 1):
    # Each round starts one program further along: none always runs first on a cold machine.
    shift = (round_number - 1) % len(programs)
    order = programs[shift:] + programs[:shift]
    print(f"round {round_number}: load average {load_average()}", flush=True)
    for name, command_for, ready_line in order:
        figures = measure(name, command_for, ready_line, round_number, watcher)
        if figures is None:
            failures += 1
        else:
            results[name][round_number] = figures
        shutil.rmtree(os.path.join(work, f"round{round_number}-{name}"), ignore_errors=True)

rows = [
    ("launch → window mapped", "launch", "{:.3f} s"),
    ("launch → ready (start-up over)", "ready", "{:.3f} s"),
    ("peak memory after start (VmHWM)", "memory", "{:.1f} MB"),
    ("private memory (RssAnon)", "private", "{:.1f} MB"),
    ("idle CPU (% of one core)", "cpu", "{:.2f} %"),
    ("idle wake-ups per second, the program's own", "wakeups", "{:.1f}"),
    ("idle wake-ups per second, the sound server's", "server", "{:.1f}"),
]
names = [name for name, *_ in programs]
others = [name for name in names if name != "Lexi-Bloc"]


def per_round_ratios(key, other, divisor_key=None):
    """Lexi-Bloc's figure over the other program's, round by round where both ran; the divisor
    can be another of the other program's figures (ready over the floor's window time)."""
    ratios = []
    for number, figures in results["Lexi-Bloc"].items():
        if number in results[other]:
            divisor = results[other][number][divisor_key or key]
            ratios.append(figures[key] / divisor if divisor else None)
    return ratios


print()
print(f"medians of {rounds} rounds (idle window of {IDLE:.0f} s, {SETTLE:.0f} s after mapping; "
      f"memory read at its end); ratios: medians of the per-round ratios; every program starts "
      f"with a fresh home")
print("| | " + " | ".join(names) + " | " +
      " | ".join(f"Lexi-Bloc / {name}" for name in others) + " |")
print("|---|" + "---|" * (len(names) + len(others)))
for label, key, form in rows:
    cells = []
    for name in names:
        runs = list(results[name].values())
        cells.append(form.format(statistics.median(f[key] for f in runs)) if runs else "no figure")
    for name in others:
        cells.append(ratio_cell(per_round_ratios(key, name)))
    print(f"| {label} | " + " | ".join(cells) + " |")
if "floor" in names:
    print(f"Lexi-Bloc ready / the floor's window: "
          f"{ratio_cell(per_round_ratios('ready', 'floor', 'launch'))}")
print(f"load average at the end: {load_average()}")
sys.exit(1 if failures else 0)
PYTHON
helper=$!
pids+=("$helper")
wait "$helper" || status=$?
exit "$status"

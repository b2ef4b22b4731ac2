"""What the benchmarks of the real program share: a private X server (the end-to-end harness),
windows counted as they map, and a process's CPU time, context switches and memory read from
/proc."""
import os
import select
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from harness import Session  # noqa: E402
from Xlib import X  # noqa: E402

TICK = os.sysconf("SC_CLK_TCK")
BOARD = "Tovanel - 型番:TVN-30"
PANEL = "集中操作盤"


def cpu_seconds(pid):
    """User and system time of the whole process, the threads that have ended included."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK


def _tasks(pid):
    try:
        return os.listdir(f"/proc/{pid}/task")
    except FileNotFoundError:
        return []


def run_ns(pid):
    """Time on a processor of the threads alive now, in nanoseconds (finer than cpu_seconds)."""
    total = 0
    for tid in _tasks(pid):
        try:
            with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                total += int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass
    return total


def switches(pid):
    """Context switches of the threads alive now, per thread id: each is a wake-up."""
    out = {}
    for tid in _tasks(pid):
        n = 0
        try:
            with open(f"/proc/{pid}/task/{tid}/status") as f:
                for line in f:
                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                        n += int(line.split()[1])
        except (FileNotFoundError, ProcessLookupError):
            continue
        out[tid] = n
    return out


def status(pid):
    """Resident memory in MB and the number of threads."""
    rss = threads = 0
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                rss = int(line.split()[1]) / 1024
            elif line.startswith("Threads:"):
                threads = int(line.split()[1])
    return rss, threads


def measure(pid, seconds):
    """CPU (% of one core) and wake-ups a second of the process over the next seconds."""
    ns0, sw0, t0 = run_ns(pid), switches(pid), time.monotonic()
    time.sleep(seconds)
    ns1, sw1, t1 = run_ns(pid), switches(pid), time.monotonic()
    wall = t1 - t0
    # A thread that began meanwhile counts from 0; one that ended is lost.
    woken = sum(n - sw0.get(tid, 0) for tid, n in sw1.items())
    return max(0.0, 100.0 * (ns1 - ns0) / 1e9 / wall), woken / wall


def wake_report(pid, seconds):
    """Per thread name: wake-ups over the next seconds (for finding who wakes)."""
    def names():
        out = {}
        for tid in _tasks(pid):
            try:
                with open(f"/proc/{pid}/task/{tid}/comm") as f:
                    out[tid] = f.read().strip()
            except FileNotFoundError:
                pass
        return out
    sw0 = switches(pid)
    time.sleep(seconds)
    sw1, n = switches(pid), names()
    return sorted(((n.get(t, "?"), c - sw0.get(t, 0)) for t, c in sw1.items()), key=lambda x: -x[1])


def start_mapped(s, argv=(), count=2, timeout=20.0):
    """Starts the session's program and waits until `count` top-level windows have mapped;
    returns the seconds from the start to the last of them."""
    s.root.change_attributes(event_mask=X.SubstructureNotifyMask)
    s.d.sync()
    while s.d.pending_events():
        s.d.next_event()
    t0 = time.monotonic()
    s.start(*argv)
    mapped = set()
    end = t0 + timeout
    while len(mapped) < count:
        left = end - time.monotonic()
        if left <= 0 or s.app.poll() is not None:
            raise RuntimeError(f"{s.exe}: {len(mapped)} of {count} windows mapped")
        if not s.d.pending_events():
            select.select([s.d.fileno()], [], [], min(left, 0.05))
        while s.d.pending_events():
            e = s.d.next_event()
            if e.type == X.MapNotify and not e.override:
                mapped.add(e.window.id)
    t = time.monotonic() - t0
    s.root.change_attributes(event_mask=0)
    s.d.sync()
    return t


def stop(s):
    if s.app and s.app.poll() is None:
        s.app.kill()
        s.app.wait()
    s.app = None


def set_route(s, digits, section="1"):
    """Enters route and start section on the control panel's keypad and presses reset."""
    _, _, px, py, _, _ = s.wait_window(PANEL)
    s.click(px + 62, py + 146, double=True)  # the list panel's empty bottom: swap to the keypad
    time.sleep(0.2)
    keys = {"系統": (54, 121), "区間": (86, 121), "1": (22, 93), "2": (54, 93)}

    def key(name):  # keypad keys sit in the keypad frame at (2, -4) of the panel
        kx, ky = keys[name]
        s.click(px + 2 + kx + 15, py - 4 + ky + 13)

    key("系統")
    for d in digits:
        key(d)
    key("区間")
    for d in section:
        key(d)
    s.click(px + 2 + 22 + 46, py - 4 + 150 + 10)  # リセット


def load():
    """The machine's load averages, for the report."""
    return " ".join(f"{v:.2f}" for v in os.getloadavg())


def verdict(missed):
    """Reports each missed goal; the exit status: 1 when any was missed."""
    for m in missed:
        print("goal missed:", m, file=sys.stderr)
    return 1 if missed else 0


def median(values):
    v = sorted(values)
    n = len(v)
    return v[n // 2] if n % 2 else (v[n // 2 - 1] + v[n // 2]) / 2


STRIP = (113, 35, 432, 56)  # the stop-name display on the board, the board at the screen's 0,0


def strip_pixels(s, box=STRIP):
    x, y, w, h = box
    return s.root.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF).data


def strip_lit(s):
    """Whether the stop-name display shows dots (more than one colour)."""
    data = strip_pixels(s)
    return len({data[i:i + 3] for i in range(0, len(data), 4)}) > 1


def strip_moving(s, timeout=5.0, box=STRIP):
    """Whether the stop-name display (at `box` on the screen) changes within the timeout (a
    name scrolls)."""
    first = strip_pixels(s, box)
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        time.sleep(0.1)
        if strip_pixels(s, box) != first:
            return True
    return False

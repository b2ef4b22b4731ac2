"""CPU of the real program in a private X server while a stop name of twelve characters
scrolls at the default speed and pause: three spells of 10 s, the median checked against the
goal of 1 % of one core (the X server's share is shown beside it); with the board drawn at
`zoom` times its size (2 to 4, chosen as the user does with Ctrl and the figure), 2 %. Exits
non-zero when the goal is missed.

usage: scroll_bench.py TVN-30 hy3conv [spells [zoom]]"""
import os
import subprocess
import sys
import time

import xbench

GOAL = 1.0
ZOOMED_GOAL = 2.0
SECONDS = 10.0
NAME = "中央通り三丁目バス営業所"


def make_route(folder, hy3conv):
    """Route 12 whose first stop has the long name."""
    rows = [NAME, "本町一丁目", "本町三丁目"]
    csv = os.path.join(folder, "12.csv")
    with open(csv, "w", encoding="utf-8") as f:
        f.write("# stop name,ticket number,fares\n")
        for i, name in enumerate(rows, 1):
            f.write(f"{name},{i}," + ",".join(str(170 + 20 * (i - k)) for k in range(1, i + 1)) + "\n")
    subprocess.run([hy3conv, "to-hy3", csv, os.path.join(folder, "12.hy3")], check=True,
                   stdout=subprocess.DEVNULL)


def main(program, hy3conv, spells=3, zoom=1):
    # Larger, a screen that holds the board at 3 times (and at 4, the stop-name display).
    size = {} if zoom == 1 else {"width": 2560, "height": 1100}
    s = xbench.Session(os.path.abspath(program), **size)
    goal = GOAL if zoom == 1 else ZOOMED_GOAL
    runs = []
    try:
        make_route(s.cwd, os.path.abspath(hy3conv))
        if zoom != 1:
            # As the board's own menu keeps the choice for the next run.
            with open(os.path.join(s.bin, os.path.basename(program) + "-view.ini"), "w") as f:
                f.write(f"zoom={zoom}\n")
        xbench.start_mapped(s)
        time.sleep(1.0)
        xbench.set_route(s, "12")
        time.sleep(4.0)  # the lamp test, then the first stop and its rest
        x, y, w, h = xbench.STRIP
        if not xbench.strip_moving(s, box=(x * zoom, y * zoom, w * zoom, h * zoom)):
            raise RuntimeError("the long stop name does not scroll")
        for _ in range(spells):
            x0 = xbench.run_ns(s.xvfb.pid)
            cpu, wake = xbench.measure(s.app.pid, SECONDS)
            runs.append((cpu, wake, 100.0 * (xbench.run_ns(s.xvfb.pid) - x0) / 1e9 / SECONDS))
        who = xbench.wake_report(s.app.pid, 2.0)
    finally:
        s.close()
    print(f"load average: {xbench.load()}")
    for cpu, wake, xcpu in runs:
        print(f"scrolling 10 s at {zoom} times: program {cpu:.2f} % of a core, {wake:.0f} wake-ups/s; X server {xcpu:.2f} %")
    print("woken in 2 s:", ", ".join(f"{n} {c}" for n, c in who if c))
    cpu = xbench.median([r[0] for r in runs])
    print(f"median {cpu:.2f} % (goal <= {goal} %)")
    return xbench.verdict([f"scrolling at {zoom} times costs {cpu:.2f} % of a core"] if cpu > goal else [])


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], *(int(a) for a in sys.argv[3:5])))

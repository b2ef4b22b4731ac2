"""Idle cost of the real program in a private X server: CPU (% of one core) and wake-ups a
second over 10 s, read from /proc, first with no route set, then with route 12's first stop
showing. Exits non-zero when a goal is missed.

usage: idle_bench.py TVN-30 samples-folder"""
import os
import sys
import time

import xbench

SECONDS = 10.0
# Nothing to do means no wake-ups: one in the whole measurement is let pass, for the odd
# housekeeping of the X connection.
WAKE_GOAL = 0.1


def main(program, samples):
    s = xbench.Session(os.path.abspath(program), cwd=os.path.abspath(samples))
    results = []
    try:
        xbench.start_mapped(s)
        time.sleep(2.0)
        results.append(("no route", *xbench.measure(s.app.pid, SECONDS), xbench.wake_report(s.app.pid, 2.0)))
        xbench.set_route(s, "12")
        time.sleep(5.0)  # the lamp test, then the first stop
        if not xbench.strip_lit(s):
            raise RuntimeError("route 12 did not show its first stop")
        results.append(("a stop showing", *xbench.measure(s.app.pid, SECONDS),
                        xbench.wake_report(s.app.pid, 2.0)))
    finally:
        s.close()
    print(f"load average: {xbench.load()}")
    missed = []
    for name, cpu, wake, who in results:
        print(f"{name:15} CPU {cpu:.2f} % of a core, {wake:.1f} wake-ups/s")
        busy = [f"{n} {c}" for n, c in who if c]
        if busy:
            print(f"{'':15} woken in 2 s: {', '.join(busy)}")
        if wake > WAKE_GOAL:
            missed.append(f"{name}: {wake:.1f} wake-ups/s (goal 0)")
    return xbench.verdict(missed)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))

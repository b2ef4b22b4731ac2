"""Start-up of the real program in a private X server, side by side with a bare two-window Qt
program built the same way: the time from exec to both windows mapped (the ratio of the
medians, runs taken in turn), and, two seconds after, the CPU the start-up spent, the resident
memory and the threads. Exits non-zero when a figure is over its goal or guard.

The ratio and the memory are guards, not goals: a quiet machine measures 2.0-2.2 times the bare
program and about 44 MB, which the first sound's budget and the board's behaviour leave no room
to cut. The guards sit just above, so that a miss means something has grown.

usage: startup_bench.py TVN-30 bare_qt_windows [runs]"""
import os
import sys
import time

import xbench

RATIO_GUARD = 2.2
CPU_GOAL = 0.15
RSS_GUARD_MB = 46.0
THREADS_GOAL = 6
SETTLE = 2.0


def one_run(s, exe):
    s.exe = exe
    mapped = xbench.start_mapped(s)
    time.sleep(SETTLE)
    cpu = xbench.cpu_seconds(s.app.pid)
    rss, threads = xbench.status(s.app.pid)
    xbench.stop(s)
    return mapped, cpu, rss, threads


def main(program, bare, runs=7):
    program, bare = os.path.abspath(program), os.path.abspath(bare)
    s = xbench.Session(program)
    try:
        # One run of each first: the font and shader caches are then warm for both.
        one_run(s, program)
        one_run(s, bare)
        real, base = [], []
        for _ in range(runs):
            real.append(one_run(s, program))
            base.append(one_run(s, bare))
    finally:
        s.close()

    def col(rows, i):
        return [r[i] for r in rows]

    ratio = xbench.median(col(real, 0)) / xbench.median(col(base, 0))
    print(f"load average: {xbench.load()}")
    for name, rows in (("program", real), ("bare Qt", base)):
        print(f"{name:8} exec -> both windows mapped: median {1000 * xbench.median(col(rows, 0)):.0f} ms "
              f"(runs {', '.join(f'{1000 * v:.0f}' for v in col(rows, 0))})")
        print(f"{name:8} start-up CPU: median {xbench.median(col(rows, 1)):.2f} s, "
              f"resident {xbench.median(col(rows, 2)):.1f} MB, threads {max(col(rows, 3))}")
    print(f"ratio {ratio:.2f} (guard <= {RATIO_GUARD}, on a quiet machine)")
    cpu = xbench.median(col(real, 1))
    rss = xbench.median(col(real, 2))
    threads = max(col(real, 3))
    missed = []
    if ratio > RATIO_GUARD:
        missed.append(f"start-up ratio {ratio:.2f} > {RATIO_GUARD}")
    if cpu > CPU_GOAL:
        missed.append(f"start-up CPU {cpu:.2f} s > {CPU_GOAL} s")
    if rss > RSS_GUARD_MB:
        missed.append(f"resident memory {rss:.1f} MB > {RSS_GUARD_MB} MB")
    if threads > THREADS_GOAL:
        missed.append(f"{threads} threads > {THREADS_GOAL}")
    return xbench.verdict(missed)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], *(int(a) for a in sys.argv[3:4])))

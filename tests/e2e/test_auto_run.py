"""The automatic run on the real program in a real X server, over a route of four stops whose
announcement file greets first and then announces each next stop: F9 on the control panel runs
it, the voice heard in the mix that the audio library's disk driver writes. The greeting is
spoken first; each step comes with its announcement, after the one before has ended and at
least the interval (5 s, kept from an earlier run) after the step before; the run stops at the
last stop, and the panel's title shows it while it runs."""
import array
import os
import subprocess
import sys
import tempfile
import time

from harness import Session, check, enter_on_keypad
from test_board import BOARD, PANEL, read_digit, wait_digit

STOPS = ["一の橋", "二の橋", "三の橋", "四の橋"]
TAPE = ["ご乗車ありがとうございます。,0,0", "次は、二の橋です。,1,1", 
        # Longer than the interval: the next step waits for its end.
        "次は、三の橋です。お降りの方は、お近くのボタンを押してお知らせください。バスが止まってから、席をお立ちください。,1,1",
        "次は終点、四の橋です。,1,3"]
RUNNING = PANEL + " ― 自動運行中"
LOUD = 1500


def make_route(folder, hy3conv):
    """Route 3: at stop r, ticket r pays 170 and every earlier ticket 20 more per stop."""
    csv = os.path.join(folder, "3.csv")
    with open(csv, "w", encoding="utf-8") as f:
        f.write("# stop name,ticket number,fares\n")
        for r, name in enumerate(STOPS, 1):
            f.write(f"{name},{r}," + ",".join(str(170 + 20 * (r - k)) for k in range(1, r + 1)) + "\n")
    subprocess.run([hy3conv, "to-hy3", csv, os.path.join(folder, "3.hy3")], check=True, stdout=subprocess.DEVNULL)
    with open(os.path.join(folder, "3tp.csv"), "wb") as f:
        f.write("".join(line + "\r\n" for line in TAPE).encode("cp932"))


def loudness(path, start):
    """The largest sample of the mix from byte offset start on, and the offset reached."""
    if not os.path.exists(path):
        return 0, start
    with open(path, "rb") as f:
        f.seek(start)
        data = f.read()
    data = data[:len(data) - len(data) % 2]
    samples = array.array("h", data)
    return max((abs(v) for v in samples), default=0), start + len(data)


def main(exe, hy3conv):
    folder = tempfile.TemporaryDirectory(prefix="tvn-autorun-")
    make_route(folder.name, os.path.abspath(hy3conv))
    s = Session(exe, cwd=folder.name)
    mix = os.path.join(s.tmp.name, "mix.raw")
    with open(os.path.join(s.bin, "TVN-30-view.ini"), "w") as f:
        f.write("autorun-interval=5\n")
    try:
        s.start(env_extra={"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": mix})
        s.wait_window(BOARD)
        panel = s.wait_window(PANEL)
        px, py = panel[2], panel[3]
        time.sleep(0.3)

        def at(x, y):
            return px + x, py + y

        enter_on_keypad(s, at, ["系統", "3", "区間", "1"])
        s.click(*at(2 + 22 + 46, -4 + 150 + 10))  # リセット
        check(wait_digit(s, 1, "170", 8.0) == "170", "route 3 is set: ticket 1 pays 170")
        time.sleep(0.5)

        s.focus(panel[0])
        start = time.time()
        s.key("F9")
        # What was heard and shown, every 50 ms: (time, loudest sample since the last look, row).
        heard = []
        offset = loudness(mix, 0)[1]
        titles = set()
        row = 1
        ended = None
        while time.time() - start < 60 and (ended is None or time.time() < ended + 2.5):
            level, offset = loudness(mix, offset)
            for r in range(row + 1, len(STOPS) + 1):
                if read_digit(s, r) == "170":
                    row = r
            titles.update(w[1] for w in s.windows() if w[1].startswith(PANEL))
            heard.append((time.time() - start, level, row))
            if ended is None and row == len(STOPS) and RUNNING not in [w[1] for w in s.windows()]:
                ended = time.time()  # listened to a little longer: the last announcement
            time.sleep(0.05)
        steps = {r: next(t for t, _, at_row in heard if at_row >= r) for r in range(2, row + 1)}
        check(row == len(STOPS), f"the run reaches the last stop (steps at {steps})")
        check(RUNNING in titles, f"the panel's title shows the run while it runs ({titles})")
        check(ended is not None and s.wait_window(PANEL, 2.0) is not None,
              "... and its own title once it stopped at the last stop")

        def loud_between(t0, t1):
            return any(level > LOUD for t, level, _ in heard if t0 <= t < t1)

        check(loud_between(0, steps[2]), "the greeting is spoken before the first step")
        for r in range(2, len(STOPS) + 1):
            check(loud_between(steps[r], steps[r] + 2.0), f"the step to stop {r} comes with its announcement")
        for r in range(3, len(STOPS) + 1):
            gap = steps[r] - steps[r - 1]
            check(gap >= 4.8, f"stop {r} comes the interval after stop {r - 1} ({gap:.1f} s)")
        # Had the step come at the interval, it would have cut the long announcement off there.
        spoken = [t for t, level, _ in heard if level > LOUD and steps[3] <= t < steps[4]]
        check(spoken and spoken[-1] - steps[3] > 6.0 and steps[4] - spoken[-1] < 1.0,
              f"the long announcement at stop 3 is heard to its end ({spoken[-1] - steps[3]:.1f} s), "
              f"beyond the interval, and the next step follows its end")
        time.sleep(6.0)
        check(read_digit(s, 4) == "170", "the run stays at the last stop")
    finally:
        s.close()
        folder.cleanup()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])

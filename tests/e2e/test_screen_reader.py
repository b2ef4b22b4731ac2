"""The control panel read as a screen reader reads it, through the accessibility bus: the
slider value labels and the keypad fields read what they show, whatever they showed before."""
import sys
import time

from harness import AccessibilityBus, Session, check, enter_on_keypad, wait_client
from test_board import PANEL


def labels(found):
    """Labels by their description: the name a screen reader reads for each."""
    return {desc: name for role, name, desc, _, _ in found if role == "label" and desc}


def slider(found, name):
    return next((value for role, n, _, value, _ in found if role == "scroll bar" and n == name), None)


def main(exe, samples):
    s = Session(exe, cwd=samples)
    bus = None
    try:
        bus = AccessibilityBus(s)
        s.start(env_extra=bus.env)
        _, px, py, _, _ = wait_client(s, PANEL)
        time.sleep(0.5)
        app = exe.rsplit("/", 1)[-1]

        found = bus.read(app)
        check(labels(found).get("ｽｸﾛｰﾙ速度") == "1" and labels(found).get("ｽｸﾛｰﾙ間隔") == "0",
              f"the slider labels read their start values ({labels(found)})")

        def at(x, y):
            return px + x, py + y

        enter_on_keypad(s, at, ["系統", "1", "2", "区間", "3"])
        # A page click on each slider's left part, towards its larger values.
        s.click(*at(230 + 8 + 20, 52 + 27 + 6))
        s.click(*at(230 + 9 + 20, 52 + 60 + 6))
        time.sleep(0.5)

        found = bus.read(app)
        speed, wait = slider(found, "ｽｸﾛｰﾙ速度"), slider(found, "ｽｸﾛｰﾙ間隔")
        check(speed not in (None, 1) and wait not in (None, 0), f"the sliders moved ({speed}, {wait})")
        read = labels(found)
        check(read.get("ｽｸﾛｰﾙ速度") == str(int(speed)), f"the speed label reads {int(speed)} (reads {read.get('ｽｸﾛｰﾙ速度')!r})")
        check(read.get("ｽｸﾛｰﾙ間隔") == str(int(wait)), f"the wait label reads {int(wait)} (reads {read.get('ｽｸﾛｰﾙ間隔')!r})")
        check(read.get("系統") == "12", f"the route field reads 12 (reads {read.get('系統')!r})")
        check(read.get("区間") == "3", f"the section field reads 3 (reads {read.get('区間')!r})")
    finally:
        if bus:
            bus.close()
        s.close()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])

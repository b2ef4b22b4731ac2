"""The control panel under a real window manager (openbox or metacity): the ticked "深夜料金"
shows a tick, and after a route setting that fails with a message box the keypad still swaps
back to the lists with a double-click.

    test_panel_window_manager.py EXE SAMPLES openbox|metacity"""
import sys
import time

from harness import Session, check, enter_on_keypad, grab, settled_frame, start_window_manager, wait_client, \
    wait_transient

PANEL = "集中操作盤"
KEY_FACE = (224, 224, 224)


def white_face(rows):
    """The bounding box of the white pixels: the face of the unticked box."""
    white = [(c, r) for r, row in enumerate(rows) for c, p in enumerate(row) if min(p) > 200]
    cs, rs = [c for c, _ in white], [r for _, r in white]
    return (min(cs), min(rs), max(cs), max(rs)) if white else None


def ink_and_white(rows, face):
    """Black and white pixels on the face."""
    left, top, right, bottom = face
    pixels = [rows[r][c] for r in range(top, bottom + 1) for c in range(left, right + 1)]
    return sum(1 for p in pixels if max(p) < 80), sum(1 for p in pixels if min(p) > 200), len(pixels)


def main(exe, samples, wm):
    s = Session(exe, cwd=samples)
    try:
        start_window_manager(s, wm)
        s.start()
        settled_frame(s, PANEL)
        win, px, py, _, _ = wait_client(s, PANEL)

        def at(x, y):
            return px + x, py + y

        # "深夜料金": a tick on a white face, on the dark blue ground.
        box_x, box_y = at(230 + 7, 52 + 75)
        face = white_face(grab(s, box_x, box_y, 20, 18))
        check(face is not None and (face[2] - face[0] + 1) * (face[3] - face[1] + 1) >= 64,
              f"{wm}: the unticked box shows a white face ({face})")
        s.click(box_x + 50, box_y + 9)
        time.sleep(0.5)
        ink, white, area = ink_and_white(grab(s, box_x, box_y, 20, 18), face)
        check(ink >= area // 10 and white * 2 >= area,
              f"{wm}: the ticked box shows a black tick on its white face, not a filled square "
              f"({ink} black and {white} white of {area})")
        check(s.pixel(box_x + 99, box_y + 2) == (0, 0, 128), f"{wm}: on its dark blue ground")

        def keypad_in_front():
            return s.pixel(*at(2 + 26, -4 + 45)) == KEY_FACE  # the face of key 7

        # A route with no fare file, set from the keypad: the message, answered with Return.
        enter_on_keypad(s, at, ["系統", "3", "3", "区間", "1"])
        time.sleep(0.3)
        check(keypad_in_front(), f"{wm}: the keypad came in front")
        s.click(*at(2 + 22 + 46, -4 + 150 + 10))  # リセット
        message = wait_transient(s, win)
        title = message and message[0].get_full_property(s._atom("_NET_WM_NAME"), s._atom("UTF8_STRING"))
        check(title is not None and title.value.decode() == "TVN-30", f"{wm}: the route's missing data is told")
        s.focus(message[0])
        s.key("Return")
        end = time.time() + 5
        while time.time() < end and wait_transient(s, win, 0.2):
            time.sleep(0.1)

        # The keypad's empty corner, double-clicked: the lists come back, and go again.
        for want_keypad in (False, True, False):
            spot = (2 + 8, -4 + 100) if not want_keypad else (2 + 62, -4 + 146)
            s.click(*at(*spot), double=True)
            end = time.time() + 3
            while time.time() < end and keypad_in_front() != want_keypad:
                time.sleep(0.05)
            check(keypad_in_front() == want_keypad,
                  f"{wm}: a double-click brings the {'keypad' if want_keypad else 'lists'} in front")
    finally:
        s.close()


if __name__ == "__main__":
    main(*sys.argv[1:])

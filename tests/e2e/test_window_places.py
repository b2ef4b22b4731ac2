"""The control panel's place under a real window manager (openbox or metacity, whose frames
differ), across restarts: a run that changes nothing shows the panel where it was and writes
back the place it read; opening the ticket preview at the screen's edge, places from a bigger
screen and a screen made smaller during a run keep the panel wholly on the screen.

    test_window_places.py EXE SAMPLES openbox|metacity"""
import struct
import sys
import time

from harness import Session, check, client_window, resize_screen, settled_frame, start_window_manager, wait_client

PANEL = "集中操作盤"
BOARD = "Tovanel - 型番:TVN-30"
WIDTH, HEIGHT = 1280, 800
LEFT, TOP, PREVIEW = 158 + 14, 158 + 18, 158 + 12  # the control panel's record in the file


def run(s, click=None):
    """One run: the panel's settled frame, after `click(frame)` if given, then Yes to the closing question."""
    s.start()
    frame = settled_frame(s, PANEL)
    if click:
        click(frame)
        frame = settled_frame(s, PANEL)
    s.answer_closing(wait_client(s, PANEL)[0], "Return")
    code = s.wait_exit()
    check(code == 0, f"the run ends with Yes (exit code {code})")
    return frame


def stored(s):
    with open(s.settings_file, "rb") as f:
        data = f.read()
    return data, struct.unpack_from("<ii", data, LEFT)


def store_place(s, left, top):
    data = bytearray(open(s.settings_file, "rb").read())
    struct.pack_into("<ii", data, LEFT, left, top)
    with open(s.settings_file, "wb") as f:
        f.write(data)


def on_screen(frame, width=WIDTH, height=HEIGHT):
    x, y, w, h = frame
    return x >= 0 and y >= 0 and x + w <= width and y + h <= height


def main(exe, samples, wm):
    s = Session(exe, width=WIDTH, height=HEIGHT)
    try:
        start_window_manager(s, wm)
        first = run(s)
        x, y, w, h = first
        check((x + w, y + h) == (WIDTH, HEIGHT), f"{wm}: a first run puts the frame at the bottom-right (got {first})")
        data, place = stored(s)
        check(place == (x * 15, y * 15), f"{wm}: the frame's place is saved (got {place} for {first})")

        # Runs that change nothing: the same place on the screen and in the file, every time.
        for i in range(3):
            again = run(s)
            check(again == first, f"{wm}: restart {i + 1} shows the panel where it was (got {again}, was {first})")
            check(stored(s)[0] == data, f"{wm}: restart {i + 1} writes back the file it read")

        # A place given in the file, even between pixels, is kept the same way.
        store_place(s, 600 * 15 + 7, 400 * 15)
        data = stored(s)[0]
        for i in range(3):
            frame = run(s)
            check(frame[:2] == (600, 400), f"{wm}: run {i + 1} puts the frame at 600,400 (got {frame})")
            check(stored(s)[0] == data, f"{wm}: run {i + 1} writes back 9007,6000")

        # ">>" at the bottom-right corner: the wider panel moves left, wholly on the screen.
        store_place(s, x * 15, y * 15)
        opened = run(s, click=lambda f: s.click(client_window(s, PANEL)[1] + 329 + 11,
                                                client_window(s, PANEL)[2] + 3 + 10))
        check(opened[2] >= 600 and on_screen(opened), f"{wm}: the opened preview stays on the screen (got {opened})")
        check((opened[0] + opened[2], opened[1]) == (WIDTH, y),
              f"{wm}: moved the least: its right edge on the screen's, its top kept (got {opened})")
        data, _ = stored(s)
        check(data[PREVIEW] == 1, f"{wm}: the open preview is saved")
        again = run(s)
        check(again == opened, f"{wm}: it opens again where it was, preview open (got {again})")
        check(stored(s)[0] == data, f"{wm}: and writes back the same file")

        # A place from a bigger screen.
        store_place(s, 2000 * 15, 1500 * 15)
        far = run(s)
        check(on_screen(far) and (far[0] + far[2], far[1] + far[3]) == (WIDTH, HEIGHT),
              f"{wm}: a place off the screen comes back at the nearest corner, wholly on it (got {far})")

        # The screen made smaller during a run: the panel moves the least onto it, the board stays.
        s.start()
        before = settled_frame(s, PANEL)
        board = client_window(s, BOARD)[1:3]
        resize_screen(s, 1024, 700)
        end = time.time() + 10
        while time.time() < end and settled_frame(s, PANEL) == before:
            time.sleep(0.1)
        after = settled_frame(s, PANEL)
        check(on_screen(after, 1024, 700) and (after[0] + after[2], after[1] + after[3]) == (1024, 700),
              f"{wm}: on a smaller screen the panel comes back onto it at the corner (got {after})")
        check(client_window(s, BOARD)[1:3] == board, f"{wm}: the board, still on the screen, stays")
    finally:
        s.close()


if __name__ == "__main__":
    main(*sys.argv[1:])

"""Placement under a real window manager, which puts its frame around the control panel after
the program has placed it: the frame's bottom-right must still lie on the screen's."""
import sys
import time

from harness import Session, check, framed_windows, start_window_manager

PANEL = "集中操作盤"
BOARD = "Tovanel - 型番:TVN-30"


def main(exe, samples=None):
    s = Session(exe, width=1280, height=800)
    try:
        start_window_manager(s)
        s.start()
        end = time.time() + 60
        panel = board = None
        while time.time() < end:
            frames = {t: (x, y, w, h) for t, x, y, w, h in framed_windows(s)}
            panel, board = frames.get(PANEL), frames.get(BOARD)
            if panel and board and panel[0] + panel[2] == 1280 and panel[1] + panel[3] == 800:
                break
            time.sleep(0.1)
        check(panel is not None and board is not None, "both windows are up")
        x, y, w, h = panel
        check(h > 173, f"the manager framed the control panel ({w}x{h})")
        check((x + w, y + h) == (1280, 800), f"the frame's bottom-right is the screen's (got {x},{y} {w}x{h})")
        check(board[:2] == (0, 0), f"the borderless board stays at the top-left (got {board})")
    finally:
        s.close()


if __name__ == "__main__":
    main(*sys.argv[1:])

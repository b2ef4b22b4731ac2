"""The modal dialogs under a real window manager: each is transient for its owner window, asks
for no minimise or maximise box, and comes back at once when it is minimised (or its owner is)
while it holds the program modal."""
import sys
import time

from harness import (Session, asks_no_minimise_or_maximise, check, minimise, shown, start_window_manager,
                     wait_client, wait_transient)
from test_board import BOARD, PANEL


def check_dialog(s, what, dialog, owner, others=()):
    """The window-manager facts of a shown dialog; minimising it (and each of `others`) leaves
    it shown."""
    check(dialog is not None, f"{what}: comes up transient for its owner")
    win = dialog[0]
    check(asks_no_minimise_or_maximise(s, win), f"{what}: asks for no minimise or maximise box")
    for target, name in [(win, "itself")] + list(others):
        minimise(s, target)
        time.sleep(1.0)
        check(shown(s, win), f"{what}: still shown after minimising {name}")
        check(shown(s, owner), f"{what}: its owner is shown again too")


def main(exe, samples):
    s = Session(exe, cwd=samples)
    try:
        start_window_manager(s)
        s.start()
        board = wait_client(s, BOARD)
        panel = wait_client(s, PANEL)
        time.sleep(1.0)
        _, px, py, _, _ = panel

        # The options dialog, from "設定...".
        s.click(px + 230 + 28, py + 150 + 10)
        options = wait_transient(s, panel[0])
        check_dialog(s, "options dialog", options, panel[0], [(panel[0], "the control panel")])
        ow, ox, oy, _, _ = options

        # Its colour chooser (page 2, the background colour of the digits).
        s.click(ox + 47, oy + 144)
        time.sleep(0.3)
        s.click(ox + 97 + 10 + 47 + 32, oy + 5 + 19 + 26 + 9)
        colour = wait_transient(s, ow)
        check_dialog(s, "colour chooser", colour, ow)
        s.delete_window(colour[0])
        time.sleep(0.5)

        # Its date picker (page 5, with the ticket preview switched on).
        s.click(ox + 47, oy + 312)
        time.sleep(0.3)
        s.click(ox + 97 + 22 + 8, oy + 5 + 15 + 9)
        time.sleep(0.3)
        s.click(ox + 97 + 10 + 242 + 39, oy + 5 + 219 + 83 + 10)
        date = wait_transient(s, ow)
        check_dialog(s, "date picker", date, ow)
        s.delete_window(date[0])
        time.sleep(0.5)

        s.click(ox + 533 + 46, oy + 343 + 12)  # OK
        time.sleep(0.5)
        check(not shown(s, ow), "OK hides the options dialog")

        # The version box, from "ﾊﾞｰｼﾞｮﾝ".
        s.click(px + 286 + 29, py + 150 + 10)
        version = wait_transient(s, panel[0])
        check_dialog(s, "version box", version, panel[0])
        s.delete_window(version[0])
        time.sleep(0.5)

        # The format dialog, from a double-click on fare digit 1.
        _, bx, by, _, _ = board
        s.click(bx + 48 + 26, by + 143 + 10, double=True)
        fmt = wait_transient(s, board[0])
        check_dialog(s, "format dialog", fmt, board[0])
        s.delete_window(fmt[0])
    finally:
        if getattr(s, "wm", None):
            s.wm.terminate()
            s.wm.wait()
        s.close()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])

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


def open_dialog(s, owner, *points):
    """Clicks the points in turn, a moment apart, and waits for the dialog they bring up over owner."""
    for i, point in enumerate(points):
        if i:
            time.sleep(0.3)
        s.click(*point)
    return wait_transient(s, owner)


def close_dialog(s, dialog):
    s.delete_window(dialog[0])
    time.sleep(0.5)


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
        options = open_dialog(s, panel[0], (px + 230 + 28, py + 150 + 10))
        check_dialog(s, "options dialog", options, panel[0], [(panel[0], "the control panel")])
        ow, ox, oy, _, _ = options

        # Its colour chooser (page 2, the background colour of the digits).
        colour = open_dialog(s, ow, (ox + 47, oy + 144), (ox + 97 + 10 + 47 + 32, oy + 5 + 19 + 26 + 9))
        check_dialog(s, "colour chooser", colour, ow)
        close_dialog(s, colour)

        # Its date picker (page 5, with the ticket preview switched on).
        date = open_dialog(s, ow, (ox + 47, oy + 312), (ox + 97 + 22 + 8, oy + 5 + 15 + 9),
                           (ox + 97 + 10 + 242 + 39, oy + 5 + 219 + 83 + 10))
        check_dialog(s, "date picker", date, ow)
        close_dialog(s, date)

        s.click(ox + 533 + 46, oy + 343 + 12)  # OK
        time.sleep(0.5)
        check(not shown(s, ow), "OK hides the options dialog")

        # The version box, from "ﾊﾞｰｼﾞｮﾝ".
        version = open_dialog(s, panel[0], (px + 286 + 29, py + 150 + 10))
        check_dialog(s, "version box", version, panel[0])
        close_dialog(s, version)

        # The format dialog, from a double-click on fare digit 1.
        _, bx, by, _, _ = board
        s.click(bx + 48 + 26, by + 143 + 10, double=True)
        fmt = wait_transient(s, board[0])
        check_dialog(s, "format dialog", fmt, board[0])
        s.delete_window(fmt[0])
    finally:
        s.close()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])

"""The board's keys on the real program in a real X server, struck with the control panel or
the board in front: F6 and F5 step, F7 erases and restores, F4 and F3 step the announcements,
F8 stops the voice, F9 starts and stops the automatic run (a click on a panel button stops it
too), Ctrl+3 and Ctrl+4 set the board's size; the right button opens the board's menu."""
import os
import sys
import time

from harness import Session, check
from test_auto_run import RUNNING, loudness
from test_board import BOARD, PANEL, read_digit, set_route_12, wait_digit
from test_board_zoom import chord, wait_size


def main(exe, samples):
    s = Session(exe, cwd=samples)
    mix = os.path.join(s.tmp.name, "mix.raw")
    try:
        s.start(env_extra={"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": mix})
        board = s.wait_window(BOARD)
        panel = s.wait_window(PANEL)
        px, py = panel[2], panel[3]
        time.sleep(0.3)

        def at(x, y):
            return px + x, py + y

        def heard(seconds):
            """The loudest sample written in the next `seconds`."""
            offset = loudness(mix, 0)[1]
            time.sleep(seconds)
            return loudness(mix, offset)[0]

        set_route_12(s, at)
        check(wait_digit(s, 1, "170", 8.0) == "170", "route 12 is set: ticket 1 pays 170")

        s.focus(panel[0])
        s.key("F6")
        check(wait_digit(s, 2, "170") == "170", "F6 with the panel in front: one stop on")
        s.focus(board[0])
        s.key("F6")
        check(wait_digit(s, 3, "170") == "170", "F6 with the board in front: another stop on")
        s.key("F5")
        check(wait_digit(s, 3, "") == "" and read_digit(s, 2) == "170", "F5: one stop back")

        s.focus(panel[0])
        s.key("F7")
        check(wait_digit(s, 1, "") == "" and read_digit(s, 2) == "", "F7: the display is erased")
        s.key("F6")
        time.sleep(0.5)
        check(read_digit(s, 2) == "", "... and F6 steps nothing while it is")
        s.key("F7")
        check(wait_digit(s, 2, "170") == "170" and read_digit(s, 1) == "190", "F7 again: the same stop comes back")

        s.key("F4")
        check(heard(1.5) > 2000, "F4: the first announcement is spoken")
        check(read_digit(s, 3) == "", "... it is not linked: the board stays")
        s.key("F8")
        time.sleep(0.3)
        check(heard(1.0) < 300, "F8: the voice stops at once")
        s.focus(board[0])
        s.key("F4")
        time.sleep(0.3)
        s.key("F4")
        check(wait_digit(s, 3, "170") == "170", "F4 twice more: the linked entry steps the board")
        s.key("F3")
        check(heard(1.5) > 2000, "F3: the announcement before is spoken again")
        check(read_digit(s, 3) == "170", "... and, not linked, leaves the board")

        s.key("F9")
        s.wait_window(RUNNING, 5.0)
        check(wait_digit(s, 4, "170", 15.0) == "170", "F9: the automatic run steps the board")
        s.key("F9")
        s.wait_window(PANEL, 5.0)
        check(True, "F9 again stops it: the panel has its own title back")
        time.sleep(1.0)
        s.focus(panel[0])
        s.key("F9")
        s.wait_window(RUNNING, 5.0)
        s.click(*at(138 + 21, 33 + 25))  # データ戻し
        s.wait_window(PANEL, 5.0)
        check(True, "a click on データ戻し stops the run")

        s.focus(panel[0])
        for factor in (3, 4):
            chord(s, "Control_L", str(factor))
            w = wait_size(s, BOARD, (614 * factor, 263 * factor))
            check((w[4], w[5]) == (614 * factor, 263 * factor), f"Ctrl+{factor}: the board at {factor} times")
        chord(s, "Control_L", "1")
        board = wait_size(s, BOARD, (614, 263))

        before = len(s.windows())
        s.click(board[2] + 10, board[3] + 120, button=3)
        time.sleep(0.5)
        check(len(s.windows()) > before, "the right button on the board opens its menu")
        s.key("Escape")
    finally:
        s.close()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])

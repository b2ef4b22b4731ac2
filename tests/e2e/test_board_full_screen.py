"""The board on the full screen follows its screen: when the screen takes another size while the
board fills it (a new resolution, a projector's mode), the board fills the new size, at the
largest factor that fits there, centred, and Escape brings it back to its window, on the
screen as it is now."""
import sys
import time

from harness import Session, check, resize_screen
from test_board import BOARD, PANEL, set_route_12, wait_digit
from test_board_zoom import read_digit_at, wait_size


def main(exe, samples):
    s = Session(exe, cwd=samples, width=1280, height=1024)
    try:
        s.start()
        board = s.wait_window(BOARD)
        _, _, px, py, _, _ = s.wait_window(PANEL)
        time.sleep(0.3)
        set_route_12(s, lambda x, y: (px + x, py + y))
        check(wait_digit(s, 1, "170", 8.0) == "170", "route 12 is set: ticket 1 pays 170")

        # The board's own place lies partly beyond the smaller screen to come.
        s.drag(300, 10, 900, 710)
        w = s.wait_window(BOARD)
        check((w[2], w[3]) == (600, 700), f"the board is dragged to (600, 700): {w[2:]}")
        s.focus(w[0])
        s.key("F11")
        w = wait_size(s, BOARD, (1280, 1024))
        check((w[2], w[3], w[4], w[5]) == (0, 0, 1280, 1024), f"F11: the board fills the screen: {w[2:]}")

        resize_screen(s, 1024, 768)
        w = wait_size(s, BOARD, (1024, 768))
        check((w[2], w[3], w[4], w[5]) == (0, 0, 1024, 768),
              f"the screen made 1024 x 768: the board fills it still: {w[2:]}")
        time.sleep(0.5)
        # 1024 x 768 holds the board once, centred at (205, 252).
        check(s.pixel(5, 5) == (0, 0, 0) and s.pixel(1018, 762) == (0, 0, 0), "... black around the board")
        check(read_digit_at(s, 1, 1, 205, 252) == "170", "... digit 1 reads 170 at its own size, centred")

        s.key("Escape")
        w = wait_size(s, BOARD, (614, 263))
        check((w[2], w[3], w[4], w[5]) == (410, 505, 614, 263),
              f"Escape: back in its window, moved the least onto the smaller screen: {w[2:]}")
    finally:
        s.close()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])

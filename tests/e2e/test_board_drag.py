"""Dragging the board under a real window manager: a drag with the button held moves it, and
neither a very short click nor a click made while input waits (the lamp test) leaves the board
following the pointer."""
import sys
import time

from harness import Session, check, move_to, press, release, start_window_manager, wait_client
from test_board import BOARD, PANEL, read_digit, set_route_12, wait_digit

FACE = (20, 20)  # a point on the board's face, on no label, digit or stop-name display


def board_at(s):
    _, x, y, _, _ = wait_client(s, BOARD)
    return x, y


def wander(s, points):
    """Moves the pointer through the points with no button held, as a user moving on does."""
    for x, y in points:
        move_to(s, x, y)
        time.sleep(0.05)
    time.sleep(0.3)


def main(exe, samples):
    s = Session(exe, cwd=samples)
    try:
        start_window_manager(s)
        s.start()
        wait_client(s, BOARD)
        _, px, py, _, _ = wait_client(s, PANEL)
        time.sleep(1.0)
        check(board_at(s) == (0, 0), "the board starts at the top-left")

        # A 5 ms click on the face.
        press(s, *FACE)
        time.sleep(0.005)
        release(s)
        wander(s, [(200, 200), (400, 300), (600, 450)])
        check(board_at(s) == (0, 0), f"a 5 ms click does not leave the board on the pointer (at {board_at(s)})")

        # A click on the face while the lamp test holds input back.
        def at(x, y):
            return px + x, py + y

        set_route_12(s, at)
        check(wait_digit(s, 1, "8888", 2.5) == "8888", "the lamp test runs")
        s.click(*FACE)
        check(wait_digit(s, 1, "170", 6.0) == "170", "the lamp test ends and the fares show")
        wander(s, [(300, 300), (500, 400), (700, 500)])
        check(board_at(s) == (0, 0), f"a click during the lamp test does not leave the board on the pointer (at {board_at(s)})")
        check(read_digit(s, 1) == "170", "... and the board still shows its fares")

        # A real drag: the board follows the pointer from its first motion while the button is
        # held, and stays where it is released.
        press(s, *FACE)
        move_to(s, FACE[0] + 1, FACE[1] + 1)
        time.sleep(0.05)
        for step in range(1, 11):
            move_to(s, FACE[0] + 1 + 10 * step, FACE[1] + 1 + 5 * step)
            time.sleep(0.03)
        time.sleep(0.2)
        release(s)
        time.sleep(0.3)
        check(board_at(s) == (100, 50), f"a drag moves the board with the pointer (at {board_at(s)})")
        wander(s, [(400, 400), (800, 600)])
        check(board_at(s) == (100, 50), "... and the board stays where it was left")
    finally:
        s.close()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])

"""A driver's run on the real program in a real X server: route 12 set on the keypad with real
clicks, the lamp test, two steps forward, and the fares read back from the digits' pixels."""
import sys
import time

from harness import Session, check, enter_on_keypad

BOARD = "Tovanel - 型番:TVN-30"
PANEL = "集中操作盤"
LIT = (248, 210, 114)

# Segment sample points of a 13 x 20 cell: top, middle, bottom, upper left, upper right,
# lower left, lower right.
SEGMENTS = [(6, 1), (6, 9), (6, 17), (1, 5), (10, 5), (1, 13), (10, 13)]
FIGURES = {
    (1, 0, 1, 1, 1, 1, 1): "0", (0, 0, 0, 0, 1, 0, 1): "1", (1, 1, 1, 0, 1, 1, 0): "2",
    (1, 1, 1, 0, 1, 0, 1): "3", (0, 1, 0, 1, 1, 0, 1): "4", (1, 1, 1, 1, 0, 0, 1): "5",
    (1, 1, 1, 1, 0, 1, 1): "6", (1, 0, 0, 0, 1, 0, 1): "7", (1, 0, 0, 1, 1, 0, 1): "7",
    (1, 1, 1, 1, 1, 1, 1): "8", (1, 1, 1, 1, 1, 0, 1): "9", (0, 0, 0, 0, 0, 0, 0): " ",
}
COLUMNS = [48, 103, 157, 212, 266, 321, 375, 430, 484, 539]
ROWS = [143, 182, 220]


def read_digit(s, slot):
    """The text a fare digit shows, decoded from its lit segments ('?' for no figure)."""
    x0 = COLUMNS[(slot - 1) % 10]
    y0 = ROWS[(slot - 1) // 10]
    img = s.root.get_image(x0, y0, 52, 20, 2, 0xFFFFFFFF)  # ZPixmap
    data = img.data

    def lit(x, y):
        i = (y * 52 + x) * 4
        return (data[i + 2], data[i + 1], data[i]) == LIT

    text = ""
    for cell in range(4):
        key = tuple(int(lit(cell * 13 + sx, sy)) for sx, sy in SEGMENTS)
        text += FIGURES.get(key, "?")
    return text.strip()


def wait_digit(s, slot, expected, timeout=10.0):
    end = time.time() + timeout
    got = read_digit(s, slot)
    while time.time() < end and got != expected:
        time.sleep(0.05)
        got = read_digit(s, slot)
    return got


def set_route_12(s, at):
    """Swaps to the keypad and sets route 12 at section 1 with real clicks; at(x, y) is a point
    in the control panel's client area."""
    enter_on_keypad(s, at, ["系統", "1", "2", "区間", "1"])
    s.click(*at(2 + 22 + 46, -4 + 150 + 10))  # リセット


def start_both_windows(s, **start_args):
    """Starts the program, waits for the board and the control panel, and returns at(x, y): a
    point in the control panel's client area."""
    s.start(**start_args)
    s.wait_window(BOARD)
    _, _, px, py, _, _ = s.wait_window(PANEL)
    time.sleep(0.3)
    return lambda x, y: (px + x, py + y)


def main(exe, samples):
    s = Session(exe, cwd=samples)
    try:
        at = start_both_windows(s)

        set_route_12(s, at)

        check(wait_digit(s, 1, "8888", 2.5) == "8888", "the lamp test lights every segment")
        check(read_digit(s, 30) == "8888", "... of all 30 digits")
        check(wait_digit(s, 1, "170", 6.0) == "170", "row 1 shows the fare of ticket 1")
        check(read_digit(s, 2) == "", "ticket 2 is not issued yet: blank")

        forward = at(182 + 23, 33 + 25)
        s.click(*forward)
        check(wait_digit(s, 2, "170") == "170", "one step: ticket 2 pays 170")
        check(read_digit(s, 1) == "190", "... ticket 1 pays 190")
        s.click(*forward)
        check(wait_digit(s, 3, "170") == "170", "two steps: ticket 3 pays 170")
        check((read_digit(s, 1), read_digit(s, 2), read_digit(s, 4)) == ("210", "190", ""),
              "... tickets 1 and 2 pay 210 and 190, ticket 4 is blank")
    finally:
        s.close()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])

"""The board drawn larger on the real program in a real X server: Ctrl+2 doubles it, the fare
digits' segments and the stop name's dots sampled at the doubled pitch (a lit segment covers
the shape it covers at its own size, the dots are round and apart), F11 puts it on the whole
screen at the largest factor that fits, Escape brings it back, Ctrl+1 to its own size, and the
choice is kept for the next run in a file of its own beside the settings file. On a screen of
two device pixels per pixel the board gets the same drawing."""
import os
import sys
import time

from Xlib import X, XK
from Xlib.ext import xtest

from harness import Session, check, grab
from test_board import BOARD, LIT, PANEL, SEGMENTS, FIGURES, COLUMNS, ROWS, set_route_12, wait_digit

NAME_BACK = (128, 128, 128)
NAME_INK = (255, 192, 128)


def chord(s, *names):
    """Presses the keys together, as Ctrl+2 is struck."""
    codes = [s.d.keysym_to_keycode(XK.string_to_keysym(n)) for n in names]
    for c in codes:
        xtest.fake_input(s.d, X.KeyPress, c)
    s.d.sync()
    time.sleep(0.05)
    for c in reversed(codes):
        xtest.fake_input(s.d, X.KeyRelease, c)
    s.d.sync()


def digit_mask(s, slot, scale, ox=0, oy=0):
    """The lit pixels of a fare digit drawn at `scale` with the board at (ox, oy)."""
    x0 = ox + COLUMNS[(slot - 1) % 10] * scale
    y0 = oy + ROWS[(slot - 1) // 10] * scale
    return [[p == LIT for p in row] for row in grab(s, x0, y0, 52 * scale, 20 * scale)]


def read_digit_at(s, slot, scale, ox=0, oy=0):
    """The text a fare digit shows, its segments sampled at the middle of the scaled pixels."""
    m = digit_mask(s, slot, scale, ox, oy)
    text = ""
    for cell in range(4):
        key = tuple(int(m[sy * scale + scale // 2][(cell * 13 + sx) * scale + scale // 2]) for sx, sy in SEGMENTS)
        text += FIGURES.get(key, "?")
    return text.strip()


def wait_size(s, title, size, timeout=5.0):
    end = time.time() + timeout
    w = s.wait_window(title)
    while time.time() < end and (w[4], w[5]) != size:
        time.sleep(0.05)
        w = s.wait_window(title)
    return w


def main(exe, samples):
    s = Session(exe, cwd=samples)
    try:
        s.start()
        board = s.wait_window(BOARD)
        _, _, px, py, _, _ = s.wait_window(PANEL)
        time.sleep(0.3)

        def at(x, y):
            return px + x, py + y

        set_route_12(s, at)
        check(wait_digit(s, 1, "170", 8.0) == "170", "route 12 is set: ticket 1 pays 170")
        one = digit_mask(s, 1, 1)

        s.focus(board[0])
        chord(s, "Control_L", "2")
        w = wait_size(s, BOARD, (1228, 526))
        check((w[2], w[3], w[4], w[5]) == (0, 0, 1228, 526), f"Ctrl+2 doubles the board in place: {w[2:]}")
        time.sleep(0.5)
        check(read_digit_at(s, 1, 2) == "170", "digit 1 reads 170 sampled at twice the pitch")
        check(read_digit_at(s, 2, 2) == "", "... digit 2 is blank")

        two = digit_mask(s, 1, 2)
        lit = sum(map(sum, one))
        differ = outside = 0
        for y in range(20):
            for x in range(52):
                n = two[2 * y][2 * x] + two[2 * y][2 * x + 1] + two[2 * y + 1][2 * x] + two[2 * y + 1][2 * x + 1]
                differ += one[y][x] != (n >= 2)
                near = any(one[y + dy][x + dx] for dy in (-1, 0, 1) for dx in (-1, 0, 1)
                           if 0 <= y + dy < 20 and 0 <= x + dx < 52)
                outside += n > 0 and not near
        check(lit > 40 and outside == 0 and differ * 10 <= lit,
              f"a lit segment at twice the size covers its shape at the board's size ({differ} of {lit} differ)")

        # The stop name "中央駅前" at twice the size: every dot a round 4-pixel dot on a 6-pixel pitch.
        area = grab(s, 113 * 2, 35 * 2, 432 * 2, 56 * 2)
        ink = [(x, y) for y, row in enumerate(area) for x, p in enumerate(row) if p != NAME_BACK]
        check(len(ink) > 100, f"the stop name is drawn ({len(ink)} pixels of ink)")
        y0 = min(y for _, y in ink)
        x0 = min(x for x, y in ink if y < y0 + 4)
        off_pitch = [(x, y) for x, y in ink if (x - x0) % 6 >= 4 or (y - y0) % 6 >= 4]
        check(not off_pitch, f"every dot lies on the 6-pixel pitch, 2 pixels apart ({len(off_pitch)} off it)")
        centre = [area[y0 + dy][x0 + dx] for dy in (1, 2) for dx in (1, 2)]
        corners = [area[y0 + dy][x0 + dx] for dy in (0, 3) for dx in (0, 3)]
        check(all(p == NAME_INK for p in centre) and all(abs(p[1] - NAME_BACK[1]) < 32 for p in corners),
              f"a dot is round: full in its middle, its corners near the background ({corners})")

        s.key("F11")
        w = wait_size(s, BOARD, (1280, 800))
        check((w[2], w[3], w[4], w[5]) == (0, 0, 1280, 800), f"F11: the board takes the whole screen: {w[2:]}")
        time.sleep(0.5)
        # 1280 x 800 holds the board twice, centred at (26, 137).
        check(s.pixel(5, 5) == (0, 0, 0) and s.pixel(1275, 795) == (0, 0, 0), "... black around the board")
        check(read_digit_at(s, 1, 2, 26, 137) == "170", "... digit 1 reads 170 at twice the pitch, centred")
        s.key("Escape")
        w = wait_size(s, BOARD, (1228, 526))
        check((w[2], w[3], w[4], w[5]) == (0, 0, 1228, 526), f"Escape leaves the full screen: {w[2:]}")

        view = os.path.join(s.bin, "TVN-30-view.ini")
        with open(view) as f:
            kept = f.read()
        check("zoom=2" in kept and "fullscreen=0" in kept, f"the choice is kept in {os.path.basename(view)}")
        check(not os.path.exists(s.settings_file), "the settings file is not written for it")

        # The next run starts at twice the size.
        s.app.kill()
        s.app.wait()
        time.sleep(0.3)
        s.start()
        w = wait_size(s, BOARD, (1228, 526), 20.0)
        check((w[4], w[5]) == (1228, 526), "the next run shows the board at twice its size")
        s.focus(w[0])
        chord(s, "Control_L", "1")
        w = wait_size(s, BOARD, (614, 263))
        check((w[4], w[5]) == (614, 263), "Ctrl+1 brings it back to its own size")

        # A screen of two device pixels per pixel: the same drawing, at its own size.
        s.app.kill()
        s.app.wait()
        time.sleep(0.3)
        s.start(env_extra={"QT_SCALE_FACTOR": "2"})
        w = wait_size(s, BOARD, (1228, 526), 20.0)
        check((w[4], w[5]) == (1228, 526), "at a device pixel ratio of 2 the board takes twice the pixels")
        panel = s.wait_window(PANEL)
        time.sleep(0.3)
        set_route_12(s, lambda x, y: (panel[2] + 2 * x, panel[3] + 2 * y))
        end = time.time() + 8.0
        while time.time() < end and read_digit_at(s, 1, 2) != "170":
            time.sleep(0.1)
        check(read_digit_at(s, 1, 2) == "170", "... digit 1 reads 170 sampled at the doubled pitch")
        two = digit_mask(s, 1, 2)
        differ = sum(one[y][x] != (two[2 * y][2 * x] + two[2 * y][2 * x + 1] + two[2 * y + 1][2 * x]
                                   + two[2 * y + 1][2 * x + 1] >= 2) for y in range(20) for x in range(52))
        check(differ * 10 <= lit, f"... its lit segments cover their shape at the board's size ({differ} differ)")
        area = grab(s, 113 * 2, 35 * 2, 432 * 2, 56 * 2)
        ink = [(x, y) for y, row in enumerate(area) for x, p in enumerate(row) if p != NAME_BACK]
        check(len(ink) > 100, f"... the stop name is drawn ({len(ink)} pixels of ink)")
        y0 = min(y for _, y in ink)
        x0 = min(x for x, y in ink if y < y0 + 4)
        check( not [1 for x, y in ink if (x - x0) % 6 >= 4 or (y - y0) % 6 >= 4],
              "... and the stop name's dots lie on the doubled pitch")
    finally:
        s.close()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])

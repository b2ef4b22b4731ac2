"""The built-in panel behind the board, and a lit fare digit inside one of its grey fare cells,
on the real program in a real X server."""
import os
import sys
import time

from harness import Session, check, grab, read_picture

BOARD = "Tovanel - 型番:TVN-30"
PANEL = "集中操作盤"
HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLES = os.path.join(HERE, "..", "..", "samples")
ASSET = os.path.join(HERE, "..", "..", "assets", "panel.png")

COLUMNS = (48, 103, 157, 212, 266, 321, 375, 430, 484, 539)
DIGIT_ROWS = (143, 182, 220)
LABEL_ROWS = (126, 163, 202)


def controls():
    """The board's visible controls: what covers the panel picture."""
    rects = [(113, 35, 432, 56)]  # stop-name display
    for x in COLUMNS:
        rects += [(x, y, 52, 20) for y in DIGIT_ROWS] + [(x, y, 52, 16) for y in LABEL_ROWS]
    return rects


def covered(x, y, rects):
    return any(rx <= x < rx + rw and ry <= y < ry + rh for rx, ry, rw, rh in rects)


def is_grey(p):
    return max(p) - min(p) <= 6 and 100 <= sum(p) / 3 <= 175


def is_lit(p):
    r, g, b = p
    return r > 200 and g > 150 and b < 170 and r - b > 70


def grey_cell(picture, x, y):
    """The grey fare cell of the picture around (x, y): the grey runs along its row and column."""
    left = right = x
    while left > 0 and is_grey(picture[y][left - 1]):
        left -= 1
    while right < len(picture[0]) - 1 and is_grey(picture[y][right + 1]):
        right += 1
    top = bottom = y
    while top > 0 and is_grey(picture[top - 1][x]):
        top -= 1
    while bottom < len(picture) - 1 and is_grey(picture[bottom + 1][x]):
        bottom += 1
    return left, top, right, bottom


def lit_in(shown, rect):
    x, y, w, h = rect
    return [(c, r) for r in range(y, y + h) for c in range(x, x + w) if is_lit(shown[r][c])]


def main(exe, samples=SAMPLES):
    panel_picture = read_picture(ASSET)
    s = Session(exe, cwd=samples, width=1280, height=800)
    try:
        s.start()
        board = s.wait_window(BOARD)
        _, _, px, py, _, _ = s.wait_window(PANEL)
        check(board[2:] == (0, 0, 614, 263), f"board at the top-left, 614x263 (got {board[2:]})")

        # The panel shows wherever no control covers it (the rounded corners aside).
        s.wait_pixel(20, 110, lambda p: p == panel_picture[110][20])
        shown = grab(s, 0, 0, 614, 263)
        rects = controls()
        compared = differing = 0
        for y in range(263):
            for x in range(614):
                if covered(x, y, rects) or (min(x, 613 - x) < 6 and min(y, 262 - y) < 6):
                    continue
                compared += 1
                differing += shown[y][x] != panel_picture[y][x]
        check(compared > 60000 and differing == 0,
              f"the built-in panel fills the board ({differing} of {compared} pixels differ)")

        # Route 12 from section 1 on the keypad: swap the entry panels, then 系統 1 2, 区間 1, リセット.
        s.click(px + 62, py + 140, double=True)
        time.sleep(0.3)
        keys = {"系統": (71, 130), "区間": (103, 130), "1": (39, 102), "2": (71, 102)}
        for key in ("系統", "1", "2", "区間", "1"):
            s.click(px + keys[key][0], py + keys[key][1])
            time.sleep(0.1)
        s.click(px + 70, py + 156)

        # Past the lamp test only ticket 1's fare is lit in the first row.
        first, second = (COLUMNS[0], DIGIT_ROWS[0], 52, 20), (COLUMNS[1], DIGIT_ROWS[0], 52, 20)
        end = time.time() + 15
        while time.time() < end:
            shown = grab(s, 0, 0, 614, 263)
            if lit_in(shown, first) and not lit_in(shown, second):
                break
            time.sleep(0.2)
        lit = lit_in(shown, first)
        check(len(lit) >= 20 and not lit_in(shown, second), f"ticket 1's fare is lit ({len(lit)} pixels)")
        cx = (min(c for c, _ in lit) + max(c for c, _ in lit)) // 2
        cy = (min(r for _, r in lit) + max(r for _, r in lit)) // 2
        left, top, right, bottom = grey_cell(panel_picture, cx, cy)
        check(right - left >= 40 and bottom - top >= 15, f"the panel has a grey fare cell there ({left},{top})-({right},{bottom})")
        outside = [(c, r) for c, r in lit if not (left <= c <= right and top <= r <= bottom)]
        check(not outside, f"every lit pixel lies inside the panel's grey cell ({len(outside)} outside)")
    finally:
        s.close()


if __name__ == "__main__":
    main(*sys.argv[1:])

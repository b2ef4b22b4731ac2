"""Start-up placement and the closing question, on the real program in a real X server."""
import sys
import tempfile
import time

from harness import Session, check

BOARD = "Tovanel - 型番:TVN-30"
PANEL = "集中操作盤"
QUESTION = "Tovanelの終了確認"


def main(exe, samples=None):
    s = Session(exe, width=1280, height=800)
    try:
        s.start()
        board = s.wait_window(BOARD)
        panel = s.wait_window(PANEL)
        check(board[2:] == (0, 0, 614, 263), f"board at the top-left, 614x263 (got {board[2:]})")
        _, _, x, y, w, h = panel
        check((x + w, y + h) == (1280, 800), f"control panel's bottom-right on the screen's (got {x},{y} {w}x{h})")
        check((w, h) == (353, 173), f"control panel 353x173 (got {w}x{h})")
        # The board's corners are cut: the root shows through at (0, 0).
        bare = s.pixel(700, 100)  # no window there
        s.wait_pixel(0, 131, lambda p: p != bare)
        check(s.pixel(0, 0) == bare and s.pixel(0, 131) != bare, "rounded corner shows what is behind, the edge does not")

        s.answer_closing(panel[0], "Escape")
        s.wait_window(QUESTION, gone=True)
        time.sleep(0.3)
        check(s.app.poll() is None, "No keeps the run")
        check(any(w[1] == PANEL for w in s.windows()), "the control panel stays")

        s.answer_closing(panel[0], "Return")
        code = s.wait_exit()
        check(code == 0, f"Yes ends the run (exit code {code})")
    finally:
        s.close()

    # The X server going away ends the run through the toolkit's own exit: the sanitizer build's
    # leak check (when it runs with one) then finds nothing.
    s = Session(exe)
    try:
        with tempfile.TemporaryFile(mode="w+") as err:
            s.start(stderr=err)
            s.wait_window(PANEL)
            time.sleep(1.0)
            s.xvfb.terminate()
            s.xvfb.wait()
            code = s.wait_exit(30.0)
            err.seek(0)
            report = err.read()
        clean = "Sanitizer" not in report
        check(clean, "the lost X server ends the run without a sanitizer report" + ("" if clean else "\n" + report[-4000:]))
        check(code == 1, f"... with the toolkit's exit code 1 (got {code})")
    finally:
        s.close()


if __name__ == "__main__":
    main(*sys.argv[1:])

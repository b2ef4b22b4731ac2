"""The README's pictures still come from the real program: scripts/make-pictures runs into a
temporary folder and writes the board with the fares of route 12's fourth stop, the control panel
with its preview open, and the ticket of the sample plug-in."""
import os
import subprocess
import sys
import tempfile

from harness import check, read_picture
from test_board import LIT


def main(exe, source):
    with tempfile.TemporaryDirectory() as out:
        res = subprocess.run([os.path.join(source, "scripts", "make-pictures"), "--exe", exe, "--out", out],
                             capture_output=True, text=True, timeout=240)
        print(res.stdout, res.stderr[-2000:])
        check(res.returncode == 0, "scripts/make-pictures runs")
        board, panel, ticket = (read_picture(os.path.join(out, n)) for n in ("board.png", "panel.png", "ticket.png"))
        check((len(board[0]), len(board)) == (614, 263), "the board is the display window, 614 x 263")
        check(sum(p == LIT for row in board for p in row) > 500, "... with lit fare digits")
        check((len(panel[0]), len(panel)) == (600, 173), "the control panel has its preview open, 600 x 173")
        check((len(ticket[0]), len(ticket)) == (236, 116), "the ticket is the sample plug-in's, 236 x 116")
        dark = sum(1 for row in ticket for p in row if sum(p) < 150)
        check(dark > 2000, f"... printed, with its barcodes ({dark} dark pixels)")
        alpha = subprocess.run(["convert", os.path.join(out, "board.png"), "-format", "%[fx:p{0,0}.a]", "info:"],
                               capture_output=True, text=True).stdout.strip()
        check(alpha == "0", "the board's cut corner is transparent")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])

"""The random-input run's shut-down when its last events left the options dialog open: the
dialog is closed (with OK, as it leaves Escape alone), the closing question answered Yes, and the
program ends cleanly with the sanitizers' leak check passed."""
import sys
import time

from harness import check
from monkey import OPTIONS, PANEL, Failure, Monkey


class OptionsLeftOpen(Monkey):
    """Its only event opens the options dialog from the control panel."""

    def step(self):
        panel = next(w for w in self.windows() if w[1] == PANEL)
        self.s.click(panel[2] + 230 + 28, panel[3] + 150 + 10)  # 設定...
        self.log("opened the options dialog")
        end = time.time() + 30
        while time.time() < end and not any(w[1] == OPTIONS for w in self.windows()):
            self.check_alive()
            time.sleep(0.1)
        check(any(w[1] == OPTIONS for w in self.windows()), "the options dialog is open when the run ends")


def main(exe, samples):
    m = OptionsLeftOpen(exe, samples, 22)
    try:
        m.run(1)
        ok, why = True, ""
    except Failure as f:
        ok, why = False, str(f)
    finally:
        m.s.close()
    check(ok, f"the run shuts down and the program ends cleanly {why}")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])

"""The settings file in odd places, on the real program: a named pipe where the file should be
starts the run with the settings error box instead of holding it before any window, a file
reached through a link is saved into the file it leads to, and a read-only file is kept."""
import os
import shutil
import stat
import sys
import time

from harness import Session, check

BOARD = "Tovanel - 型番:TVN-30"
PANEL = "集中操作盤"
BOX = "TVN-30"  # the settings error box carries the program's name


def answer_box(s, what):
    box = s.wait_window(BOX, timeout=10)
    check(box is not None, what)
    s.focus(box[0])
    s.key("Return")
    s.wait_window(BOX, gone=True)


def run_and_close(s, box_at_start=None, box_at_close=None):
    s.start()
    s.wait_window(PANEL)
    if box_at_start:
        answer_box(s, box_at_start)
    s.wait_window(BOARD)
    time.sleep(0.3)
    s.answer_closing(s.wait_window(PANEL)[0], "Return")
    if box_at_close:
        answer_box(s, box_at_close)
    code = s.wait_exit()
    check(code == 0, f"the run ends (exit code {code})")


def main(exe, samples=None):
    s = Session(exe, width=1280, height=800)
    try:
        os.mkfifo(s.settings_file)
        run_and_close(s, box_at_start="a pipe in the settings file's place is a file that cannot be read",
                      box_at_close="nor can it be saved to")
        check(stat.S_ISFIFO(os.stat(s.settings_file).st_mode), "the pipe is left as it was")
        os.remove(s.settings_file)

        kept = os.path.join(s.tmp.name, "kept")
        os.mkdir(kept)
        target = os.path.join(kept, "TVN-30.in4")
        os.symlink(target, s.settings_file)
        run_and_close(s)
        check(os.path.islink(s.settings_file), "the link stays a link")
        check(os.path.getsize(target) == 438, "the settings went to the file the link leads to")
        check(os.listdir(kept) == ["TVN-30.in4"], "and nothing else was left beside it")
        run_and_close(s)
        check(os.path.islink(s.settings_file) and os.path.getsize(target) == 438, "a second run reads and saves it")

        os.remove(s.settings_file)
        shutil.copy(target, s.settings_file)
        os.chmod(s.settings_file, 0o444)
        with open(s.settings_file, "rb") as f:
            before = f.read()
        run_and_close(s, box_at_close="a read-only settings file is not saved to, and the user is told")
        with open(s.settings_file, "rb") as f:
            check(f.read() == before, "the read-only file is left as it was")
        check(stat.S_IMODE(os.stat(s.settings_file).st_mode) == 0o444, "and keeps its mode")
    finally:
        s.close()


if __name__ == "__main__":
    main(*sys.argv[1:])

"""Settings that survive a restart, on the real program in a real X server: a first run's
file, then settings changed with real clicks, found again after a restart."""
import os
import struct
import sys
import time

from harness import Session, check

BOARD = "Tovanel - 型番:TVN-30"
PANEL = "集中操作盤"
OPTIONS = "オプション"

FIRST_BYTES = bytes.fromhex(
    "00000000" "0100" "00800000" "00c00000" "00c00000" "0000" "0000"
    "ffff0000ffff0000ffff0000ffff0000" "000000000000" "80808000" "96969600" "f8d27200")


def close_with_yes(s):
    s.answer_closing(s.wait_window(PANEL)[0], "Return")
    code = s.wait_exit()
    check(code == 0, f"Yes ends the run (exit code {code})")


def settings_bytes(s):
    with open(s.settings_file, "rb") as f:
        return f.read()


def int16_at(data, offset):
    return struct.unpack_from("<h", data, offset)[0]


def int32_at(data, offset):
    return struct.unpack_from("<i", data, offset)[0]


def main(exe, samples=None):
    s = Session(exe, width=1280, height=800)
    try:
        # A first run: no message, and a file of the first run's values once closed.
        before = time.strftime("%Y/%m/%d")
        s.start()
        s.wait_window(BOARD)
        s.wait_window(PANEL)
        time.sleep(0.5)
        check(sorted(w[1] for w in s.windows()) == sorted([BOARD, PANEL]), "a first run shows no message")
        check(not os.path.exists(s.settings_file), "nothing is written before the run ends")
        close_with_yes(s)
        first = settings_bytes(s)
        check(len(first) == 438, f"the first run's file holds 438 bytes (got {len(first)})")
        check(first[:len(FIRST_BYTES)] == FIRST_BYTES, "it begins with the first run's folders, labels and colours")
        date = first[148:158].decode("ascii")
        check(first[146:148] == b"\x0a\x00" and date in (before, time.strftime("%Y/%m/%d")),
              f"the fixed ticket date is today's (got {date})")
        check(sorted(os.listdir(s.bin)) == sorted([os.path.basename(s.exe), os.path.basename(s.settings_file)]),
              "the file lies beside the program, and nothing else was left there")

        # Settings changed with real clicks.
        s.start()
        board = s.wait_window(BOARD)
        panel = s.wait_window(PANEL)
        _, _, px, py, _, _ = panel
        s.click(px + 230 + 7 + 10, py + 52 + 75 + 9)  # 深夜料金
        s.click(px + 329 + 11, py + 3 + 10)  # >> opens the ticket preview
        end = time.time() + 5
        while time.time() < end and s.wait_window(PANEL)[4] != 600:
            time.sleep(0.05)
        _, _, px, py, pw, _ = s.wait_window(PANEL)
        check((px + pw, py) == (1280, 800 - 173), f"the wider panel moved left, wholly on the screen (got {px},{py})")
        s.drag(20, 100, 120, 150,  # the board by its face
               hold_until=lambda: s.wait_window(BOARD)[2:4] == (100, 50))
        s.click(px + 230 + 28, py + 150 + 10)  # 設定...
        dialog = s.wait_window(OPTIONS)
        _, _, dx, dy, _, _ = dialog
        s.click(dx + 6 + 41, dy + 60 + 28)  # page "パネルと整理券番号表示"
        time.sleep(0.2)
        s.click(dx + 97 + 9 + 11 + 7, dy + 5 + 20 + 178 + 7)  # 数字が1桁の番号は頭に0を付け足す
        time.sleep(0.2)
        s.click(dx + 533 + 46, dy + 343 + 12)  # OK
        s.wait_window(OPTIONS, gone=True)
        board = s.wait_window(BOARD)
        check(board[2:4] == (100, 50), f"the board was dragged to 100,50 (got {board[2:4]})")
        close_with_yes(s)
        changed = settings_bytes(s)
        check(len(changed) == 438, "the changed file still holds 438 bytes")
        check(int16_at(changed, 20) == 1, "the leading-zero choice is saved")
        check(int16_at(changed, 158 + 10) == 1 and int16_at(changed, 158 + 12) == 1,
              "late-night fares and the open preview are saved")
        check((int32_at(changed, 180), int32_at(changed, 184)) == (1500, 750),
              "the board's place is saved in 1/1440 inch")

        # A restart finds them all: the windows where they were, and the same file when closed.
        s.start()
        board = s.wait_window(BOARD)
        check(board[2:4] == (100, 50), f"the board opens where it was left (got {board[2:4]})")
        end = time.time() + 5
        while time.time() < end and s.wait_window(PANEL)[4] != 600:
            time.sleep(0.05)
        panel = s.wait_window(PANEL)
        check(panel[2:5] == (px, py, 600), f"the control panel opens where it was, preview open (got {panel[2:5]})")
        close_with_yes(s)
        check(settings_bytes(s) == changed, "closing without a change writes the same file again")
    finally:
        s.close()


if __name__ == "__main__":
    main(*sys.argv[1:])

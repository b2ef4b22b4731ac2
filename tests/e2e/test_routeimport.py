"""The window that imports a published timetable feed, driven with real clicks and keys in a real
X server: a large feed's reading shows its progress and stops at 中止 while the window goes on;
a small zipped feed opened through the file chooser lists its routes; the route ticked goes in
under the number typed into its cell, into the folder typed, byte for byte as the converter
writes it; the summary says what was written; the folder is handed to the desktop's opener."""
import os
import subprocess
import sys
import tempfile
import time
import zipfile

from harness import AccessibilityBus, Session, check

TITLE = "路線データの取り込み"
ROUTES = """route_id,agency_id,route_short_name,route_long_name,route_type
R1,A1,10,駅前線,3
R2,A1,,急行,3
"""
STOPS = """stop_id,stop_name,stop_lat,stop_lon,zone_id
S1,駅前,35.0,139.0,Z1
S2,本町,35.0,139.0,Z2
S3,車庫,35.0,139.0,Z3
"""
FEED = {
    "agency.txt": "agency_id,agency_name,agency_url,agency_timezone\nA1,町営バス,http://example.jp,Asia/Tokyo\n",
    "routes.txt": ROUTES,
    "stops.txt": STOPS,
    "trips.txt": "route_id,service_id,trip_id\nR1,weekday,T1\nR2,weekday,T2\n",
    "stop_times.txt": "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n"
                      "T1,08:00:00,08:00:00,S1,1\nT1,08:10:00,08:10:00,S2,2\nT1,08:20:00,08:20:00,S3,3\n"
                      "T2,09:00:00,09:00:00,S1,1\nT2,09:20:00,09:20:00,S3,2\n",
    "fare_attributes.txt": "fare_id,price,currency_type,payment_method,transfers\n"
                           "F1,150,JPY,0,0\nF2,180,JPY,0,0\nF3,240,JPY,0,0\nF4,200,JPY,0,0\n",
    "fare_rules.txt": "fare_id,route_id,origin_id,destination_id,contains_id\n"
                      "F1,,Z1,Z1,\nF2,,Z1,Z2,\nF1,,Z2,Z2,\nF3,,Z1,Z3,\nF4,,Z2,Z3,\nF1,,Z3,Z3,\n",
    "translations.txt": "trans_id,lang,translation\n駅前,ja-Hrkt,えきまえ\n本町,ja-Hrkt,ほんまち\n車庫,ja-Hrkt,しゃこ\n",
}

# Places in the window's client area.
OPEN_ZIP = (542, 24)
OPEN_FOLDER = (695, 24)
TICK_ROW_0 = (31, 105)
NUMBER_ROW_0 = (86, 105)
FOLDER_FIELD = (300, 350)
SHOW_FOLDER = (705, 350)
PROGRESS_FILL = (14, 387)
IMPORT = (630, 387)
CANCEL = (727, 387)


def write_feed(folder, tables):
    os.makedirs(folder)
    for name, text in tables.items():
        with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
            f.write(text)


def big_feed(folder, trips):
    """The small feed with `trips` trips of R1: long enough to read that it can be stopped."""
    tables = dict(FEED)
    tables["trips.txt"] = "route_id,service_id,trip_id\n" + "".join(f"R1,weekday,T{i}\n" for i in range(trips))
    tables["stop_times.txt"] = "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n" + "".join(
        f"T{i},08:00:00,08:00:00,S{k},{k}\n" for i in range(trips) for k in (1, 2, 3))
    write_feed(folder, tables)


def files_in(folder):
    out = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            out[name] = f.read()
    return out


class Window:
    def __init__(self, s, bus, app):
        self.s, self.bus, self.app = s, bus, app
        _, _, self.x, self.y, _, _ = s.wait_window(TITLE, timeout=90.0)

    def at(self, place):
        return self.x + place[0], self.y + place[1]

    def click(self, place, double=False):
        self.s.click(*self.at(place), double=double)

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=self.s.name), check=True)

    def type_into_field(self, text):
        self.xdotool("key", "ctrl+a")
        self.xdotool("type", "--delay", "15", text)

    def choose(self, title, path):
        """Types the path into the chooser of that title and accepts it."""
        box = self.s.wait_window(title)
        self.s.focus(box[0])
        time.sleep(0.3)
        self.xdotool("type", "--delay", "15", path)
        # The first Return may only close the name completer's list.
        for _ in range(3):
            self.s.key("Return")
            time.sleep(0.7)
            if not any(w[1] == title for w in self.s.windows()):
                return
        raise AssertionError(f"the chooser {title!r} did not take {path}")

    def texts(self):
        """(role, name, text) of every object a screen reader finds in the window."""
        return [(role, name, text) for role, name, _, _, text in self.bus.read(self.app)]

    def summary(self):
        return next((t for role, name, t in self.texts() if name == "結果"), None)

    def wait_summary(self, pred, timeout=30.0):
        end = time.time() + timeout
        text = None
        while time.time() < end:
            text = self.summary()
            if text is not None and pred(text):
                return text
            time.sleep(0.2)
        return text


def main(exe, converter):
    tmp = tempfile.mkdtemp(prefix="tvn-import-e2e-")
    feed_zip = os.path.join(tmp, "feed.zip")
    with zipfile.ZipFile(feed_zip, "w", zipfile.ZIP_DEFLATED) as z:
        for name, text in FEED.items():
            z.writestr(name, text.encode("utf-8"))
    big = os.path.join(tmp, "big")
    big_feed(big, 600000)
    out = os.path.join(tmp, "out")
    os.mkdir(out)
    # The desktop's opener, in the program's path: it notes what it was asked to open.
    opener = os.path.join(tmp, "opener")
    os.mkdir(opener)
    opened = os.path.join(tmp, "opened.txt")
    with open(os.path.join(opener, "xdg-open"), "w") as f:
        f.write(f'#!/bin/sh\nprintf "%s\\n" "$@" >> "{opened}"\n')
    os.chmod(os.path.join(opener, "xdg-open"), 0o755)

    s = Session(exe)
    bus = None
    try:
        bus = AccessibilityBus(s)
        s.start(env_extra={**bus.env, "PATH": opener + os.pathsep + os.environ.get("PATH", "")})
        w = Window(s, bus, os.path.basename(exe))
        time.sleep(0.5)

        # A feed that takes a while to read: the bar moves, and 中止 stops the reading.
        w.click(OPEN_FOLDER)
        w.choose("路線データのフォルダーを選んでください", big)
        fill = s.wait_pixel(*w.at(PROGRESS_FILL), lambda p: p[2] > 150 and p[0] < 120, timeout=30.0)
        check(fill[2] > 150 and fill[0] < 120, f"the progress bar fills while the feed is read ({fill})")
        w.click(CANCEL)
        text = w.wait_summary(lambda t: t != "")
        check(text == "読み込みを中止しました。", f"中止 stops the reading, and the window says so ({text!r})")

        # The small feed, zipped, through the file chooser.
        w.click(OPEN_ZIP)
        w.choose("路線データを開く", feed_zip)
        text = w.wait_summary(lambda t: t.startswith("路線 "))
        check(text == "路線 2 本を読みました。取り込む路線にチェックを付けてください。", f"the feed is read ({text!r})")
        names = [name for _, name, _ in w.texts()]
        check("駅前 → 車庫" in names and "R2" in names, "the table lists the routes with their first and last stops")

        # Tick R1, give it 321 in its cell, write into the folder typed.
        w.click(TICK_ROW_0)
        w.click(NUMBER_ROW_0, double=True)
        time.sleep(0.3)
        w.type_into_field("321")
        s.key("Return")
        w.click(FOLDER_FIELD)
        w.type_into_field(out)
        time.sleep(0.2)
        w.click(IMPORT)
        text = w.wait_summary(lambda t: t.startswith("取り込みました"))
        check(text == "取り込みました。書き込んだファイル（4 個）：321.hy3、321tp.csv、yomi.csv、routes.csv\n",
              f"the summary names the files written ({text!r})")

        # The same files as the converter writes for the same choice.
        expected = os.path.join(tmp, "expected")
        os.mkdir(expected)
        res = subprocess.run([converter, "from-gtfs", feed_zip, "--out", expected, "--route", "R1=321"],
                             capture_output=True, text=True)
        check(res.returncode == 0, f"the converter imports R1 as 321 ({res.stderr.strip()})")
        got = files_in(out)
        check(sorted(got) == ["321.hy3", "321tp.csv", "routes.csv", "yomi.csv"], f"only the ticked route is written ({sorted(got)})")
        check(got == files_in(expected), "... byte for byte as the converter writes it")
        check(got["routes.csv"].decode() == "number,route_id,name,first_stop,last_stop,stops\n321,R1,駅前線,駅前,車庫,3\n",
              "routes.csv indexes route 321")

        w.click(SHOW_FOLDER)
        end = time.time() + 10
        while not os.path.exists(opened) and time.time() < end:
            time.sleep(0.1)
        asked = open(opened).read().split() if os.path.exists(opened) else []
        check(len(asked) == 1 and asked[0].endswith(out), f"書き込み先を開く hands the folder to the opener ({asked})")

        s.delete_window(s.wait_window(TITLE)[0])
        code = s.wait_exit(30.0)
        check(code == 0, f"closing the window ends the program (exit code {code})")
    finally:
        if bus:
            bus.close()
        s.close()
        subprocess.run(["rm", "-rf", tmp])


if __name__ == "__main__":
    main(*sys.argv[1:])

"""A route imported from a timetable feed runs on the real program in a real X server: the
converter writes the route from a zipped feed, the program is started in that folder, route 12
is set on the keypad, and "送り" steps the board through the imported stops with their fares."""
import os
import subprocess
import sys
import time
import zipfile

from harness import Session, check
from test_board import read_digit, set_route_12, start_both_windows, wait_digit

FEED = {
    "agency.txt": "agency_id,agency_name,agency_url,agency_timezone\nA1,町営バス,http://example.jp,Asia/Tokyo\n",
    "agency_jp.txt": "agency_id,agency_official_name\nA1,町\n",
    "routes.txt": "\ufeffroute_id,agency_id,route_short_name,route_long_name,route_type\r\nR7,A1,,\"駅前線\",3\r\n",
    "stops.txt": "stop_id,stop_name,zone_id\nS1,駅前,Z1\nS2,本町,Z2\nS3,市役所前,Z2\nS4,車庫,Z3\n",
    "trips.txt": "route_id,service_id,trip_id\nR7,weekday,T1\n",
    "stop_times.txt": "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n"
                      "T1,08:00:00,08:00:00,S1,1\nT1,08:03:00,08:03:00,S2,2\n"
                      "T1,08:05:00,08:05:00,S3,3\nT1,08:09:00,08:09:00,S4,4\n",
    "fare_attributes.txt": "fare_id,price,currency_type,payment_method,transfers\n"
                           "F1,150,JPY,0,0\nF2,210,JPY,0,0\nF3,260,JPY,0,0\nF4,180,JPY,0,0\n",
    "fare_rules.txt": "fare_id,route_id,origin_id,destination_id\n"
                      "F1,,Z1,Z1\nF2,,Z1,Z2\nF3,,Z1,Z3\nF1,,Z2,Z2\nF4,,Z2,Z3\nF1,,Z3,Z3\n",
    "translations.txt": "trans_id,lang,translation\n駅前,ja-Hrkt,えきまえ\n本町,ja-Hrkt,もとまち\n",
}


def main(exe, hy3conv):
    s = Session(exe)
    try:
        feed = os.path.join(s.tmp.name, "feed.zip")
        with zipfile.ZipFile(feed, "w", zipfile.ZIP_DEFLATED) as z:
            for name, text in FEED.items():
                z.writestr(name, text.encode())
        routes = os.path.join(s.tmp.name, "routes")
        done = subprocess.run([hy3conv, "from-gtfs", feed, "--out", routes, "--route", "R7=12"],
                              capture_output=True, text=True)
        check(done.returncode == 0, f"the converter imports the route: {done.stderr}")
        with open(os.path.join(routes, "yomi.csv"), encoding="utf-8", newline="") as f:
            check(f.read() == "駅前,エキマエ\r\n本町,モトマチ\r\n", "the feed's readings are in yomi.csv")

        # With the options' folders left empty, the program reads the folder it starts in.
        s.cwd = routes
        at = start_both_windows(s)

        set_route_12(s, at)
        check(wait_digit(s, 1, "150", 8.0) == "150", "the imported route is set: the fare within zone Z1")
        check(read_digit(s, 2) == "", "ticket 2 is not issued yet")

        # Entry 1 greets (unlinked); entry 2 announces 本町 and steps the board to it.
        tape_next = at(139 + 44 + 19, 84 + 15 + 23)
        s.click(*tape_next)
        time.sleep(0.6)
        check(read_digit(s, 2) == "", "the greeting leaves the board where it was")
        s.click(*tape_next)
        check(wait_digit(s, 1, "210") == "210", "the next stop's announcement steps the board: ticket 1 pays 210")
        check(read_digit(s, 2) == "150", "... and ticket 2, taken in zone Z2, pays 150")
        s.click(*tape_next)
        time.sleep(0.6)
        check(read_digit(s, 1) == "210" and read_digit(s, 2) == "150", "市役所前 shares zone Z2 and its ticket")
        s.click(*tape_next)
        check(wait_digit(s, 1, "260") == "260", "at the terminal ticket 1 pays 260")
        check(read_digit(s, 2) == "180" and read_digit(s, 3) == "150", "... ticket 2 pays 180, ticket 3 150")
    finally:
        s.close()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])

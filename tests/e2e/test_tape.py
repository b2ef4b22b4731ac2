"""The announcement tape on the real program in a real X server: route 12 set on the keypad,
the tape's buttons coming alive, "送り" pressed up to the first linked entry, the board stepping
with it and the voice heard in the mix that the audio library's disk driver writes. The word
analyser and the synthesiser are loaded by the first announcement, not at start-up."""
import array
import os
import sys
import time

from harness import Session, check
from test_board import read_digit, set_route_12, start_both_windows, wait_digit



def loudest(path, start):
    """The largest sample of the mix written from byte offset start on."""
    with open(path, "rb") as f:
        f.seek(start)
        samples = array.array("h", f.read())
    return max((abs(v) for v in samples), default=0)


SPEECH_LIBRARIES = ("libmecab.so", "libespeak-ng.so")


def speech_libraries_mapped(pid):
    """The speech libraries among the process's mappings."""
    with open(f"/proc/{pid}/maps") as f:
        paths = {line.split()[-1] for line in f if "/" in line}
    return sorted(name for name in SPEECH_LIBRARIES if any(os.path.basename(p).startswith(name) for p in paths))


def main(exe, samples):
    s = Session(exe, cwd=samples)
    mix = os.path.join(s.tmp.name, "mix.raw")
    try:
        at = start_both_windows(s, env_extra={"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": mix})

        tape_next = at(139 + 44 + 19, 84 + 15 + 23)

        set_route_12(s, at)
        check(wait_digit(s, 1, "170", 8.0) == "170", "route 12 is set: ticket 1 pays 170")
        loaded = speech_libraries_mapped(s.app.pid)
        check(not loaded, f"start-up and the route's tape load no speech library (mapped: {loaded})")

        # Entries 1 and 2 greet and explain the fare; entry 3 announces the next stop, linked.
        s.click(*tape_next)
        time.sleep(0.6)
        check(read_digit(s, 2) == "", "an entry without the link leaves the board")
        s.click(*tape_next)
        time.sleep(0.3)
        before = os.path.getsize(mix) if os.path.exists(mix) else 0
        s.click(*tape_next)
        # The buttons answer only when the engine started and the tape loaded.
        check(wait_digit(s, 2, "170") == "170", "the linked entry steps the board: ticket 2 pays 170")
        check(read_digit(s, 1) == "190", "... ticket 1 pays 190")
        time.sleep(1.5)
        check(loudest(mix, before - before % 4) > 2000, "the announcement is heard in the mix")
        loaded = speech_libraries_mapped(s.app.pid)
        check(loaded == sorted(SPEECH_LIBRARIES), f"speaking loaded both speech libraries (mapped: {loaded})")
    finally:
        s.close()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])

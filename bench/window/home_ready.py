"""Finds how soon after the process starts the home screen takes a tap on play, in a real window.

One click a start, at a fixed delay; the start counts as ready when that click leaves home for a level. Each delay is
tried several times on fresh data, so the answer is the first delay at which most clicks got through.

    cmake --build --preset release --target zolvane
    xvfb-run -a -s "-screen 0 540x1170x24" /usr/bin/python3 bench/window/home_ready.py build/release/bin [RUNS] [DATA]

With DATA, each start is on a copy of that data directory instead of fresh data: a later start, with more entries on
home to pop in. It must start on home, with no offer in front.

The screen must be the window's size, so that the window lies at its top left and the play button's place is known.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

PLAY_BUTTON = (270, 1066)
LEFT_HOME = "Home -> Game"
DELAYS = [1.0, 1.05, 1.1, 1.15, 1.2, 1.25, 1.3, 1.35, 1.4, 1.45, 1.5]
SECONDS_TO_LEAVE = 2.5


def click_gets_through(programs, delay, saved):
    with tempfile.TemporaryDirectory() as folder:
        data = Path(folder, "data")
        if saved:
            shutil.copytree(saved, data)
        started = time.monotonic()
        program = subprocess.Popen([programs / "zolvane", "--data-dir", data, "--size", "540x1170", "--verbose"],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                                   env={**os.environ, "SDL_AUDIODRIVER": "dummy"})
        left = threading.Event()

        def read_log():
            for line in program.stderr:
                if LEFT_HOME in line:
                    left.set()

        reader = threading.Thread(target=read_log)
        reader.start()
        time.sleep(max(0.0, started + delay - time.monotonic()))
        subprocess.run(["xdotool", "mousemove", str(PLAY_BUTTON[0]), str(PLAY_BUTTON[1]), "click", "1"], check=True)
        got_through = left.wait(SECONDS_TO_LEAVE)
        program.send_signal(signal.SIGTERM)
        program.wait(30)
        reader.join()
        return got_through


def main():
    programs = Path(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    saved = sys.argv[3] if len(sys.argv) > 3 else None
    for delay in DELAYS:
        passed = sum(click_gets_through(programs, delay, saved) for _ in range(runs))
        print(f"click at {delay:.2f} s: {passed} of {runs} got through", flush=True)
        if passed * 2 > runs:
            print(f"home ready within {delay:.2f} s")
            return
    print(f"home not ready within {DELAYS[-1]:.2f} s")


if __name__ == "__main__":
    main()

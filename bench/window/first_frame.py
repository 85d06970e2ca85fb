"""Times the game's first frame against an empty window's, from the start of the process to its first picture.

    cmake --build --preset release --target zolvane empty_window
    xvfb-run -a -s "-screen 0 1280x1400x24" /usr/bin/python3 bench/window/first_frame.py build/release/bin [RUNS]
"""

import os
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

SIGN = "The first frame is on screen"
PATIENCE_SECONDS = 30


def seconds_to_first_frame(command):
    started = time.monotonic()
    program = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                               env={**os.environ, "SDL_AUDIODRIVER": "dummy"})
    # A program that hangs is killed, which ends its output.
    watchdog = threading.Timer(PATIENCE_SECONDS, program.kill)
    watchdog.start()
    try:
        for line in program.stderr:
            if SIGN in line:
                return time.monotonic() - started
        sys.exit(f"{command[0]} never showed a frame")
    finally:
        watchdog.cancel()
        program.send_signal(signal.SIGTERM)
        program.wait(PATIENCE_SECONDS)


def main():
    programs = Path(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 9
    empty, game = [], []
    # Taking turns spreads whatever else the machine is doing over both.
    for _ in range(runs):
        empty.append(seconds_to_first_frame([programs / "empty_window"]))
        with tempfile.TemporaryDirectory() as data:
            game.append(seconds_to_first_frame(
                [programs / "zolvane", "--data-dir", data, "--size", "540x1170", "--verbose"]))
    empty_median, game_median = statistics.median(empty), statistics.median(game)
    print(f"empty window {empty_median:.3f} s, game {game_median:.3f} s, ratio {game_median / empty_median:.2f}"
          f" (medians of {runs})")


if __name__ == "__main__":
    main()

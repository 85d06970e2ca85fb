"""Runs the real game in a real window: xvfb-run /usr/bin/python3 tests/window/window_test.py PATH/TO/zolvane"""

import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from PIL import ImageGrab

GAME = sys.argv.pop(1)
PATIENCE_SECONDS = 30


def xdotool(*arguments):
    return subprocess.check_output(["xdotool", *map(str, arguments)], text=True, timeout=PATIENCE_SECONDS).strip()


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.command = [GAME, "--data-dir", self.folder / "data", "--size", "270x585", "--verbose"]

    def start(self):
        self.log = self.folder / "log"
        with self.log.open("w") as log:
            self.game = subprocess.Popen(self.command, stderr=log, env={**os.environ, "SDL_AUDIODRIVER": "none"})
        self.addCleanup(self.game.wait)
        self.addCleanup(self.game.kill)
        self.await_log("first frame")
        self.window = xdotool("search", "--sync", "--name", "^Zolvane$")

    def eventually(self, condition, what):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not condition():
            if self.game.poll() is not None or time.monotonic() > deadline:
                self.fail(f"Never saw {what}. The log:\n{self.log.read_text()}")
            time.sleep(0.05)

    def await_log(self, text):
        self.eventually(lambda: text in self.log.read_text(), f'"{text}"')

    def await_picture(self, box):
        self.eventually(lambda: len(set(ImageGrab.grab(box).getdata())) > 200, f"a picture in {box}")

    def assert_refused(self, reason, **environment):
        run = subprocess.run(self.command, env={**os.environ, **environment}, capture_output=True, text=True,
                             timeout=PATIENCE_SECONDS)
        self.assertEqual(run.returncode, 1)
        self.assertRegex(run.stderr.splitlines()[-1], f"^zolvane: .*{reason}")

    def test_draws_takes_a_click_resizes_pauses_and_closes(self):
        self.start()
        xdotool("windowmove", "--sync", self.window, 0, 0)
        self.await_picture((0, 0, 270, 585))
        self.await_log("no sound device")

        xdotool("mousemove", "--window", self.window, 20, 300, "click", 1)
        self.await_log("Mouse up at 20, 300")

        xdotool("windowsize", "--sync", self.window, 500, 585)
        self.await_picture((300, 0, 500, 585))

        xdotool("windowunmap", self.window)
        self.await_log("Paused")
        xdotool("windowmap", self.window)
        self.await_log("Resumed")
        self.await_picture((0, 0, 500, 585))

        # The window system's request to close arrives as the same event.
        self.game.send_signal(signal.SIGTERM)
        self.assertEqual(self.game.wait(PATIENCE_SECONDS), 0)

    def test_refuses_a_second_instance(self):
        self.start()
        self.assert_refused("already running")

    def test_says_why_it_cannot_draw(self):
        self.assert_refused("OpenGL ES 3", MESA_GLES_VERSION_OVERRIDE="2.0")
        self.assert_refused("Cannot open a window", DISPLAY="", WAYLAND_DISPLAY="none")


if __name__ == "__main__":
    unittest.main()

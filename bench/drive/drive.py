"""A client of zolvane-drive for the measuring scripts beside it."""

import json
import random
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "soak"))
from kill_soak import BOARD, TANK, tile_choice  # noqa: E402,F401


class Drive:
    def __init__(self, program, data_dir, *options):
        self.process = subprocess.Popen([str(program), "--data-dir", str(data_dir), "--size", "540x1170", *options],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        text=True, bufsize=1)

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        return answer

    def must(self, command):
        answer = self.ask(command)
        if not answer["ok"]:
            raise RuntimeError(f"{command}: {answer['error']}")
        return answer

    def state(self):
        return self.must("state")

    def controls(self):
        return [control["name"] for control in self.must("controls")["controls"]]

    def stats(self):
        return self.must("stats")

    def rss_kib(self):
        return int(next(line for line in Path(f"/proc/{self.process.pid}/status").read_text().splitlines()
                        if line.startswith("VmRSS")).split()[1])

    def peak_kib(self):
        return int(next(line for line in Path(f"/proc/{self.process.pid}/status").read_text().splitlines()
                        if line.startswith("VmHWM")).split()[1])

    def quit(self):
        self.process.stdin.close()
        return self.process.wait(60)


def free_tiles(board):
    return [tile for tile in board["Tiles"] if tile["_location"] == BOARD and tile["_isInteractable"]]


def best_tile(board):
    """The soak player's choice: a free tile that completes a match if one can, else the one the tank can take best."""
    choice = tile_choice(board, random.Random(0))
    return choice[0] if choice else None


def solve_level(game):
    """Taps the best tile until the level is over."""
    while (state := game.state())["state"] == "Game" and (tile := best_tile(state["board"])) is not None:
        game.ask(f"tap-tile {tile}")
        game.must("wait 0.5")

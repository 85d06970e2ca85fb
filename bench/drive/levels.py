"""Peak memory after home, a level and the win screen, and resident memory over many levels won in a row.

    python3 bench/drive/levels.py build/release/bin [LEVELS] [EVERY]

The drive draws a picture of each screen on the way, so that its art is decoded and uploaded as a window's would be.
Levels are won with the tester's win button, which the game shows on a QA device; the first is solved by tapping
tiles. Prints the peak after the first win, then the resident size every EVERY levels.
"""

import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from drive import Drive, best_tile, free_tiles, solve_level  # noqa: E402

MIB = 1024
DEVICE = "bench"


def shoot(game, data):
    game.must(f"shot {data}/screen.png")


def take_a_tile(game, board):
    """A lesson may wait for one tile in particular: the best one first, then each free one until one is taken."""
    before = board["Moves"]
    for tile in [best_tile(board)] + [tile["_id"] for tile in free_tiles(board)]:
        if tile is None:
            break
        game.ask(f"tap-tile {tile}")
        game.must("wait 0.5")
        if game.state()["board"]["Moves"] != before:
            return
    game.must("wait 0.5")


def step(game, data):
    """One move on from whatever the screen is, towards the next level won."""
    state = game.state()
    controls = game.controls()
    name = state["state"]
    ways = []
    if name == "Game":
        if "debug_win" in controls and not state["blocked"]:
            game.must("tap-control debug_win")
        else:
            take_a_tile(game, state["board"])
            return
    elif name in ("Home", "Win", "Rewards") and "next" in controls:
        game.must("tap-control next")
    elif ways := [way for way in ("close", "next", "spend", "skip") if way in controls]:
        game.must(f"tap-control {ways[0]}")
    elif controls:
        # Only a way that spends, such as doubling a reward by an ad: it goes on by itself.
        game.must("wait 1")
    else:
        game.must("back")
    if ways and ways[0] == "spend":
        # Each upgrade of the grove is a few taps; a picture of each would only slow the run.
        game.must("wait 0.3")
    else:
        game.must("wait 2")
        shoot(game, data)


def main():
    programs = Path(sys.argv[1])
    levels = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    every = int(sys.argv[3]) if len(sys.argv) > 3 else 10
    with tempfile.TemporaryDirectory() as data:
        Path(data, "qa.txt").write_text(DEVICE + "\n")
        Path(data, "settings.json").write_text(
            f'{{"qa_devices_url": "file://{data}/qa.txt", "device_id": "{DEVICE}"}}')
        game = Drive(programs / "zolvane-drive", f"{data}/save", "--settings", f"{data}/settings.json")
        game.must("wait 3")
        shoot(game, data)
        home = game.peak_kib()
        game.must("tap-control next")
        game.must("wait 3")
        shoot(game, data)
        solve_level(game)
        game.must("wait 3")
        shoot(game, data)
        print(f"peak after home {home / MIB:.1f} MiB; after a level and the win screen "
              f"{game.peak_kib() / MIB:.1f} MiB ({game.state()['state']})", flush=True)
        reported = 0
        steps = 0
        while (level := game.state()["level"]) < levels:
            step(game, data)
            # The drive keeps each frame's time until asked: asking keeps that record out of the figures.
            game.stats()
            steps += 1
            if level // every > reported:
                reported = level // every
                print(f"level {level}: resident {game.rss_kib() / MIB:.1f} MiB, peak {game.peak_kib() / MIB:.1f} MiB"
                      f" ({steps} steps)", flush=True)
        print(f"level {level}: resident {game.rss_kib() / MIB:.1f} MiB, peak {game.peak_kib() / MIB:.1f} MiB")
        game.quit()


if __name__ == "__main__":
    main()

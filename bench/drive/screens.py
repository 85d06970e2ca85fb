"""Our own CPU a frame on each screen, from the drive's stats, and the worst frame of a level's start.

    python3 bench/drive/screens.py build/release/bin [RUNS]

Each run starts on fresh data and plays the first level by tapping tiles; a second start opens at level 80 with every
feature there and visits each screen; a third wins the eighth level for the reward screen. On each screen it lets the
entrance settle and then counts three seconds. Prints the median over the runs of each figure.

The drive draws no pixels unless asked, so at the first level's start the portal's picture of the level pays for
decoding all the art on screen at once. The second start's level draws every frame, as a window does.
"""

import statistics
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from drive import TANK, Drive, free_tiles, solve_level  # noqa: E402

SETTLE = "wait 1.5"
COUNT = "wait 3"
FEATURES_LEVEL = 80
FRAMES_IN_A_START = 180


def measure(game, rows, name, settle=SETTLE):
    game.must(settle)
    game.stats()
    game.must(COUNT)
    stats = game.stats()
    rows.setdefault(name, []).append(stats)


def fill_the_tank(game):
    """Takes one tile of as many faces as it can, so that nothing matches and the tank fills."""
    for _ in range(12):
        state = game.state()
        if state["state"] != "Game":
            return
        in_tank = {(t["_type"], t["_value"]) for t in state["board"]["Tiles"] if t["_location"] == TANK}
        fresh = [t for t in free_tiles(state["board"]) if (t["_type"], t["_value"]) not in in_tank]
        if not fresh:
            return
        game.ask(f"tap-tile {fresh[0]['_id']}")
        game.must("wait 0.4")


def first_start(program, data, rows):
    game = Drive(program, data)
    measure(game, rows, "home (first start)", "wait 3")
    game.must("tap-control next")
    # A level's start: the portal, the deal-in and the board's entrance.
    game.stats()
    game.must("wait 3")
    rows.setdefault("level start (home to dealt)", []).append(game.stats())
    measure(game, rows, "level, idle", "wait 0.5")
    game.stats()
    solve_level(game)
    rows.setdefault("level, playing", []).append(game.stats())
    game.must("wait 2")
    measure(game, rows, "win", "wait 0.5")
    game.must(f"set PlayerData_Level {FEATURES_LEVEL}")
    game.quit()


def close_popups(game):
    for _ in range(10):
        state = game.state()["state"]
        if state == "Home":
            return
        controls = game.controls()
        game.must("tap-control close" if "close" in controls else "back")
        game.must("wait 1.5")


def visit(game, rows, control, name, back=True):
    game.must(f"tap-control {control}")
    measure(game, rows, name)
    if back:
        game.must("back")
        game.must("wait 1.5")
        close_popups(game)


def second_start(program, data, rows):
    game = Drive(program, data)
    game.must("wait 3")
    # At this level the starter pack offers itself first: its buy button opens the store's sheet.
    if game.state()["state"] == "StarterPack":
        measure(game, rows, "starter pack offer")
        game.must("tap-control next")
        measure(game, rows, "store sheet")
        game.must("tap-control next")
        game.must("wait 2")
    close_popups(game)
    measure(game, rows, "home (level 80)")
    visit(game, rows, "settings", "settings")
    visit(game, rows, "grove", "grove", back=False)
    game.must("tap-control next")
    measure(game, rows, "grove map, after next")
    game.must("back")
    game.must("wait 1.5")
    close_popups(game)
    visit(game, rows, "daily", "daily calendar")
    visit(game, rows, "wisdom", "wisdom")
    visit(game, rows, "riverrace", "river race", back=False)
    if "next" in game.controls():
        game.must("tap-control next")
        measure(game, rows, "river race, after next")
    close_popups(game)
    visit(game, rows, "adventure", "adventures", back=False)
    close_popups(game)
    # As in a window, every frame is drawn, so that art is decoded when it first shows rather than all at once at the
    # portal's picture of the level.
    game.must(f"shot {data}/frame.png")
    game.stats()
    game.must("tap-control next")
    for _ in range(FRAMES_IN_A_START):
        game.must(f"shot {data}/frame.png")
        game.must(f"wait {1 / 60}")
    rows.setdefault("level start, level 81, drawn", []).append(game.stats())
    measure(game, rows, "level 81, idle", "wait 0.5")
    fill_the_tank(game)
    game.must("wait 2")
    if game.state()["state"] == "NoMoves":
        measure(game, rows, "no moves", "wait 0.5")
    game.quit()


def reward_start(program, folder, rows):
    """A start before the eighth level, whose win opens a chest on the reward screen. The level is won with the
    tester's button, which shows on a QA device."""
    Path(folder, "qa.txt").write_text("bench\n")
    settings = Path(folder, "settings.json")
    settings.write_text(f'{{"qa_devices_url": "file://{folder}/qa.txt", "device_id": "bench"}}')
    game = Drive(program, Path(folder, "data"), "--settings", settings)
    game.must("set PlayerData_Level 7")
    game.quit()
    game = Drive(program, Path(folder, "data"), "--settings", settings)
    game.must("wait 3")
    close_popups(game)
    game.must("tap-control next")
    game.must("wait 3")
    game.must("tap-control debug_win")
    for _ in range(10):
        game.must("wait 1")
        state = game.state()["state"]
        if state == "Rewards":
            measure(game, rows, "reward screen", "wait 0.5")
            break
        if state == "Win" and "skip" in game.controls():
            game.must("tap-control skip")
    game.quit()


def main():
    programs = Path(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    rows = {}
    for _ in range(runs):
        with tempfile.TemporaryDirectory() as data:
            first_start(programs / "zolvane-drive", data, rows)
            second_start(programs / "zolvane-drive", data, rows)
        with tempfile.TemporaryDirectory() as folder:
            reward_start(programs / "zolvane-drive", folder, rows)
    print(f"{'screen':34} {'n':>2} {'mean ms':>8} {'p99 ms':>7} {'max ms':>7} {'draws':>5}")
    for name, stats in rows.items():
        def median(key):
            return statistics.median(s[key] for s in stats)
        print(f"{name:34} {len(stats):2} {median('cpu_ms_mean'):8.3f} {median('cpu_ms_p99'):7.3f}"
              f" {median('cpu_ms_max'):7.2f} {median('draw_calls_max'):5.0f}")


if __name__ == "__main__":
    main()

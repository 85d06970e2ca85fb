"""Frames a second on each screen in a real window, and the game's CPU while minimised.

    cmake --build --preset release --target zolvane zolvane-drive empty_window
    gcc -O2 -shared -fPIC -o /tmp/frame_clock.so bench/window/frame_clock.c -ldl
    xvfb-run -a -s "-screen 0 540x1170x24" python3 bench/window/screens.py build/release/bin /tmp/frame_clock.so

The drive first walks each route on a copy of the data, to learn where each control is; the window then takes the
same clicks at the same places. The screen must be the window's size, so that the window lies at its top left. Each
screen is counted from one second after its click to the next click. Minimising is the window being unmapped, which
is what a desktop does to a minimised window. After each start's last screen it reads the game's peak memory.
"""

import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent.parent / "drive"))
from drive import Drive  # noqa: E402

DEVICE = "bench"
SETTLE_SECONDS = 1.0
MINIMISED_SECONDS = 20
TICKS = os.sysconf("SC_CLK_TCK")

# (what is shown, the control that shows it, seconds on it). None clicks nothing; "back" presses Escape.
FIRST_START = [
    ("home (first start)", None, 4),
    ("level start", "next", 4),
    ("level, idle", None, 3),
    ("win", "debug_win", 4),
    ("reward screen or home", "next", 4),
]
LATER_START = [
    ("home (level 80)", None, 4),
    ("settings", "settings", 3), ("home", "back", 2),
    ("grove", "grove", 4), ("grove map, after next", "next", 4), ("home", "back", 3),
    ("daily calendar", "daily", 3), ("home", "back", 2),
    ("wisdom", "wisdom", 3), ("home", "back", 2),
    ("river race", "riverrace", 4), ("home", "close", 2),
    ("adventures", "adventure", 4), ("home", "close", 2),
    ("level start, level 81", "next", 4),
    ("level 81, idle", None, 3),
]


def learn_places(programs, data, settings, route):
    """The click of each step, where the drive finds that control."""
    game = Drive(programs / "zolvane-drive", data, "--settings", settings)
    game.must("wait 3")
    clicks = []
    for label, control, seconds in route:
        if control in (None, "back"):
            clicks.append((label, control, seconds))
            if control == "back":
                game.must("back")
        else:
            places = {c["name"]: (c["x"], c["y"]) for c in game.must("controls")["controls"]}
            for _ in range(5):
                # An offer or news that opened by itself on the way: closed, as a player would.
                if control in places or "close" not in places:
                    break
                clicks.append((f"({game.state()['state']})", places["close"], 2))
                game.must("tap-control close")
                game.must("wait 2")
                places = {c["name"]: (c["x"], c["y"]) for c in game.must("controls")["controls"]}
            if control not in places:
                raise RuntimeError(f"{label}: no {control} on {game.state()['state']}, only {sorted(places)}")
            clicks.append((label, places[control], seconds))
            game.must(f"tap-control {control}")
        game.must(f"wait {seconds}")
    game.quit()
    return clicks


def cpu_seconds(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def peak_mib(pid):
    status = Path(f"/proc/{pid}/status").read_text().splitlines()
    return int(next(line for line in status if line.startswith("VmHWM")).split()[1]) / 1024


def frames_between(clock_file, start, end):
    stamps = [float(line) for line in Path(clock_file).read_text().split()]
    inside = [t for t in stamps if start <= t <= end]
    gaps = [b - a for a, b in zip(inside, inside[1:])]
    return len(inside) / (end - start), max(gaps, default=0) * 1000


def play_in_window(programs, shim, data, settings, clicks, minimise, name):
    clock_file = Path(data).parent / "frames.txt"
    environment = {**os.environ, "SDL_AUDIODRIVER": "dummy", "LD_PRELOAD": shim, "FRAME_CLOCK_FILE": str(clock_file)}
    game = subprocess.Popen([programs / "zolvane", "--data-dir", data, "--size", "540x1170", "--settings", settings],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=environment)
    time.sleep(3)
    rows = []
    try:
        for label, click, seconds in clicks:
            if click == "back":
                subprocess.run(["xdotool", "key", "Escape"], check=True)
            elif click is not None:
                subprocess.run(["xdotool", "mousemove", str(click[0]), str(click[1]), "click", "1"], check=True)
            start = time.monotonic()
            time.sleep(SETTLE_SECONDS)
            cpu_before, counted_from = cpu_seconds(game.pid), time.monotonic()
            time.sleep(seconds - SETTLE_SECONDS)
            end = time.monotonic()
            fps, worst = frames_between(clock_file, counted_from, end)
            cpu_ms = (cpu_seconds(game.pid) - cpu_before) * 1000 / max(1, fps * (end - counted_from))
            whole_fps, whole_worst = frames_between(clock_file, start, end)
            rows.append((label, fps, worst, whole_worst, cpu_ms))
        if minimise:
            window = subprocess.run(["xdotool", "search", "--pid", str(game.pid)], capture_output=True, text=True,
                                    check=True).stdout.split()[0]
            subprocess.run(["xdotool", "windowunmap", window], check=True)
            time.sleep(1)
            before = cpu_seconds(game.pid)
            time.sleep(MINIMISED_SECONDS)
            rows.append(("minimised: CPU %", (cpu_seconds(game.pid) - before) * 100 / MINIMISED_SECONDS, 0, 0, 0))
            subprocess.run(["xdotool", "windowmap", window], check=True)
            start = time.monotonic()
            time.sleep(3)
            fps, worst = frames_between(clock_file, start + SETTLE_SECONDS, time.monotonic())
            rows.append(("restored", fps, worst, 0, 0))
        rows.append((f"peak memory, MiB: {name}", peak_mib(game.pid), 0, 0, 0))
    finally:
        game.send_signal(signal.SIGTERM)
        game.wait(30)
    return rows


def empty_window_peak(programs):
    """The yardstick for memory: an empty window with the same kind of GL context, built with the game."""
    window = subprocess.Popen([programs / "empty_window"], stderr=subprocess.DEVNULL)
    time.sleep(3)
    try:
        return peak_mib(window.pid)
    finally:
        window.send_signal(signal.SIGTERM)
        window.wait(30)


def one_run(programs, shim):
    rows = [("empty window: peak memory, MiB", empty_window_peak(programs), 0, 0, 0)]
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "qa.txt").write_text(DEVICE + "\n")
        settings = Path(folder, "settings.json")
        settings.write_text(f'{{"qa_devices_url": "file://{folder}/qa.txt", "device_id": "{DEVICE}"}}')
        data, learning = Path(folder, "data"), Path(folder, "learning")
        clicks = learn_places(programs, learning, settings, FIRST_START)
        rows += play_in_window(programs, shim, data, settings, clicks, False, "first start")
        # A later start with every feature open, its first offers seen.
        shutil.rmtree(learning)
        shutil.copytree(data, learning)
        later = Drive(programs / "zolvane-drive", learning, "--settings", settings)
        later.must("set PlayerData_Level 80")
        later.quit()
        for _ in range(2):
            seen = Drive(programs / "zolvane-drive", learning, "--settings", settings)
            seen.must("wait 3")
            for _ in range(6):
                if seen.state()["state"] == "Home":
                    break
                seen.must("tap-control close" if "close" in [c["name"] for c in seen.must("controls")["controls"]]
                          else "back")
                seen.must("wait 1.5")
            seen.quit()
        shutil.rmtree(data)
        shutil.copytree(learning, data)
        clicks = learn_places(programs, learning, settings, LATER_START)
        rows += play_in_window(programs, shim, data, settings, clicks, True, "level 80 start")
    return rows


def main():
    programs, shim = Path(sys.argv[1]), sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    table = {}
    for _ in range(runs):
        for label, *figures in one_run(programs, shim):
            table.setdefault(label, []).append(figures)
    print(f"{'screen':26} {'fps':>5} {'worst gap ms':>12} {'with entrance':>13} {'process CPU ms/frame':>20}")
    for label, figures in table.items():
        column = [statistics.median(values) for values in zip(*figures)]
        print(f"{label:26} {column[0]:5.1f} {column[1]:12.1f} {column[2]:13.1f} {column[3]:20.2f}  (n={len(figures)})")


if __name__ == "__main__":
    main()

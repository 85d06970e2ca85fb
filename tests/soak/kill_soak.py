"""Kills the game at random moments while it plays, and checks after each restart that nothing was lost or doubled.

    python3 tests/soak/kill_soak.py build/release/bin/zolvane-drive [--kills N] [--seed S] [--data-dir DIR]

One data directory is played on throughout. Between kills a seeded player taps its way through levels, claims
rewards, uses power-ups and spends in the grove; its last commands go out unread and the game is killed with SIGKILL
while it carries them out, most often just before a win, a claim or a spend. After each restart it checks that the
game reaches a screen with no error logged; that the level never went down and that each level gained was won once;
that the saved boards are whole and the one in play is the one before the kill or a later step of it; and that
power-up stocks and grove tiles agree with what the game wrote to events.jsonl: nothing lost, nothing granted
twice. A kill lands "while busy" when the game had not answered all those commands.
"""

import argparse
import collections
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

PATIENCE_SECONDS = 30
STARTUP_WAITS = 20
POWER_UPS = ("shuffle", "hint", "undo", "bomb", "extra_slot")
BOARD, TANK = 1, 3
OTHER_BOARDS = ("BoardData_DailyChallenge", "BoardData_Adventures")
SPECIAL_TYPES = (5, 6)  # flowers and seasons: any two of a kind match
# Commands a burst may hold, and how long the game may run before the kill, in real seconds.
BURST_COMMANDS = (5, 40)
KILL_AFTER_SECONDS = (0.0, 0.15)
# Half the kills come within a second of game time (some milliseconds here) after one step of play.
STEP_KILLS = 0.5
STEP_KILL_AFTER_SECONDS = (0.0, 0.015)


# Most kills come just before a step that wins, claims or spends.
RISKY_KILLS = 0.25
RISKY_TILES_LEFT = 9

# Under the sanitizers: a killed game never reaches the leak check, and at the clean quit the GL driver, unloaded
# with the window, leaves its globals to be reported as leaks. Leaks are the unit tests' and the monkey's to find.
ASAN_OPTIONS = ":".join(filter(None, (os.environ.get("ASAN_OPTIONS"), "detect_leaks=0")))
# How often the player leaves home for another screen than the level.
EXCURSIONS = 0.15


class SoakFailure(Exception):
    pass


class Game:
    """One run of the drive program on the shared data directory."""

    def __init__(self, program, data_dir, seed, log):
        self.process = subprocess.Popen(
            [program, "--data-dir", data_dir, "--random-seed", str(seed)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True, bufsize=1,
            env={**os.environ, "SDL_AUDIODRIVER": "dummy", "ASAN_OPTIONS": ASAN_OPTIONS})

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise SoakFailure(f"the game ended while answering \"{command}\" (status {self.process.wait()})")
        return json.loads(line)

    def send(self, commands):
        """Sends without reading, so the game is busy with them when it is killed."""
        self.process.stdin.write("".join(command + "\n" for command in commands))
        self.process.stdin.flush()

    def kill(self):
        """Returns how many answers the game gave before it died."""
        self.process.send_signal(signal.SIGKILL)
        self.process.wait(PATIENCE_SECONDS)
        answers = len(self.process.stdout.readlines())
        for stream in (self.process.stdin, self.process.stdout):
            try:
                stream.close()
            except OSError:
                pass
        return answers

    def quit(self):
        self.process.stdin.close()
        status = self.process.wait(PATIENCE_SECONDS)
        if status != 0:
            raise SoakFailure(f"the game quit with status {status}")


def face(tile):
    return tile["_type"] if tile["_type"] in SPECIAL_TYPES else (tile["_type"], tile["_value"])


def check_board(board):
    """A saved board is whole: unique ids, a consistent tank, and only whole triples gone."""
    tiles = board["Tiles"]
    ids = [tile["_id"] for tile in tiles]
    if len(ids) != len(set(ids)):
        raise SoakFailure(f"board {board['Id']} holds a tile id twice: {sorted(ids)}")
    tank = [tile for tile in tiles if tile["_location"] == TANK]
    slots = [tile["_tankPosition"] for tile in tank]
    if len(slots) != len(set(slots)) or any(not 0 <= slot < board["MaxTilesInTank"] for slot in slots):
        raise SoakFailure(f"board {board['Id']} has tank slots {sorted(slots)} of {board['MaxTilesInTank']}")
    for tile in tiles:
        if tile["_location"] not in (BOARD, TANK, 2):
            raise SoakFailure(f"board {board['Id']}: tile {tile['_id']} is nowhere ({tile['_location']})")


def board_key(board):
    return (board["Id"], board["Seed"], board["GameType"], board["Attempt"])


def faces_left(board):
    return collections.Counter(face(tile) for tile in board["Tiles"])


def check_board_follows(before, after):
    """The board after the restart is the one before, or a later step of it: tiles only leave in whole matches."""
    if not before or not before["Tiles"] or board_key(before) != board_key(after) or not after["Tiles"]:
        return
    before_ids = {tile["_id"] for tile in before["Tiles"]}
    extra = {tile["_id"] for tile in after["Tiles"]} - before_ids
    if extra:
        raise SoakFailure(f"board {after['Id']} gained tiles {sorted(extra)} across the kill")
    left_before, left_after = faces_left(before), faces_left(after)
    for tile_face, count in left_before.items():
        gone = count - left_after.get(tile_face, 0)
        if gone % 3:
            raise SoakFailure(f"board {after['Id']}: {gone} tiles of face {tile_face} left it, not whole matches")


class Ledger:
    """All that events.jsonl has said, kept here as the game rotates the file."""

    def __init__(self, path):
        self.path = path
        self.rotated = path.with_name(path.name + ".1")
        self.inode = None
        self.offset = 0
        self.lines = []

    def events(self):
        if not self.path.exists():
            return []
        inode = self.path.stat().st_ino
        if self.inode is not None and inode != self.inode:
            self.read(self.rotated)  # the rest of the file before it was rotated
            self.offset = 0
        self.inode = inode
        self.read(self.path)
        events = []
        for line in self.lines:
            try:
                events.append(json.loads(line))
            except json.JSONDecodeError:
                continue  # a line cut short by a kill
        return events

    def read(self, path):
        with path.open("rb") as file:
            file.seek(self.offset)
            text = file.read()
        whole = text[:text.rfind(b"\n") + 1]  # a line still being written is read next time
        self.lines += whole.decode(errors="replace").splitlines()
        self.offset += len(whole)


def risky(state):
    """Whether the next step wins a level, claims a reward or spends in the grove, which are the saves that matter."""
    if state["state"] == "Game":
        return 0 < sum(tile["_location"] == BOARD for tile in state["board"]["Tiles"]) <= RISKY_TILES_LEFT
    return state["state"] in ("Win", "Rewards", "Grove", "NoMoves")


def split_at_start(events):
    """The events of the run that was killed, and those of the run that has just started."""
    starts = [index for index, event in enumerate(events) if event["name"] == "loading_start"]
    if not starts:
        return events, []
    return events[:starts[-1]], events[starts[-1]:]


def resource_events(events, currency):
    return [event["parameters"] for event in events
            if event["name"] in ("resource_source", "resource_sink") and event["parameters"]["currency"] == currency]


def resource_changes(events, currency):
    return [event["balance"] - event["pre_sink_balance"] for event in resource_events(events, currency)]


def grant_groups(events, start, end):
    """Each reward granted in events[start:end], as what tells one from another: its source, the level and what it
    held (the grants of one reward are written one after another), with where it was granted."""
    groups = []
    for index in range(start, end):
        event = events[index]
        if event["name"] != "resource_source":
            continue
        parameters = event["parameters"]
        key = (parameters["source"], parameters["level"])
        if groups and groups[-1][1][:2] == key and groups[-1][2] == index - 1:
            first, group, _ = groups[-1]
            groups[-1] = (first, (*key, group[2] + ((parameters["currency"], parameters["amount"]),)), index)
        else:
            groups.append((index, (*key, ((parameters["currency"], parameters["amount"]),)), index))
    return [(first, group) for first, group, _ in groups]


def shown_since(events, index, placement):
    return any(event["name"] == "reward_action" and event["parameters"].get("chest") == placement
               for event in events[index:])


def progression_wins(events):
    return [event["parameters"]["progression_level"] for event in events
            if event["channel"] == "analytics" and event["name"] == "level_win"
            and event["parameters"].get("mode") == "progression"]


def check_wins(events, level_before, level, new_events):
    """Each level gained was won once, and a level that was won and saved is never won again."""
    won = set(progression_wins(events))
    if missing := sorted(set(range(1, level + 1)) - won):
        raise SoakFailure(f"the player level is {level}, yet levels {missing} were never won")
    if again := [won_level for won_level in progression_wins(new_events) if won_level <= level_before]:
        raise SoakFailure(f"levels {again} were won again after the level had reached {level_before}")


def counters(game):
    values = {key: int(game.ask(f"get PowerUps_Stock_{key}")["value"]) for key in POWER_UPS}
    grove = json.loads(game.ask("get HarmonyGrove_Data")["value"])
    values["grove_tiles"] = grove["PlayerTiles"]
    values["grove_spent"] = grove["TotalTilesSpent"]
    return values


def tile_choice(board, rng, stuck=False):
    """A tile to tap: one that completes a match if it can, then one of a face whose match the free tiles complete,
    then one that adds least to the tank."""
    tiles = board["Tiles"]
    free = [tile for tile in tiles if tile["_location"] == BOARD and tile["_isInteractable"]]
    if not free:
        return None
    in_tank = collections.Counter(face(tile) for tile in tiles if tile["_location"] == TANK)
    free_faces = collections.Counter(face(tile) for tile in free)
    room = board["MaxTilesInTank"] - sum(in_tank.values())
    if stuck:
        return rng.choice(free)["_id"], True

    def worth(tile):
        tile_face = face(tile)
        missing = 3 - in_tank.get(tile_face, 0)
        completes = free_faces[tile_face] >= missing and missing <= room
        return (completes, -missing, free_faces[tile_face])

    best = max(map(worth, free))
    return rng.choice([tile for tile in free if worth(tile) == best])["_id"], best[0] or room > 2


def tap_choice(board, rng):
    choice = tile_choice(board, rng)
    return choice[0] if choice else None


def plan(state, controls, rng, stuck=False):
    """The next few commands for what the screen shows. When `stuck`, the last tap changed nothing (a tutorial may
    wait for another tile), so any free tile will do."""
    names = {control["name"] for control in controls}
    if state["overlay"]:
        return ["tap-control next" if "next" in names else "tap-control close", "wait 1"]
    screen = state["state"]
    if screen == "Game" and not state["blocked"]:
        if rng.random() < 0.08:
            usable = [name for name in POWER_UPS if name in names]
            if usable:
                return [f"tap-control {rng.choice(usable)}", "wait 1"]
        commands = []
        choice = tile_choice(state["board"], rng, stuck)
        power_ups = [name for name in POWER_UPS if name in names]
        if choice and not choice[1] and power_ups and rng.random() < 0.7:
            return [f"tap-control {rng.choice(power_ups)}", "wait 1"]
        if choice:
            commands.append(f"tap-tile {choice[0]}")
        commands.append(f"wait {rng.choice((0.05, 0.2, 0.5))}")
        return commands
    if screen == "Home" and rng.random() < EXCURSIONS:
        elsewhere = sorted(names - {"next"})
        if elsewhere:
            return [f"tap-control {rng.choice(elsewhere)}", "wait 1"]
    if screen == "Grove" and "spend" in names and rng.random() < 0.7:
        return [rng.choice(("tap-control spend", "touch 0 down 270 1000", "touch 0 up 270 1000")), "wait 1"]
    for name in ("next", "close"):
        if name in names:
            return [f"tap-control {name}", "wait 1"]
    if screen in ("", "Game") or state["blocked"]:
        return ["wait 0.5"]
    return ["back", "wait 1"]


class Soak:
    def __init__(self, program, data_dir, seed, kills, verbose):
        self.program, self.data_dir, self.kills, self.verbose = program, Path(data_dir), kills, verbose
        self.rng = random.Random(seed)
        self.data_dir.mkdir(parents=True, exist_ok=True)
        self.log_path = self.data_dir.parent / (self.data_dir.name + ".log")
        self.ledger = Ledger(self.data_dir / "events.jsonl")
        self.level = 0
        self.board = None
        self.counters = None
        self.events_seen = 0
        # Where the events of the run being played begin, and each reward granted and saved, with where it was.
        self.session_start = 0
        self.granted = {}
        self.figures = collections.Counter()

    def start(self):
        with self.log_path.open("a") as log:
            game = Game(self.program, self.data_dir, self.rng.randrange(1 << 30), log)
        for _ in range(STARTUP_WAITS):
            game.ask("wait 0.5")
            state = game.ask("state")
            if state["state"]:
                return game, state
        raise SoakFailure(f"the game reached no screen in {STARTUP_WAITS / 2} seconds")

    def check_restart(self, game, state):
        if state["errors"]:
            raise SoakFailure(f"the game logged {state['errors']} errors; see {self.log_path}")
        level = int(game.ask("get PlayerData_Level")["value"])
        if level < self.level:
            raise SoakFailure(f"the level went down from {self.level} to {level}")
        board = json.loads(game.ask("get BoardData")["value"])
        check_board(board)
        check_board(state["board"])
        for key in OTHER_BOARDS:
            check_board(json.loads(game.ask(f"get {key}")["value"]))
        check_board_follows(self.board, board)
        if state["level"] != level:
            raise SoakFailure(f"the level is {state['level']} on screen and {level} in the save")
        events = self.ledger.events()
        check_wins(events, self.level, level, events[self.events_seen:])
        values = counters(game)
        if self.counters is not None:
            self.check_counters(values, events)
        self.check_grove(values, events, level)
        self.snapshot(game)

    def snapshot(self, game):
        """What the kill must not undo. One more frame after it has been read makes sure that it is saved."""
        self.level = int(game.ask("get PlayerData_Level")["value"])
        self.board = json.loads(game.ask("get BoardData")["value"])
        self.counters = counters(game)
        self.events_seen = len(self.ledger.events())
        game.ask("wait 0.05")

    def check_counters(self, values, events):
        """Since the snapshot, a stock moved by a run of what events.jsonl says was awarded and spent: some of what
        the killed run did (its last saves may be lost, as a whole), then whatever this run has granted so far."""
        this_start = self.events_seen + len(split_at_start(events[self.events_seen:])[0])
        kept_tail = {}
        for key in POWER_UPS:
            before, after = self.counters[key], values[key]
            lost_tail = resource_changes(events[self.events_seen:this_start], key)
            since_start = sum(resource_changes(events[this_start:], key))
            kept = [before + sum(lost_tail[:count]) + since_start for count in range(len(lost_tail) + 1)]
            if after not in kept:
                raise SoakFailure(f"{key}: {before} became {after} across the kill; the events allow only {kept}")
            kept_tail[key] = kept.index(after)
        self.check_granted_once(events, this_start, kept_tail)
        if values["grove_spent"] < self.counters["grove_spent"]:
            raise SoakFailure(f"grove tiles spent went down from {self.counters['grove_spent']}")

    def check_granted_once(self, events, this_start, kept_tail):
        """What this run granted as it started was a reward still due, and not one that was granted and saved
        before the kill: the same grant again with no new reward of its kind shown in between."""
        for index, group in grant_groups(events, self.session_start, this_start):
            currency = group[2][0][0]
            if index < self.events_seen or len(resource_events(events[self.events_seen:index + 1], currency)) <= \
                    kept_tail[currency]:
                self.granted[group] = index
        for index, group in grant_groups(events, this_start, len(events)):
            earlier = self.granted.get(group)
            if earlier is not None and not shown_since(events, earlier, group[0]):
                raise SoakFailure(f"{group} was granted again as the game started")
        self.session_start = this_start

    def check_grove(self, values, events, level):
        """Each won level's grove tiles are kept once: a win that was not saved is played again, and only its last
        collection counts."""
        collected = {}
        for event in events:
            if event["name"] == "harmony_tiles_collected":
                collected[event["parameters"]["progression_level"]] = event["parameters"]["tiles_collected"]
        due = sum(amount for won_level, amount in collected.items() if won_level <= level)
        earned = values["grove_tiles"] + values["grove_spent"]
        if earned != due:
            raise SoakFailure(f"the grove holds {values['grove_tiles']} tiles and has spent {values['grove_spent']}, "
                              f"yet the wins up to level {level} collected {due}")

    def play_and_kill(self, game, state):
        """Plays on, reading answers, for a while; then sends more unread and kills the game while it carries them
        out: either just after one more step, where a tap, a win or a claim is being saved, or inside a long run."""
        stuck = False
        for _ in range(self.rng.randrange(1, 80)):
            before = state["board"]
            for command in plan(state, game.ask("controls")["controls"], self.rng, stuck):
                answer = game.ask(command)
                self.figures["commands"] += 1
                if not answer["ok"] and not command.startswith(("tap-tile", "tap-control")):
                    raise SoakFailure(f"\"{command}\" failed: {answer['error']}")
            state = game.ask("state")
            stuck = state["state"] == "Game" and state["board"] == before
            if self.rng.random() < RISKY_KILLS and risky(state):
                self.figures["before_" + (state["state"] if state["state"] != "Game" else "last tiles")] += 1
                break
        if state["errors"]:
            raise SoakFailure(f"the game logged {state['errors']} errors while it played; see {self.log_path}")
        self.snapshot(game)
        step = plan(state, game.ask("controls")["controls"], self.rng)
        if self.rng.random() < STEP_KILLS:
            commands, kill_after = step + ["wait 1"], STEP_KILL_AFTER_SECONDS
        else:
            commands, kill_after = step + self.long_run(state), KILL_AFTER_SECONDS
        game.send(commands)
        time.sleep(self.rng.uniform(*kill_after))
        if game.kill() < len(commands):
            self.figures["killed_busy"] += 1

    def long_run(self, state):
        commands = []
        for _ in range(self.rng.randrange(*BURST_COMMANDS)):
            commands.append(f"wait {self.rng.choice((0.05, 0.2, 0.5, 1))}")
            tile = tap_choice(state["board"], self.rng) if state["state"] == "Game" else None
            if tile is not None and self.rng.random() < 0.7:
                commands.append(f"tap-tile {tile}")
        return commands

    def run(self):
        for kill in range(self.kills):
            game, state = self.start()
            self.check_restart(game, state)
            if self.verbose:
                print(f"kill {kill}: level {self.level}, {state['state']}, {self.counters}", flush=True)
            self.play_and_kill(game, state)
            self.figures["kills"] += 1
        game, state = self.start()
        self.check_restart(game, state)
        game.quit()
        self.figures["level"] = self.level
        return self.figures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--kills", type=int, default=5)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--data-dir")
    parser.add_argument("--verbose", action="store_true")
    arguments = parser.parse_args()
    folder = tempfile.mkdtemp(prefix="kill_soak.")
    data_dir = arguments.data_dir or os.path.join(folder, "data")
    started = time.monotonic()
    try:
        figures = Soak(arguments.program, data_dir, arguments.seed, arguments.kills, arguments.verbose).run()
    except SoakFailure as failure:
        # The data directory and the game's log stay for a look.
        print(f"kill_soak: seed {arguments.seed}: {failure} (data in {data_dir})", file=sys.stderr)
        return 1
    shutil.rmtree(folder)
    moments = ", ".join(f"{name[len('before_'):]} {count}" for name, count in sorted(figures.items())
                        if name.startswith("before_"))
    print(f"kill_soak: seed {arguments.seed}: {figures['kills']} kills, {figures['killed_busy']} of them while busy "
          f"(just before: {moments or 'none'}), {figures['commands']} commands, reached level {figures['level']}, "
          f"in {time.monotonic() - started:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())

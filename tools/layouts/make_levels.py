#!/usr/bin/python3
"""Writes the level library from the drawings and the plan. The same input gives the same levels, and a level that has
not changed keeps its seeds; `zolvane-levels seeds` finds those of the others."""

import argparse
import json
import random
from collections import Counter, defaultdict
from pathlib import Path

import contact_sheet
import handmade
import lines
import shapes
import stacking
from plan import BUCKETS, RESTACKED

MEDALLIONS = 300
# Medallions together come up as often as this many drawn shapes.
MEDALLION_WEIGHT = 10
# The share of a level's tiles that may lie in its bottom layer.
OUTLINE_SHARE = 0.26, 0.66


class Designer:
    """Makes levels that all differ, from the shapes that have been used least."""

    def __init__(self):
        self._outlines = shapes.drawn_outlines() + shapes.medallions(MEDALLIONS)
        self._name_uses = Counter()
        self._outline_uses = Counter()
        self._made = set()

    def fill(self, bucket):
        """Yields the name of the shape and the line of each of the bucket's levels."""
        chance = random.Random(bucket.id)
        names = set()
        for number in range(1, bucket.levels + 1):
            level_id = bucket.id * lines.IDS_PER_BUCKET + number
            outline, layers = self._design(bucket, names, chance)
            names.add(outline.name)
            layers = stacking.in_line_order(layers, chance)
            if level_id in RESTACKED:
                layers = _restack(outline, bucket, random.Random(RESTACKED[level_id]))
            yield outline.name, lines.write(level_id, [map(lines.code_of, layer) for layer in layers])

    def _design(self, bucket, shunned_names, chance):
        def wear(outline):
            weight = MEDALLION_WEIGHT if outline.name == shapes.MEDALLION else 1
            uses = self._name_uses[outline.name] / weight
            return outline.name in shunned_names, uses + chance.random()

        candidates = [outline for outline in self._outlines if _suits(outline, bucket)]
        chance.shuffle(candidates)
        wear_by_name = {outline.name: wear(outline) for outline in candidates}
        for outline in sorted(candidates, key=lambda o: (wear_by_name[o.name], self._outline_uses[o])):
            layers = stacking.stack(outline, bucket, chance)
            key = layers and tuple(map(frozenset, layers))
            if layers and key not in self._made:
                self._made.add(key)
                self._name_uses[outline.name] += 1
                self._outline_uses[outline] += 1
                return outline, layers
        raise SystemExit(f"No shape is left for bucket {bucket.id}")


def _restack(outline, bucket, chance):
    # It has been stacked once, so it can be again.
    layers = None
    while not layers:
        layers = stacking.stack(outline, bucket, chance)
    return stacking.in_line_order(layers, chance)


def _suits(outline, bucket):
    fits = all(size <= most for size, most in zip(outline.size, bucket.grid))
    return fits and OUTLINE_SHARE[0] <= len(outline.cells) / bucket.tiles <= OUTLINE_SHARE[1]


def _update(path, new_lines, keep_others):
    old = {lines.id_of(line): line for line in path.read_text().split()} if path.exists() else {}
    new = {lines.id_of(line): lines.keep_seeds(line, old.get(lines.id_of(line))) for line in new_lines}
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("".join(line + "\n" for _, line in sorted((old | new if keep_others else new).items())))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("library", type=Path, help="the folder to write, such as assets/levels")
    parser.add_argument("--sheets", type=Path, metavar="FOLDER", help="also draw contact sheets there")
    arguments = parser.parse_args()

    levels = list(handmade.levels())
    # The tutorials are written as lines, in the file itself.
    _update(arguments.library / "specific.txt", [line for _, line in levels], keep_others=True)

    designer = Designer()
    files = defaultdict(list)
    # The largest go first, since the fewest shapes can carry them.
    for bucket in sorted(BUCKETS, key=lambda bucket: -bucket.tiles):
        made = list(designer.fill(bucket))
        levels += made
        files[bucket.file] += [line for _, line in made]
    for file, new_lines in files.items():
        _update(arguments.library / file, new_lines, keep_others=False)
    records = ",\n".join("  " + json.dumps(bucket.record()) for bucket in BUCKETS)
    (arguments.library / "buckets.json").write_text(f"[\n{records}\n]\n")

    if arguments.sheets:
        levels.sort(key=lambda level: lines.id_of(level[1]))
        contact_sheet.write_sheets([(f"{lines.id_of(line)} {name}", line) for name, line in levels], arguments.sheets)


if __name__ == "__main__":
    main()

"""Turns the drawings in handmade.txt into level lines."""

import re
import string
from pathlib import Path

import lines
import shapes

MATCH_SIZE = 3
EFFECTS = ".*?!"
TILE = re.compile(f"([a-z])([{EFFECTS}])")


def levels():
    """Yields the name and the line of each."""
    for heading, rows in shapes.read_drawings(Path(__file__).with_suffix(".txt")):
        title, faces = heading.split(": ")
        level_id, name = title.split(" ", 1)
        layers = [_tiles_of(drawing) for drawing in zip(*(row.split("|") for row in rows))]
        letters = [letter for layer in layers for letter, _ in layer]
        for letter in set(letters):
            if letters.count(letter) % MATCH_SIZE:
                raise SystemExit(f"Level {level_id} has {letters.count(letter)} tiles of face {letter}")
        groups = [
            (face, [index for index, each in enumerate(letters) if each == letter])
            for letter, face in zip(string.ascii_lowercase, faces.split())
        ]
        yield name, lines.write(level_id, [[code for _, code in layer] for layer in layers], groups)


def _tiles_of(rows):
    """The letter and the cell code of each tile of one layer."""
    return [
        (tile[1], lines.code_of((tile.start(), y), EFFECTS.index(tile[2])))
        for y, row in enumerate(reversed(rows))
        for tile in TILE.finditer(row)
    ]

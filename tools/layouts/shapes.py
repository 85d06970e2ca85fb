"""Outlines: the bottom layers that levels are stacked on. A cell is (x, y) in half tiles, y up."""

import itertools
import random
from dataclasses import dataclass
from functools import cached_property
from pathlib import Path

TILE = "[]"
OPTIONAL = "?"
MEDALLION = "medallion"


@dataclass(frozen=True)
class Outline:
    name: str
    cells: frozenset

    @cached_property
    def size(self):
        """Width and height in tiles."""
        return tuple(max(cell[axis] for cell in self.cells) / 2 + 1 for axis in (0, 1))

    def mirror(self, cell):
        return int(2 * self.size[0]) - 2 - cell[0], cell[1]

    @cached_property
    def is_mirrored(self):
        return all(self.mirror(cell) in self.cells for cell in self.cells)


def read_drawings(path):
    """Yields the heading and the rows of each drawing. A heading starts with "=", a comment with "#"."""
    text = "".join(line for line in path.read_text().splitlines(keepends=True) if not line.startswith("#"))
    for drawing in ("\n" + text).split("\n= ")[1:]:
        heading, *rows = drawing.strip("\n").split("\n")
        yield heading, rows


def outline_of(name, rows):
    cells = {(x, 2 * y) for y, row in enumerate(reversed(rows)) for x in range(len(row)) if row.startswith(TILE, x)}
    left = min(x for x, _ in cells)
    return Outline(name, frozenset((x - left, y) for x, y in cells))


def drawn_outlines():
    """Every drawing, with and without each of its optional rows."""
    outlines = []
    for path in sorted((Path(__file__).parent / "shapes").glob("*.txt")):
        for name, rows in read_drawings(path):
            choices = [(row, None) if row.endswith(OPTIONAL) else (row,) for row in rows]
            outlines += [outline_of(name, list(filter(None, chosen))) for chosen in itertools.product(*choices)]
    return outlines


def medallions(count):
    """Ornaments in one piece, mirrored both ways. They set the drawn shapes off, and no two are alike."""
    chance = random.Random(MEDALLION)
    found = {}
    while len(found) < count:
        top = [_medallion_row(chance) for _ in range(4)]
        outline = outline_of(MEDALLION, top + top[chance.choice((-1, -2)) :: -1])
        if outline.size[0] == 7 and 31 <= len(outline.cells) <= 48 and _is_one_piece(outline.cells):
            found.setdefault(outline.cells, outline)
    return list(found.values())


def _medallion_row(chance):
    left = [TILE if chance.random() < 0.75 else "  " for _ in range(4)]
    if chance.random() < 0.3:
        return " " + "".join(left[:3] + left[2::-1])
    return "".join(left + left[2::-1])


def _is_one_piece(cells):
    def touch(a, b):
        across, up = abs(a[0] - b[0]), abs(a[1] - b[1])
        return (across, up) == (2, 0) or (up == 2 and across < 2)

    reached = [min(cells)]
    for cell in reached:
        reached += [other for other in cells if touch(cell, other) and other not in reached]
    return len(reached) == len(cells)

"""Stacks layers on an outline. Every tile lies wholly on the layer below, so the outline stays what the eye sees."""

import functools
import itertools
import math
import random

MAX_LAYERS = 6
# The share of a level's tiles that may lie squarely under another.
MAX_HIDDEN_SHARE = 0.33
ATTEMPTS = 10
CHOICES = 3

# How much a layer likes each way of lying on the one below, by the half tiles it is shifted across and up. A shifted
# tile lets the player glimpse what is under it; one that lies squarely hides it, and is for when room runs out.
SHIFTS = {(1, 1): 1.0, (1, 0): 0.8, (0, 1): 0.8, (0, 0): 0.5}


def stack(outline, bucket, chance):
    """The layers, from the bottom up, of the best of a few stacks that suit the bucket. None if none comes out."""
    tiles, capacity = bucket.tiles, _capacity(outline, max(bucket.layers))
    if tiles > capacity:
        return None
    # The fuller the outline has to be, the less each layer may draw in.
    least_taper = (tiles / capacity) ** 2
    tries = (_pile(outline, tiles, chance.uniform(max(0.45, least_taper), 1), chance) for _ in range(ATTEMPTS))
    good = (t for t in tries if _count(t) == tiles and bucket.accepts(t) and _hidden_share(t) <= MAX_HIDDEN_SHARE)
    return min(itertools.islice(good, CHOICES), key=_hidden_share, default=None)


def in_line_order(layers, chance):
    """Each layer's cells, roughly from the most deeply buried to the least.

    The easy difficulties put triples on cells that follow each other in the line. In this order those lie apart, so
    that there is something to look for, yet come free at about the same time, so that the level is easy.
    """
    above = {}
    for height, layer in reversed(list(enumerate(layers))):
        for cell in layer:
            cover = [(h, c) for h, c in above if h > height and abs(c[0] - cell[0]) < 2 and abs(c[1] - cell[1]) < 2]
            above[height, cell] = set(cover).union(*(above[upper] for upper in cover))
    return [
        sorted(sorted(layer), key=lambda cell: -(len(above[height, cell]) + 1) * chance.uniform(0.75, 1.25))
        for height, layer in enumerate(layers)
    ]


def _count(layers):
    return sum(map(len, layers))


def _hidden_share(layers):
    return sum(len(lower & upper) for lower, upper in zip(layers, layers[1:])) / _count(layers)


@functools.cache
def _capacity(outline, max_layers):
    """About the most tiles that the outline carries."""
    chance = random.Random(0)
    piles = [_pile(outline, math.inf, 1, chance) for _ in range(CHOICES)]
    lower_parts = (pile[:height] for pile in piles for height in range(1, max_layers + 1))
    return max(_count(part) for part in lower_parts if _hidden_share(part) <= MAX_HIDDEN_SHARE)


def _pile(outline, tiles, taper, chance):
    """At most so many tiles, each layer at most `taper` times as large as the one below."""
    layers = [set(outline.cells)]
    while _count(layers) < tiles and len(layers) < MAX_LAYERS:
        room = min(tiles - _count(layers), max(2, round(len(layers[-1]) * taper)))
        options = {shift: _lay(outline, layers[-1], shift, room, chance) for shift in SHIFTS}
        best = max(options, key=lambda shift: len(options[shift]) * SHIFTS[shift] * chance.uniform(0.75, 1))
        if not options[best]:
            break
        layers.append(options[best])
    return layers


def _lay(outline, below, shift, room, chance):
    """Up to `room` tiles on `below`: first those with this shift, and among them those nearest to a random focus."""
    width, height = outline.size
    focus = (width - 1) * chance.choice((1, 1, 0.3)), (height - 1) * chance.uniform(0.7, 1.3)
    middle = width - 1

    def order(cell):
        across = middle - abs(cell[0] - middle) - focus[0]
        return _shift_of(cell, below) != shift, cell in below, across**2 + (cell[1] - focus[1]) ** 2, cell

    mirrored = outline.is_mirrored
    layer, taken = set(), set()
    for cell in sorted(_supported_cells(below), key=order):
        if cell in below and shift != (0, 0):
            continue
        twins = {cell, outline.mirror(cell)} if mirrored else {cell}
        quarters = [quarter for twin in twins for quarter in _quarters(twin)]
        if len(layer) + len(twins) <= room and len(set(quarters) - taken) == len(quarters):
            layer |= twins
            taken.update(quarters)
    return layer


def _shift_of(cell, below):
    x, y = cell
    if cell in below:
        return 0, 0
    if (x - 1, y) in below and (x + 1, y) in below:
        return 1, 0
    if (x, y - 1) in below and (x, y + 1) in below:
        return 0, 1
    return 1, 1


def _quarters(cell):
    return [(cell[0] + x, cell[1] + y) for x, y in itertools.product((0, 1), repeat=2)]


def _supported_cells(below):
    floor = {quarter for cell in below for quarter in _quarters(cell)}
    return [cell for cell in floor if floor.issuperset(_quarters(cell))]

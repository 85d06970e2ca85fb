"""The buckets of the library: how many levels each holds, and how large they are."""

from dataclasses import dataclass

PROGRESSION, DAILY, ADVENTURE = 0, 2, 3


@dataclass(frozen=True)
class Bucket:
    id: int
    family: str
    tiles: int
    levels: int
    ice: int = 0

    @property
    def grid(self):
        """The most tiles across and up. Seven by eight keeps faces large on a phone."""
        return (5, 6) if self.tiles <= 33 else (6, 7) if self.tiles <= 54 else (7, 8)

    @property
    def game_type(self):
        return ADVENTURE if self.family.startswith("adventure") else DAILY if self.family == "daily" else PROGRESSION

    @property
    def layers(self):
        """Small levels stay flat, so that most of them is in view. An adventure hides its objectives in the top three
        layers, and needs two more below them."""
        if self.game_type == ADVENTURE:
            return range(5, 7)
        most = 3 + sum(self.tiles > limit for limit in (39, 69, 99))
        return range(2 if self.tiles <= 39 else 3, most + 1)

    def accepts(self, layers):
        """Floating items and targets find no place in a thin top."""
        has_room = self.game_type != ADVENTURE or all(len(a) >= b for a, b in zip(reversed(layers), (2, 4, 8)))
        return len(layers) in self.layers and has_room

    @property
    def file(self):
        return "{}/{}x{}.txt".format(self.family, *self.grid)

    def record(self):
        grid = dict(zip("xy", self.grid))
        pairs = self.tiles // 2
        return {"Id": self.id, "GridSize": grid, "Pairs": pairs, "FrozenTiles": self.ice, "GameType": self.game_type}


def _regular(tiles):
    """Its id is its number of tiles, as far as the family's ids go. The middle sizes are served most."""
    levels = 3 if tiles <= 45 else 6 if tiles <= 57 or tiles > 120 else 15
    return Bucket({141: 139, 144: 140}.get(tiles, tiles), "regular", tiles, levels)


def _family(name, first_id, levels, sizes, ice=None):
    ice = ice or [0] * len(sizes)
    return [Bucket(first_id + i, name, tiles, levels, ice[i]) for i, tiles in enumerate(sizes)]


BUCKETS = [
    *map(_regular, range(18, 145, 3)),
    *_family("daily", 201, 16, range(78, 106, 3)),
    *_family("frozen", 500, 8, range(54, 109, 6), ice=[2, 2, 3, 3, 3, 4, 4, 4, 5, 5]),
    *_family("adventure", 600, 10, range(66, 121, 6)),
    *_family("adventure_frozen", 700, 8, range(72, 97, 6), ice=[3, 4, 4, 5, 5]),
]

# Levels that `zolvane-levels` found wanting. Each is stacked anew from its number here; no other level changes.
RESTACKED = {5040005: 1, 5080008: 4, 6020006: 3}

"""Lays rectangles out on as few and as small pages as it can."""

from dataclasses import dataclass, field

MAX_PAGE_WIDTH = 2048
MAX_PAGE_HEIGHT = 4096
PAGE_ALIGNMENT = 8
WIDTH_STEP = 64


def round_up(value, multiple):
    return -(-value // multiple) * multiple


@dataclass
class Page:
    width: int = 0
    height: int = 0
    positions: dict = field(default_factory=dict)

    def add(self, name, position, size):
        self.positions[name] = position
        self.width = max(self.width, round_up(position[0] + size[0], PAGE_ALIGNMENT))
        self.height = max(self.height, round_up(position[1] + size[1], PAGE_ALIGNMENT))


def pack(sizes):
    """Pages that hold every rectangle of `sizes`, a mapping of name to (width, height)."""
    pages = []
    waiting = dict(sorted(sizes.items(), key=lambda item: (-item[1][1], -item[1][0], item[0])))
    while waiting:
        pages.append(_best_page(waiting))
        waiting = {name: size for name, size in waiting.items() if name not in pages[-1].positions}
    return pages


def _best_page(sizes):
    """Tries several widths, since the unused part of a page costs memory too."""
    for name, size in sizes.items():
        if size[0] > MAX_PAGE_WIDTH or size[1] > MAX_PAGE_HEIGHT:
            page = Page()
            page.add(name, (0, 0), size)
            return page
    widest = max(width for width, _ in sizes.values())
    candidates = [_fill(sizes, width) for width in [*range(widest, MAX_PAGE_WIDTH, WIDTH_STEP), MAX_PAGE_WIDTH]]
    complete = [page for page in candidates if len(page.positions) == len(sizes)]
    return min(complete, key=lambda page: page.width * page.height, default=candidates[-1])


def _fill(sizes, page_width):
    """Puts each rectangle in the topmost free area that holds it. Free areas are (left, top, right, bottom)."""
    page = Page()
    free = [(0, 0, page_width, MAX_PAGE_HEIGHT)]
    for name, (width, height) in sizes.items():
        fits = [(top, left) for left, top, right, bottom in free if right - left >= width and bottom - top >= height]
        if fits:
            y, x = min(fits)
            page.add(name, (x, y), (width, height))
            free = _subtract(free, (x, y, x + width, y + height))
    return page


def _subtract(free, used):
    """The largest free areas that remain; they may overlap each other."""
    untouched, pieces = [], set()
    for area in free:
        left, top, right, bottom = area
        if used[0] >= right or used[2] <= left or used[1] >= bottom or used[3] <= top:
            untouched.append(area)
        else:
            pieces.update([(left, top, used[0], bottom), (used[2], top, right, bottom)])
            pieces.update([(left, top, right, used[1]), (left, used[3], right, bottom)])
    pieces = [piece for piece in pieces if piece[0] < piece[2] and piece[1] < piece[3]]
    everything = untouched + pieces
    return untouched + [piece for piece in pieces if not any(_encloses(other, piece) for other in everything)]


def _encloses(outer, inner):
    return (
        outer[0] <= inner[0] and outer[1] <= inner[1] and outer[2] >= inner[2] and outer[3] >= inner[3]
    ) and outer != inner

"""Composes rendered sprites into premultiplied pages and describes them in JSON."""

import io
import json

import numpy as np
from PIL import Image

from .packing import pack, round_up

GUTTER = 4
CELL_ALIGNMENT = 4
PNG_COMPRESSION = 2


def build_atlas(address, sprites, images):
    """The atlas's files, as a mapping of path (relative to the output folder) to content."""
    cells = {sprite.name: _make_cell(images[sprite.name], sprite.opaque) for sprite in sprites}
    pages = pack({name: (cell.shape[1], cell.shape[0]) for name, cell in cells.items()})
    files = {}
    for index, page in enumerate(pages):
        files[f"{address}.{index}.png"] = _compose(page, cells, 1)
        files[f"{address}.{index}.half.png"] = _compose(page, cells, 2)
    files[f"{address}.atlas.json"] = json.dumps(_describe(address, sprites, pages), indent=1).encode()
    return files


def encode_png(image):
    buffer = io.BytesIO()
    image.save(buffer, "PNG", compress_level=PNG_COMPRESSION)
    return buffer.getvalue()


def _make_cell(image, opaque):
    """The premultiplied sprite inside a gutter that repeats its edge, so filtering never reads a neighbour."""
    pixels = np.array(image if opaque else image.convert("RGBa"))
    if opaque:
        pixels[..., 3] = 255
    padding = [(GUTTER, GUTTER + round_up(side, CELL_ALIGNMENT) - side) for side in pixels.shape[:2]]
    return np.pad(pixels, [*padding, (0, 0)], mode="edge")


def _shrink(cell, divisor):
    if divisor == 1:
        return cell
    height, width = cell.shape[:2]
    image = Image.frombytes("RGBa", (width, height), cell.tobytes())
    pixels = np.array(image.resize((width // divisor, height // divisor), Image.Resampling.BICUBIC))
    # The filter overshoots at hard edges, and colour above alpha would glow.
    return np.minimum(pixels, pixels[..., 3:])


def _compose(page, cells, divisor):
    pixels = np.zeros((page.height // divisor, page.width // divisor, 4), np.uint8)
    for name, (x, y) in page.positions.items():
        cell = _shrink(cells[name], divisor)
        left, top = x // divisor, y // divisor
        pixels[top : top + cell.shape[0], left : left + cell.shape[1]] = cell
    return encode_png(Image.fromarray(pixels))


def _describe(address, sprites, pages):
    stem = address.rpartition("/")[2]
    places = {name: (index, at) for index, page in enumerate(pages) for name, at in page.positions.items()}
    return {
        "pages": [
            {
                "width": page.width,
                "height": page.height,
                "full": f"{stem}.{index}.png",
                "half": f"{stem}.{index}.half.png",
            }
            for index, page in enumerate(pages)
        ],
        "sprites": {sprite.name: _describe_sprite(sprite, *places[sprite.name]) for sprite in sprites},
    }


def _describe_sprite(sprite, page_index, cell_position):
    return {
        "page": page_index,
        "rect": [cell_position[0] + GUTTER, cell_position[1] + GUTTER, *sprite.texels],
        "size": sprite.size,
        "pivot": sprite.pivot,
        "border": sprite.border,
        "opaque": sprite.opaque,
    }

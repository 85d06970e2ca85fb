"""Composes rendered sprites into premultiplied pages and describes them in JSON."""

import io
import json

import numpy as np
from PIL import Image

from .packing import pack, round_up

GUTTER = 4
CELL_ALIGNMENT = 4
PNG_COMPRESSION = 2


def build_atlases(pages_address, sprites, images):
    """Atlases that share their pages, so that the game draws from all of them in one call.

    `sprites` and `images` map each atlas's address to its sprites and to their rendered images. The pages are named
    after `pages_address`, which lies in the same folder as the atlases.
    """
    cells = {
        (address, sprite.name): _make_cell(images[address][sprite.name], sprite.opaque)
        for address, atlas in sprites.items()
        for sprite in atlas
    }
    pages = pack({key: (cell.shape[1], cell.shape[0]) for key, cell in cells.items()})
    files = {}
    for index, page in enumerate(pages):
        files[f"{pages_address}.{index}.png"] = _compose(page, cells, 1)
        files[f"{pages_address}.{index}.half.png"] = _compose(page, cells, 2)
    for address, atlas in sprites.items():
        description = _describe(pages_address, address, atlas, pages)
        files[f"{address}.atlas.json"] = json.dumps(description, indent=1).encode()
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


def _describe(pages_address, address, sprites, pages):
    stem = pages_address.rpartition("/")[2]
    places = {
        name: (index, at) for index, page in enumerate(pages) for (owner, name), at in page.positions.items()
        if owner == address
    }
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

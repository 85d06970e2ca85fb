"""Draws levels side by side, to judge their shapes."""

from PIL import Image, ImageDraw

import lines

COLUMNS, ROWS = 14, 6
HALF_TILE = 9, 12
PANEL = 140, 225
LIFT = 2
BACKGROUND, EDGE, CAPTION = "#12484c", "#3b3220", "#cfe8e0"
LAYER_COLORS = "#8f9f86", "#b9bd9a", "#ddd5ae", "#f6ebc8", "#fff9ea", "#ffe08a"


def write_sheets(levels, folder):
    """`levels` holds a caption and a line for each."""
    folder.mkdir(parents=True, exist_ok=True)
    for page, first in enumerate(range(0, len(levels), COLUMNS * ROWS), 1):
        sheet = Image.new("RGB", (COLUMNS * PANEL[0], ROWS * PANEL[1]), BACKGROUND)
        for place, (caption, line) in enumerate(levels[first : first + COLUMNS * ROWS]):
            sheet.paste(_panel(caption, line), (place % COLUMNS * PANEL[0], place // COLUMNS * PANEL[1]))
        sheet.save(folder / f"levels_{page:02}.png")


def _panel(caption, line):
    panel = Image.new("RGB", PANEL, BACKGROUND)
    pen = ImageDraw.Draw(panel)
    layers = lines.layers_of(line)
    across, up = (max(cell[axis] for cell in layers[0]) for axis in (0, 1))
    for height, layer in enumerate(layers):
        for x, y in layer:
            left = PANEL[0] / 2 + (x - across / 2 - 1) * HALF_TILE[0]
            top = PANEL[1] / 2 + (up / 2 - y - 1) * HALF_TILE[1] - height * LIFT
            box = left, top, left + 2 * HALF_TILE[0], top + 2 * HALF_TILE[1]
            pen.rounded_rectangle(box, 3, LAYER_COLORS[min(height, len(LAYER_COLORS) - 1)], EDGE)
    pen.text((4, PANEL[1] - 13), caption, CAPTION)
    return panel

"""A labelled overview of an atlas, for artists to look at."""

from PIL import Image, ImageDraw

from .atlas import encode_png

WIDTH = 2000
MARGIN = 12
LABEL_HEIGHT = 14
LARGEST_PREVIEW = (960, 1170)
BACKGROUND = "#16474c"
SPRITE_BACKGROUND = "#2b6a6b"
LABEL_COLOUR = "#fff8e6"


def build_contact_sheet(sprites, images):
    previews = {sprite.name: _preview(sprite, images[sprite.name]) for sprite in sprites}
    positions, height = _flow(previews)
    sheet = Image.new("RGB", (WIDTH, height), BACKGROUND)
    draw = ImageDraw.Draw(sheet)
    for name, (x, y) in positions.items():
        draw.text((x, y), name, fill=LABEL_COLOUR)
        sheet.paste(previews[name], (x, y + LABEL_HEIGHT))
    return encode_png(sheet)


def _preview(sprite, image):
    """The sprite at one pixel per canvas unit, or smaller when it is huge."""
    scale = min(1, *(limit / side for limit, side in zip(LARGEST_PREVIEW, sprite.size)))
    size = tuple(max(1, round(side * scale)) for side in sprite.size)
    backing = Image.new("RGBA", size, SPRITE_BACKGROUND)
    return Image.alpha_composite(backing, image.resize(size, Image.Resampling.BICUBIC))


def _flow(previews):
    measure = ImageDraw.Draw(Image.new("RGB", (1, 1))).textlength
    positions = {}
    x = y = bottom = MARGIN
    for name, preview in previews.items():
        width = max(preview.width, int(measure(name)))
        if x + width > WIDTH - MARGIN:
            x, y = MARGIN, bottom
        positions[name] = (x, y)
        x += width + MARGIN
        bottom = max(bottom, y + LABEL_HEIGHT + preview.height + MARGIN)
    return positions, bottom

"""Renders sprites with rsvg-convert, through a cache keyed by their content."""

import hashlib
import io
import subprocess

from PIL import Image

from .errors import ArtError
from .files import write_atomically


def render(sprite, cache_folder):
    """The sprite as a straight-alpha RGBA image."""
    key = hashlib.sha256(sprite.document).hexdigest()
    entry = cache_folder / key[:2] / f"{key}.png"
    try:
        return _decode(entry.read_bytes())
    except OSError:
        pass  # Missing or damaged: render it again.
    png = _run_renderer(sprite)
    write_atomically(entry, png)
    return _decode(png)


def _decode(png):
    return Image.open(io.BytesIO(png)).convert("RGBA")


def _run_renderer(sprite):
    try:
        result = subprocess.run(["rsvg-convert"], input=sprite.document, capture_output=True, check=False)
    except FileNotFoundError as error:
        raise ArtError("rsvg-convert is not installed (Debian package librsvg2-bin)") from error
    if result.returncode != 0:
        raise ArtError(f"{sprite.origin}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout

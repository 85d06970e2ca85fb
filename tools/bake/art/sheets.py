"""Splits SVG sheets into sprites, each a self-contained SVG document."""

import functools
import math
import re
import xml.etree.ElementTree as ET
from collections import ChainMap
from dataclasses import dataclass

from .errors import ArtError

SVG_NAMESPACE = "http://www.w3.org/2000/svg"
HREF_ATTRIBUTES = ("href", "{http://www.w3.org/1999/xlink}href")
URL_REFERENCE = re.compile(r"""url\(\s*['"]?#([^'")\s]+)""")
FRAME_ATTRIBUTES = {"id", "viewBox", "x", "y", "width", "height", "preserveAspectRatio"}
MAX_SPRITE_TEXELS = 4088


@dataclass(frozen=True)
class Sprite:
    name: str
    origin: str  # Where it is defined, for messages.
    document: bytes
    size: tuple
    texels: tuple
    pivot: tuple
    border: tuple
    opaque: bool


class _SvgFile:
    """A parsed file. Sprite names are kept apart from other ids, so a sprite may share the name of a part it uses."""

    def __init__(self, path):
        self.path = path
        try:
            self.root = ET.parse(path).getroot()
        except ET.ParseError as error:
            raise ArtError(f"{path}: {error}") from error
        self.parts = {}
        for element in self.root.iter():
            element.tag = element.tag.removeprefix(f"{{{SVG_NAMESPACE}}}")
            element.tail = element.tail if element.tag == "tspan" else None
            name = element.get("id")
            if name and element.tag != "symbol" and self.parts.setdefault(name, element) is not element:
                raise ArtError(f"{path}: id '{name}' is defined twice")
        self.symbols = list(self.root.iter("symbol"))
        self.styles = list(self.root.iter("style"))


_load = functools.cache(_SvgFile)


def read_sprites(source):
    """All sprites of an atlas, in the order of its sheets."""
    libraries = [_load(path) for path in source.libraries]
    sprites = {}
    for sheet in map(_load, source.sheets):
        for symbol in sheet.symbols:
            sprite = _read_sprite(symbol, sheet, libraries)
            first = sprites.setdefault(sprite.name, sprite)
            if first is not sprite:
                raise ArtError(f"{sprite.origin}: duplicate name, first used by {first.origin}")
    return list(sprites.values())


def _read_sprite(symbol, sheet, libraries):
    name = symbol.get("id")
    if not name:
        raise ArtError(f"{sheet.path}: a <symbol> has no id")
    origin = f"{sheet.path}: sprite '{name}'"

    def numbers(attribute, count, default=""):
        text = symbol.get(attribute, default)
        values = _parse_numbers(text)
        if len(values) != count:
            raise ArtError(f"{origin}: {attribute} needs {count} number(s), not '{text}'")
        return values

    size = numbers("viewBox", 4)[2:]
    (density,) = numbers("data-density", 1, sheet.root.get("data-density", "1"))
    texels = tuple(max(1, round(side * density)) for side in size)
    if min(*size, density) <= 0 or max(texels) > MAX_SPRITE_TEXELS:
        raise ArtError(f"{origin}: each side must be above 0 and at most {MAX_SPRITE_TEXELS} texels")
    left, top, right, bottom = border = numbers("data-border", 4, "0 0 0 0")
    if min(border) < 0 or left + right > size[0] or top + bottom > size[1]:
        raise ArtError(f"{origin}: data-border does not fit inside the viewBox")

    document = _build_document(symbol, sheet, libraries, texels, origin)
    pivot = numbers("data-pivot", 2, "0.5 0.5")
    return Sprite(name, origin, document, size, texels, pivot, border, symbol.get("data-opaque") == "true")


def _parse_numbers(text):
    try:
        values = [float(word) for word in text.replace(",", " ").split()]
    except ValueError:
        return ()
    return tuple(int(value) if value.is_integer() else value for value in values if math.isfinite(value))


def _build_document(symbol, sheet, libraries, texels, origin):
    root = ET.Element("svg", _presentation(sheet.root), xmlns=SVG_NAMESPACE, preserveAspectRatio="none")
    root.attrib.update(viewBox=symbol.get("viewBox"), width=str(texels[0]), height=str(texels[1]))
    defs = ET.SubElement(root, "defs")
    body = ET.SubElement(root, "g", _presentation(symbol))
    body.extend(symbol)
    for file in [*libraries, sheet]:
        defs.extend(file.styles)
    sprites = {other.get("id"): other for other in sheet.symbols if other is not symbol}
    scope = ChainMap(sheet.parts, *(library.parts for library in reversed(libraries)), sprites)
    defs.extend(_referenced_parts(root, scope, origin))
    return ET.tostring(root, encoding="utf-8")


def _presentation(element):
    """The attributes that an element hands down to what it contains."""
    return {
        key: value
        for key, value in element.attrib.items()
        if key not in FRAME_ATTRIBUTES and not key.startswith("data-")
    }


def _referenced_parts(root, scope, origin):
    """Only what the sprite needs, so that editing one part re-renders only its users."""
    present = set(root.iter())
    parts = []
    pending = [root]
    while pending:
        for name in _references(pending.pop(), origin):
            part = scope.get(name)
            if part is None:
                raise ArtError(f"{origin}: broken reference to '#{name}'")
            if part not in present:
                present.update(part.iter())
                parts.append(part)
                pending.append(part)
    return parts


def _references(tree, origin):
    for element in tree.iter():
        if element.tag == "style":
            yield from URL_REFERENCE.findall(element.text or "")
        for key, value in element.attrib.items():
            if key not in HREF_ATTRIBUTES:
                yield from URL_REFERENCE.findall(value)
            elif value.startswith("#"):
                yield value[1:]
            else:
                raise ArtError(f"{origin}: only '#id' references are supported, not '{value[:40]}'")

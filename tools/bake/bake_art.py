#!/usr/bin/python3
"""Bakes the SVG sheets under the art folder into texture atlases (see docs/art.md)."""

import argparse
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from art.atlas import build_atlas
from art.contact_sheet import build_contact_sheet
from art.errors import ArtError
from art.output import OutputFolder
from art.rendering import render
from art.sheets import read_sprites
from art.sources import find_atlases


def parse_arguments():
    cache = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "zolvane" / "art"
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path, help="the art folder, normally assets/art")
    parser.add_argument("output", type=Path, help="where the atlases go")
    parser.add_argument("--only", action="append", metavar="ADDRESS", help="bake just this atlas (repeatable)")
    parser.add_argument("--contact-sheet", action="store_true", help="also write <address>.sheet.png")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="how much to do at once")
    parser.add_argument("--cache", type=Path, default=cache, metavar="DIR", help="where rendered sprites are kept")
    return parser.parse_args()


def select(atlases, addresses):
    if not addresses:
        return atlases
    unknown = set(addresses) - {atlas.address for atlas in atlases}
    if unknown:
        raise ArtError(f"no such atlas: {', '.join(sorted(unknown))}")
    return [atlas for atlas in atlases if atlas.address in addresses]


def schedule(pool, atlas, options):
    """Queues an atlas's renders and then its assembly; the returned future holds its files.

    The pool starts tasks in order, so an assembly only ever waits for renders that are already running.
    """
    sprites = read_sprites(atlas)
    renders = {sprite.name: pool.submit(render, sprite, options.cache) for sprite in sprites}

    def assemble():
        images = {name: future.result() for name, future in renders.items()}
        files = build_atlas(atlas.address, sprites, images)
        if options.contact_sheet:
            files[f"{atlas.address}.sheet.png"] = build_contact_sheet(sprites, images)
        return files

    return pool.submit(assemble)


def bake(options):
    atlases = find_atlases(options.source)
    output = OutputFolder(options.output)
    output.keep_only({atlas.address for atlas in atlases})
    with ThreadPoolExecutor(max(1, options.jobs)) as pool:
        scheduled = []
        for atlas in select(atlases, options.only):
            digest = atlas.digest() + ("+sheet" if options.contact_sheet else "")
            if not output.is_current(atlas.address, digest):
                scheduled.append((atlas.address, digest, schedule(pool, atlas, options)))
        for address, digest, files in scheduled:
            output.store(address, digest, files.result())
            print(f"baked {address}")


def main():
    try:
        bake(parse_arguments())
    except (ArtError, OSError) as error:
        sys.exit(f"bake_art: error: {error}")


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Bakes the SVG sheets under the art folder into texture atlases (see docs/art.md)."""

import argparse
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from art.atlas import build_atlases
from art.contact_sheet import build_contact_sheet
from art.errors import ArtError
from art.output import OutputFolder
from art.rendering import render
from art.sheets import read_sprites
from art.sources import SharedPages, find_atlases, find_shared_pages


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


def bake_units(atlases, shared):
    """What is baked together: each group of atlases that share pages, and every other atlas on its own."""
    grouped = {member.address for group in shared for member in group.members}
    return [SharedPages(atlas.address, [atlas]) for atlas in atlases if atlas.address not in grouped] + shared


def select(units, addresses):
    if not addresses:
        return units
    known = {address for unit in units for address in [unit.address, *(member.address for member in unit.members)]}
    unknown = set(addresses) - known
    if unknown:
        raise ArtError(f"no such atlas: {', '.join(sorted(unknown))}")
    return [
        unit
        for unit in units
        if unit.address in addresses or any(member.address in addresses for member in unit.members)
    ]


def digest_of(unit):
    if len(unit.members) == 1 and unit.members[0].address == unit.address:
        return unit.members[0].digest()
    return unit.digest()


def schedule(pool, unit, options):
    """Queues a unit's renders and then its assembly; the returned future holds its files.

    The pool starts tasks in order, so an assembly only ever waits for renders that are already running.
    """
    sprites = {atlas.address: read_sprites(atlas) for atlas in unit.members}
    renders = {
        address: {sprite.name: pool.submit(render, sprite, options.cache) for sprite in atlas}
        for address, atlas in sprites.items()
    }

    def assemble():
        images = {
            address: {name: future.result() for name, future in futures.items()}
            for address, futures in renders.items()
        }
        files = build_atlases(unit.address, sprites, images)
        if options.contact_sheet:
            for address, atlas in sprites.items():
                files[f"{address}.sheet.png"] = build_contact_sheet(atlas, images[address])
        return files

    return pool.submit(assemble)


def bake(options):
    atlases = find_atlases(options.source)
    units = bake_units(atlases, find_shared_pages(options.source, atlases))
    output = OutputFolder(options.output)
    output.keep_only({unit.address for unit in units})
    with ThreadPoolExecutor(max(1, options.jobs)) as pool:
        scheduled = []
        for unit in select(units, options.only):
            digest = digest_of(unit) + ("+sheet" if options.contact_sheet else "")
            if not output.is_current(unit.address, digest):
                scheduled.append((unit.address, digest, schedule(pool, unit, options)))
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

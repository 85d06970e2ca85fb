#!/usr/bin/python3
"""Synthesises the game's sounds from their recipes (see assets/sound/README.md)."""

import argparse
import hashlib
import os
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True

from sound.recipe import RecipeError, parse_recipe

SYNTHESISER = Path(__file__).parent / "sound"
CLIP_SUFFIXES = (".wav", ".ogg")


def default_cache():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "zolvane" / "sound"


def write_atomically(path, data):
    """Several builds may share a cache, and none may ever see half a file."""
    partial = path.with_name(f".{path.name}.{os.getpid()}")
    partial.write_bytes(data)
    partial.replace(path)


class Clip:
    """A recipe, and where its result is cached: under a hash of everything that shapes it."""

    def __init__(self, path, synthesiser_source, cache):
        text = path.read_bytes()
        self.recipe = parse_recipe(path.stem, text)
        suffix = ".ogg" if self.recipe.is_music else ".wav"
        self.file_name = path.stem + suffix
        digest = hashlib.sha256(synthesiser_source + path.stem.encode() + text).hexdigest()
        self.cached = cache / (digest + suffix)


def synthesise(clips, jobs):
    # Loading SciPy takes longer than a whole run that finds everything cached.
    from sound.mixer import bake

    clips = sorted(clips, key=lambda clip: not clip.recipe.is_music)  # The longest job starts first.
    with ProcessPoolExecutor(jobs) as pool:
        for clip, data in zip(clips, pool.map(bake, [clip.recipe for clip in clips])):
            write_atomically(clip.cached, data)


def install(clips, output):
    for clip in clips:
        target = output / clip.file_name
        data = clip.cached.read_bytes()
        if not target.exists() or target.read_bytes() != data:
            write_atomically(target, data)
    wanted = {clip.file_name for clip in clips}
    for path in output.iterdir():
        if path.suffix in CLIP_SUFFIXES and path.name not in wanted:
            path.unlink()


def bake_all(recipes, output, cache, jobs):
    source = b"".join(path.read_bytes() for path in sorted(SYNTHESISER.glob("*.py")))
    clips = [Clip(path, source, cache) for path in sorted(recipes.glob("*.json"))]
    if not clips:
        raise RecipeError(f"{recipes}: no recipes")
    cache.mkdir(parents=True, exist_ok=True)
    output.mkdir(parents=True, exist_ok=True)
    missing = [clip for clip in clips if not clip.cached.exists()]
    if missing:
        synthesise(missing, jobs)
    install(clips, output)
    print(f"sound: {len(clips)} clips, {len(missing)} synthesised")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("recipes", type=Path, help="folder of <name>.json recipes")
    parser.add_argument("output", type=Path, help="folder for the clips; clips without a recipe are removed")
    parser.add_argument("--cache", type=Path, default=default_cache(), help="default: %(default)s")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="default: %(default)s")
    arguments = parser.parse_args()
    try:
        bake_all(arguments.recipes, arguments.output, arguments.cache, max(1, arguments.jobs))
    except (RecipeError, OSError) as error:
        sys.exit(f"bake_sound: {error}")


if __name__ == "__main__":
    main()

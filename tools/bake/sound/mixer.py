"""Plays a recipe's tracks, puts them in a room, sets the level and encodes the clip."""

import io
import subprocess
import wave
import zlib

import numpy as np
from scipy import ndimage, signal

from . import melodic, nature, struck
from .dsp import RATE, TAU, band_pass, burst, fade, from_decibels, layer, samples
from .recipe import RecipeError

INSTRUMENTS = {
    play.__name__: play
    for play in (
        struck.tile, struck.block, struck.bar, struck.chime, struck.bell, struck.gong, struck.drum,
        melodic.zither, melodic.harp, melodic.flute, melodic.pad,
        nature.drop, nature.splash, nature.stream, nature.whoosh, nature.crack, nature.crackle,
    )
}
# (low Hz, high Hz, share of the reverb time, level): air and walls swallow the treble first.
ROOM_BANDS = [(120, 900, 1, 0.7), (900, 3500, 0.75, 1), (3500, 9000, 0.4, 0.7)]
ROOM_DELAY = 0.018
PEAK_CEILING = from_decibels(-3)  # Leaves room for the music and a second effect.
SILENCE = from_decibels(-54)
LOUDNESS_WINDOW = 0.1
VORBIS_QUALITY = "4"


def perform(recipe, track, rng):
    if track.instrument not in INSTRUMENTS:
        raise RecipeError(f"{recipe.name}.json: no instrument '{track.instrument}'")
    play = INSTRUMENTS[track.instrument]
    for note in track.notes:
        touch = rng.uniform(0.8, 1.1) if track.loose else 1
        level = note.strength * touch * from_decibels(track.gain)
        yield note.start + rng.uniform(0, track.loose), level * play(note, track.ring, rng)


def reverberate(recipe, dry, rng):
    bands = [level * burst(rng, recipe.reverb_seconds * share, low, high) for low, high, share, level in ROOM_BANDS]
    room = layer((ROOM_DELAY, fade(band, 0.015, 0)) for band in bands)
    # Normalised by its gain where most notes lie, so that the mix means the same in every room.
    spectrum = np.abs(np.fft.rfft(room, RATE * 8))[300 * 8 : 3000 * 8]
    room *= recipe.reverb_mix / np.sqrt(np.mean(spectrum**2))
    return layer([(0, dry), (0, signal.oaconvolve(dry.astype(np.float32), room.astype(np.float32)))])


def wrap(sound, seconds):
    """Folds whatever rings on past the end of a loop back onto its start."""
    length = samples(seconds)
    return np.pad(sound, (0, -len(sound) % length)).reshape(-1, length).sum(axis=0)


def trim(sound):
    audible = np.flatnonzero(np.abs(sound) > SILENCE * np.abs(sound).max())
    sound = sound[: audible[-1] + 1]
    return fade(sound, 0.0003, 0.2 * len(sound) / RATE)


def set_level(channels, loudness):
    """Brings the loudest moment, without the bass that small speakers lose, to `loudness`."""
    power = np.square(band_pass(channels.mean(axis=0), 150, 12000))
    loudest = np.sqrt(ndimage.uniform_filter1d(power, samples(LOUDNESS_WINDOW), mode="constant").max())
    return channels * min(from_decibels(loudness) / loudest, PEAK_CEILING / np.abs(channels).max())


def mix_effect(recipe, rng):
    dry = layer(note for track in recipe.tracks for note in perform(recipe, track, rng))
    return np.array([trim(reverberate(recipe, dry, rng))])


def mix_music(recipe, rng):
    sides = np.zeros((2, samples(recipe.loop_seconds)))
    for track in recipe.tracks:
        angle = (track.pan + 1) * TAU / 8
        part = wrap(layer(perform(recipe, track, rng)), recipe.loop_seconds)
        sides[0] += np.cos(angle) * part
        sides[1] += np.sin(angle) * part
    return np.array([wrap(reverberate(recipe, side, rng), recipe.loop_seconds) for side in sides])


def encode_wav(channels):
    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setnchannels(len(channels))
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(np.round(channels.T * 32767).astype("<i2").tobytes())
    return data.getvalue()


def encode_ogg(channels):
    # The stream's serial number is random unless it is given.
    command = ["oggenc", "--quiet", "--serial", "1", "--quality", VORBIS_QUALITY, "-"]
    return subprocess.run(command, input=encode_wav(channels), stdout=subprocess.PIPE, check=True).stdout


def bake(recipe):
    """The bytes of the clip's file; the same recipe always gives the same bytes."""
    rng = np.random.default_rng(zlib.crc32(recipe.name.encode()))
    mix, encode = (mix_music, encode_ogg) if recipe.is_music else (mix_effect, encode_wav)
    return encode(set_level(mix(recipe, rng), recipe.loudness))

"""Reads a recipe's JSON and its note notation."""

import json
from dataclasses import dataclass

# D major pentatonic, as semitones from A. With no other notes, any two sounds agree when they overlap.
SCALE = {"D": -7, "E": -5, "F#": -3, "A": 0, "B": 2}
ACCENTS = {"!": 1.4, "?": 0.55}
REST = "-"
BAR_LINE = "|"


class RecipeError(Exception):
    pass


@dataclass(frozen=True)
class Note:
    start: float  # seconds
    seconds: float
    hertz: float
    end_hertz: float  # where a glide arrives; otherwise the same as hertz
    strength: float


@dataclass(frozen=True)
class Track:
    instrument: str
    notes: list
    gain: float  # dB
    pan: float  # -1 left to 1 right
    ring: float  # scales how long a struck or plucked note sounds
    loose: float  # seconds by which a note may come late, as from a human hand


@dataclass(frozen=True)
class Recipe:
    name: str
    tracks: list
    loudness: float  # dB below full scale of the loudest moment
    reverb_seconds: float
    reverb_mix: float
    loop_seconds: float  # 0 for an effect

    @property
    def is_music(self):
        return self.loop_seconds > 0


def parse_pitch(text):
    letter, octave = text[:-1], text[-1:]
    if letter not in SCALE or not octave.isdigit():
        raise ValueError(f"'{text}' is not a note of the scale {' '.join(SCALE)}")
    return 440.0 * 2 ** (int(octave) - 4 + SCALE[letter] / 12)


def parse_notes(text, start, step_seconds):
    notes = []
    for word in text.replace(BAR_LINE, " ").split():
        chord, _, steps = word.rstrip("".join(ACCENTS)).partition(":")
        seconds = float(steps or 1) * step_seconds
        if seconds <= 0:
            raise ValueError(f"'{word}' has no length")
        if chord != REST:
            for voice in chord.split("+"):
                first, _, last = voice.partition(">")
                strength = ACCENTS.get(word[-1], 1.0)
                notes.append(Note(start, seconds, parse_pitch(first), parse_pitch(last or first), strength))
        start += seconds
    return notes


def parse_track(beat_seconds, instrument, notes, at=0, step=1, gain=0, pan=0, ring=1, loose=0):
    text = notes if isinstance(notes, str) else " ".join(notes)
    if at < 0:
        raise ValueError("a track cannot start before the clip")
    return Track(instrument, parse_notes(text, at * beat_seconds, step * beat_seconds), gain, pan, ring, loose)


def build_recipe(name, tracks, loudness, reverb, tempo=60, loop=0):
    beat_seconds = 60 / tempo
    parsed = [parse_track(beat_seconds, **track) for track in tracks]
    if not any(track.notes for track in parsed):
        raise ValueError("no notes")
    return Recipe(name, parsed, loudness, reverb["seconds"], reverb["mix"], loop * beat_seconds)


def parse_recipe(name, text):
    try:
        return build_recipe(name, **json.loads(text))
    except (KeyError, TypeError, ValueError, ZeroDivisionError) as error:
        raise RecipeError(f"{name}.json: {error}") from error

"""The instruments that carry tunes."""

import numpy as np

from .dsp import TAU, burst, fade, layer, noise, phase_of, resonate, times, wander

STRING_PARTIALS = 14
STRING_STIFFNESS = 0.00008
FLUTE_HARMONICS = [1, 0.28, 0.17, 0.05, 0.025]
FLUTE_RELEASE = 0.14
PAD_HARMONICS = [1, 0.35, 0.12, 0.05]
PAD_DETUNING = [(0.9975, 0.35), (1, 1), (1.003, 0.35)]
PAD_CROSSFADE = 1.6


def ease(clock, start, seconds):
    progress = np.clip((clock - start) / seconds, 0, 1)
    return progress * progress * (3 - 2 * progress)


def glide(note, clock):
    """The pitch factor of a note that slides to its second pitch soon after it starts."""
    return (note.end_hertz / note.hertz) ** ease(clock, 0.07, 0.14)


def vibrato(clock, depth):
    return 1 + depth * ease(clock, 0.25, 0.5) * np.sin(TAU * 5 * clock)


def harmonics(phase, levels):
    phase = (phase % TAU).astype(np.float32)
    return sum(level * np.sin(number * phase) for number, level in enumerate(levels, 1))


def plucked(note, seconds, position, darkness, bend):
    """A slightly stiff string; `position` is where along it the finger pulls."""
    seconds *= (300 / note.hertz) ** 0.35
    modes = [(1.0015, 0.2, seconds)]
    for number in range(1, STRING_PARTIALS + 1):
        ratio = number * np.sqrt(1 + STRING_STIFFNESS * number**2)
        level = np.sin(np.pi * number * position) / (np.sin(np.pi * position) * number**darkness)
        modes.append((ratio, 0.6 * level, seconds / (1 + 0.3 * (number - 1))))
    return resonate(note.hertz, modes, bend)


def zither(note, ring, rng):
    """Bright, plucked near the bridge, with the left hand pressing bends and vibrato."""
    position = rng.uniform(0.13, 0.17)
    string = plucked(note, 2.6 * ring, position, 1.75, lambda clock: glide(note, clock) * vibrato(clock, 0.004))
    return layer([(0, fade(string, 0.0015, 0)), (0, 0.06 * burst(rng, 0.02, 1200, 5000))])


def harp(note, ring, rng):
    """Round, plucked with the flesh of the finger."""
    string = plucked(note, 2.8 * ring, rng.uniform(0.22, 0.28), 2.0, None)
    return layer([(0, fade(string, 0.004, 0)), (0, 0.04 * burst(rng, 0.05, 150, 900))])


def flute(note, _ring, rng):
    """Bamboo: scoops up to the note, swells, and is never without breath."""
    seconds = note.seconds + FLUTE_RELEASE
    clock = times(seconds)
    scoop = 1 - 0.014 * np.exp(-clock * 22)
    drift = 1 + 0.0012 * wander(rng, seconds, 7)
    phase = phase_of(note.hertz * glide(note, clock) * vibrato(clock, 0.006) * scoop * drift)
    swell = (0.65 + 0.35 * np.sin(np.pi * (clock / seconds) ** 0.7)) * vibrato(clock, 0.1)
    tone = harmonics(phase, [level * swell**number for number, level in enumerate(FLUTE_HARMONICS, 1)])
    tone *= 1 + 0.045 * noise(rng, seconds, 20, 260)
    breath = noise(rng, seconds, 1400, 5000) * (0.016 + 0.06 * np.exp(-clock * 14))
    return 0.6 * fade(tone + breath, 0.07, 1.6 * FLUTE_RELEASE)


def pad(note, _ring, rng):
    """A soft bed of sound that melts into the next chord."""
    phase = TAU * note.hertz * times(note.seconds + PAD_CROSSFADE)
    voices = sum(level * harmonics(phase * ratio + rng.uniform(0, TAU), PAD_HARMONICS) for ratio, level in PAD_DETUNING)
    return 0.4 * fade(voices, PAD_CROSSFADE, PAD_CROSSFADE)

"""Water, air, ice and fire. A note's pitch sets the register of the noise."""

import numpy as np

from .dsp import burst, decay, fade, layer, noise, phase_of, resonate, times, wander

STREAM_CROSSFADE = 2.0
BUBBLES_PER_SECOND = 26
WHOOSH_BANDS = 7


def bubble(hertz, seconds):
    """A bubble rings higher as it nears the surface."""
    rising = hertz * (0.85 + 0.9 * times(seconds) / seconds)
    return fade(np.sin(phase_of(rising)) * decay(seconds), 0.0015, 0.003)


def bubbles(rng, hertz, starts):
    sizes = 2 ** rng.uniform(-1, 1.2, len(starts))
    return [(start, rng.uniform(0.2, 1) ** 2 * bubble(hertz / size, 0.05 * size)) for start, size in zip(starts, sizes)]


def drop(note, ring, rng):
    return layer([(0, 0.1 * burst(rng, 0.006, 2000, 8000)), (0.006, bubble(note.hertz, 0.16 * ring))])


def splash(note, _ring, rng):
    spray = fade(burst(rng, note.seconds, note.hertz, 6 * note.hertz), 0.02, 0.02)
    return 0.5 * layer([(0, 0.5 * spray)] + bubbles(rng, note.hertz, note.seconds * rng.uniform(0.15, 0.9, 22) ** 2))


def stream(note, _ring, rng):
    """A brook. It outlasts its note by a crossfade, so notes join and a loop has no seam."""
    seconds = note.seconds + STREAM_CROSSFADE
    flow = 0.09 * noise(rng, seconds, note.hertz / 3, note.hertz * 2.5) * (1 + 0.4 * wander(rng, seconds, 0.8))
    babble = bubbles(rng, note.hertz, rng.uniform(0, seconds, int(seconds * BUBBLES_PER_SECOND)))
    return fade(layer([(0, flow)] + babble)[: len(flow)], STREAM_CROSSFADE, STREAM_CROSSFADE)


def whoosh(note, _ring, rng):
    """Moving air: a swell of noise that passes through bands from the first pitch to the second."""
    progress = times(note.seconds) / note.seconds
    air = np.zeros(len(progress))
    for place in np.linspace(0, 1, WHOOSH_BANDS):
        centre = note.hertz * (note.end_hertz / note.hertz) ** place
        air += noise(rng, note.seconds, centre / 1.35, centre * 1.35) * np.exp(-(((progress - place) * 4) ** 2))
    return 0.25 * air * np.sin(np.pi * progress) ** 2


def crack(note, ring, rng):
    """Ice: one snap, then ever smaller fractures, each with a glassy ring."""
    parts = []
    for progress in [0, *rng.uniform(0.15, 1, 14) ** 2]:
        level = rng.uniform(0.2, 0.6) * (1 - 0.8 * progress) if progress else 1
        shard = resonate(note.hertz * 2 ** rng.uniform(0, 1.4), [(1, 0.5, 0.09 * ring), (2.32, 0.3, 0.05 * ring)])
        snap = 0.5 * burst(rng, 0.014, note.hertz / 2, note.hertz * 4)
        parts += [(progress * note.seconds, level * sound) for sound in (shard, snap)]
    return layer(parts)


def crackle(note, _ring, rng):
    """The sparks of a firework burning out."""
    sparks = []
    for progress in rng.uniform(0, 1, int(70 * note.seconds) + 1) ** 1.5:
        level = rng.uniform(0.1, 0.5) * (1 - 0.9 * progress)
        sparks.append((progress * note.seconds, level * burst(rng, 0.012, note.hertz, note.hertz * 4)))
    return layer(sparks)

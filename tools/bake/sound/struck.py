"""Things that are hit, modelled by their modes of vibration."""

import numpy as np

from .dsp import burst, fade, layer, resonate

# (frequency ratio, level, seconds). Close pairs beat against each other, as in any real casting.
TILE_MODES = [(0.31, 0.5, 0.05), (1, 1, 0.06), (1.47, 0.7, 0.045), (2.09, 0.55, 0.035), (2.94, 0.3, 0.02)]
BLOCK_MODES = [(1, 1, 0.13), (1.58, 0.4, 0.07), (2.57, 0.35, 0.05), (4.2, 0.18, 0.03), (6.1, 0.08, 0.02)]
BAR_MODES = [(1, 1, 0.7), (3.01, 0.1, 0.2), (3.99, 0.3, 0.16), (9.2, 0.08, 0.05)]
CHIME_MODES = [(1, 0.7, 1.5), (1.002, 0.3, 1.3), (2.76, 0.3, 0.7), (5.4, 0.13, 0.3), (8.93, 0.05, 0.12)]
BELL_MODES = [
    (0.5, 0.22, 2.6), (1, 0.65, 2.4), (1.004, 0.35, 2.2), (2, 0.35, 1.4), (2.007, 0.15, 1.3),
    (3, 0.2, 0.8), (4.16, 0.12, 0.45), (5.43, 0.07, 0.3), (6.8, 0.04, 0.18),
]
GONG_MODES = [(1, 0.8, 3.4), (1.008, 0.35, 3), (2, 0.6, 2.8), (2.99, 0.45, 2.4), (4.03, 0.3, 2)]
DRUM_MODES = [(1, 1, 0.45), (1.59, 0.5, 0.25), (2.14, 0.4, 0.18), (2.65, 0.25, 0.12), (3.5, 0.15, 0.08)]


def strike(note, ring, modes, bend=None):
    return resonate(note.hertz, [(ratio, level, seconds * ring) for ratio, level, seconds in modes], bend)


def tile(note, ring, rng):
    """A glazed tile never lands flat: its second edge follows a few milliseconds after the first."""

    def edge():
        modes = [(ratio * rng.uniform(0.98, 1.02), level, seconds) for ratio, level, seconds in TILE_MODES]
        return layer([(0, strike(note, ring, modes)), (0, 0.5 * burst(rng, 0.012, 1500, 7000))])

    return 0.6 * layer([(0, edge()), (rng.uniform(0.009, 0.016), 0.35 * edge())])


def block(note, ring, rng):
    """A hollow wooden block."""
    return layer([(0, strike(note, ring, BLOCK_MODES)), (0, 0.25 * burst(rng, 0.02, 500, 3500))])


def bar(note, ring, rng):
    """A tuned bamboo bar under a soft mallet."""
    return layer([(0, fade(strike(note, ring, BAR_MODES), 0.002, 0)), (0, 0.12 * burst(rng, 0.025, 400, 2500))])


def chime(note, ring, rng):
    return layer([(0, strike(note, ring, CHIME_MODES)), (0, 0.06 * burst(rng, 0.008, 4000, 10000))])


def bell(note, ring, rng):
    return layer([(0, strike(note, ring, BELL_MODES)), (0, 0.06 * burst(rng, 0.015, 1500, 6000))])


def gong(note, ring, rng):
    """The dense upper modes bloom after the blow, as energy spreads through the plate."""
    upper = [(ratio, 0.5 / ratio, rng.uniform(1.4, 2.6)) for ratio in rng.uniform(4.5, 22, 28)]
    body = strike(note, ring, GONG_MODES, lambda clock: 1 + 0.012 * np.exp(-clock * 6))
    return 0.6 * layer([(0, fade(body, 0.008, 0)), (0, fade(strike(note, ring, upper), 0.25, 0))])


def drum(note, ring, rng):
    """The blow stretches the skin, so the pitch starts high and settles."""
    skin = strike(note, ring, DRUM_MODES, lambda clock: 1 + 0.35 * np.exp(-clock * 45))
    return layer([(0, skin), (0, 0.25 * burst(rng, 0.05, 200, 1800))])

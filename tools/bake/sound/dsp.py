"""Building blocks shared by the instruments and the mixer."""

import numpy as np
from scipy import signal

RATE = 44100
TAU = 2 * np.pi
HIGHEST_PARTIAL = 15000
NEPERS_IN_60_DB = 6.91


def samples(seconds):
    return int(round(seconds * RATE))


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def from_decibels(decibels):
    return 10 ** (decibels / 20)


def rms(sound):
    return np.sqrt(np.mean(np.square(sound)))


def decay(seconds):
    """An envelope that falls by 60 dB over its length."""
    return np.exp(-NEPERS_IN_60_DB * times(seconds) / seconds)


def fade(sound, in_seconds, out_seconds):
    """Equal-power fades, so that one fading out under another fading in keeps its level."""
    rise, fall = (min(samples(seconds), len(sound)) for seconds in (in_seconds, out_seconds))
    envelope = np.ones(len(sound))
    envelope[:rise] *= np.sin(np.linspace(0, TAU / 4, rise))
    envelope[len(sound) - fall :] *= np.cos(np.linspace(0, TAU / 4, fall))
    return sound * envelope


def layer(parts):
    """Sums (start in seconds, sound) pairs."""
    parts = [(samples(start), sound) for start, sound in parts]
    total = np.zeros(max(start + len(sound) for start, sound in parts))
    for start, sound in parts:
        total[start : start + len(sound)] += sound
    return total


def band_pass(sound, low, high):
    band = [low, min(high, HIGHEST_PARTIAL)]
    return signal.sosfilt(signal.butter(2, band, "bandpass", fs=RATE, output="sos"), sound)


def noise(rng, seconds, low, high):
    """A band of noise with an RMS of 1."""
    band = band_pass(rng.standard_normal(samples(seconds)), low, high)
    return band / rms(band)


def burst(rng, seconds, low, high):
    """The noise of a contact: a mallet, a fingernail, a crack."""
    return fade(noise(rng, seconds, low, high) * decay(seconds), 0.0003, 0)


def wander(rng, seconds, hertz):
    """A random curve between -1 and 1 that turns about `hertz` times a second."""
    points = rng.uniform(-1, 1, int(seconds * hertz) + 2)
    return np.interp(times(seconds) * hertz, np.arange(len(points)), points)


def phase_of(hertz):
    """The phase of an oscillator whose frequency is given sample by sample."""
    return TAU * np.cumsum(hertz) / RATE


def resonate(hertz, modes, bend=None):
    """A struck body: the sum of its modes, each (frequency ratio, level, seconds to die away).

    `bend` maps times to the factor by which all modes are then out of tune.
    """
    clock = times(max(seconds for _, _, seconds in modes))
    phase = phase_of(hertz * bend(clock)) if bend else TAU * hertz * clock
    sound = np.zeros(len(clock))
    for ratio, level, seconds in modes:
        if ratio * hertz < HIGHEST_PARTIAL:
            length = samples(seconds)
            sound[:length] += level * decay(seconds) * np.sin((ratio * phase[:length]).astype(np.float32))
    return fade(sound, 0.0004, 0.005)

"""Raw material of every sound. A sound is a mono array at RATE; times are seconds, pitches hertz."""
import zlib

import numpy as np

RATE = 44100


def reseed(name):
    """Makes chance depend on the name alone, so that adding a sound changes no other."""
    np.random.seed(zlib.crc32(name.encode()))


def between(low, high):
    return np.random.uniform(low, high)


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def length(sound):
    return len(sound) / RATE


def unit(sound):
    """Scales to a peak of 1, which lets recipes balance their layers with plain factors."""
    return sound / np.abs(sound).max()


def curve(seconds, *points):
    """Eases through evenly spaced points."""
    place = np.linspace(0, len(points) - 1, samples(seconds))
    eased = np.floor(place) + (1 - np.cos(np.pi * (place % 1))) / 2
    return np.interp(eased, range(len(points)), points)


def wobble(seconds, rate, depth):
    """A factor that swings about 1."""
    return 1 + depth * np.sin(2 * np.pi * rate * clock(seconds))


def phase_of(pitch):
    """The phase along a pitch contour, stretched to whole cycles so that a held tone loops."""
    cycles = np.cumsum(pitch) / RATE
    return 2 * np.pi * cycles * max(1, round(cycles[-1])) / cycles[-1]


def tone(seconds, *pitches, harmonics=(1,), vibrato=(0, 0)):
    """Glides through the pitches. Vibrato is (rate, depth)."""
    phase = phase_of(curve(seconds, *pitches) * wobble(seconds, *vibrato))
    return unit(sum(level * np.sin(n * phase) for n, level in enumerate(harmonics, 1)))


def shaped(sound, gain_at):
    """Filters by a function of frequency. The filter is circular, so a loop stays seamless."""
    hertz = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(sound) * gain_at(hertz), len(sound))


def band(sound, low, high):
    return unit(shaped(sound, lambda f: ((1 + (low / f) ** 4) * (1 + (f / high) ** 6)) ** -0.5))


def noise(seconds, low, high):
    return band(np.random.standard_normal(samples(seconds)), low, high)


def swell(sound, *levels):
    """Eases the volume through the levels; by default in and out."""
    return sound * curve(length(sound), *(levels or (0, 1, 0)))


def faded(sound, attack, release):
    t = clock(length(sound))
    ramp = np.minimum(np.minimum(t / attack, t[::-1] / release), 1)
    return sound * np.sin(ramp * np.pi / 2) ** 2


def struck(sound, attack=0.002):
    """Starts at once and dies away over its own length."""
    dying = np.exp(-np.linspace(0, 5.5, len(sound)))
    return unit(faded(sound * dying, attack, length(sound) / 5))


def at(seconds, sound):
    """Delays a layer of a mix."""
    return np.concatenate([np.zeros(samples(seconds)), sound])


def mix(*layers):
    total = np.zeros(max(map(len, layers)))
    for layer in layers:
        total[:len(layer)] += layer
    return total


def every(step, *sounds):
    """Starts the sounds one after another, a step apart."""
    return mix(*(at(step * n, sound) for n, sound in enumerate(sounds)))


def scatter(seconds, count, make):
    """Spreads sounds from make() unevenly over a time, each at its own volume."""
    starts = (np.arange(count) + np.random.uniform(0, 0.9, count)) * seconds / count
    return unit(mix(*(at(start, make() * between(0.35, 1)) for start in starts)))


def folded(sound, seconds):
    """Makes a seamless loop by laying whatever rings past the end over the start."""
    period = samples(seconds)
    return np.pad(sound, (0, -len(sound) % period)).reshape(-1, period).sum(axis=0)

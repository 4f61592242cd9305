"""A baby's voice, by formant synthesis: harmonics and breath, coloured by a small mouth."""
import numpy as np

from dsp import curve, faded, noise, phase_of, samples, shaped, unit, wobble

# letter: (first three formants, voice, breath). "A" is the vowel of "cat", "U" that of "cup".
PHONES = {
    "a": (1050, 1650, 3700, 1, 0), "A": (980, 2250, 3700, 1, 0), "e": (680, 2600, 3700, 0.9, 0),
    "i": (430, 3050, 3900, 0.7, 0), "o": (680, 1150, 3500, 0.9, 0), "u": (470, 1000, 3400, 0.75, 0),
    "U": (800, 1700, 3600, 0.9, 0), "m": (330, 1200, 3000, 0.35, 0), "n": (340, 1900, 3300, 0.35, 0),
    "l": (480, 1700, 3600, 0.5, 0), "w": (400, 850, 3300, 0.45, 0), "y": (380, 3100, 4000, 0.45, 0),
    "b": (320, 1000, 3000, 0.03, 0), "g": (330, 2200, 3000, 0.04, 0), "h": (850, 2000, 3600, 0.02, 0.4),
}
BANDWIDTHS = (220, 280, 400)
HARMONICS = 14


def mouth(hertz, formants):
    """How much of a frequency the mouth lets through."""
    gain = (1 + (hertz / 2500) ** 2) * (1 + (hertz / 3800) ** 10) ** -0.5
    for centre, width in zip(formants, BANDWIDTHS):
        gain = gain * centre ** 2 / np.hypot(centre ** 2 - hertz ** 2, width * hertz)
    return gain


def say(phones, seconds, *pitches, quaver=0.008, airy=0.07):
    """Glides through the phones and the pitches, each evenly spaced. Double a letter to hold it."""
    *formants, voice, breath = (curve(seconds, *track) for track in zip(*(PHONES[p] for p in phones)))
    # No living voice holds a pitch: without the jitter this is an organ.
    pitch = curve(seconds, *pitches) * wobble(seconds, 7, quaver) * (1 + 0.025 * noise(seconds, 5, 60))
    phase = phase_of(pitch)
    levels = [mouth(n * pitch, formants) / n ** 0.8 for n in range(1, HARMONICS + 1)]
    cords = sum(level * np.sin(n * phase) for n, level in enumerate(levels, 1)) / np.linalg.norm(levels, axis=0)
    air = unit(shaped(np.random.standard_normal(samples(seconds)),
                      lambda f: mouth(f, [track.mean() for track in formants]) / (1 + f / 2500)))
    sound = cords * voice * (1 + 0.15 * noise(seconds, 5, 40)) + 2 * air * (breath + airy * voice)
    return unit(faded(sound, min(0.025, seconds / 5), seconds / 3))


def chuckles(phones, count, pitch, step=0.16):
    """A run of laughs, each lower, slower and softer than the last."""
    return np.concatenate([
        0.88 ** n * say(phones, step * 1.04 ** n, *(pitch * 0.955 ** n * bend for bend in (1, 1.1, 0.88)), airy=0.14)
        for n in range(count)])


def sobs(pitch, vowel):
    """About two seconds of soft crying: two catches of the breath and a falling wail."""
    catch = chuckles("h" + vowel * 2, 2, pitch, 0.2)
    wail = say("w" + vowel * 4 + "U", 1.05, pitch, pitch * 1.22, pitch * 1.12, pitch * 0.8, quaver=0.035)
    return np.concatenate([0.6 * catch, wail, np.zeros(samples(0.1)), 0.12 * say("hh", 0.22, pitch)])

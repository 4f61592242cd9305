"""Trims and levels sounds, so that none startles and none is lost under the others."""
import numpy as np

from dsp import RATE, faded, samples, shaped

CEILING = 10 ** (-2.5 / 20)  # Leaves the encoder room to overshoot and still stay under -1 dB.
SILENCE = 10 ** (-46 / 20)
# Speech has the odd plosive far above its words; pressing that down by up to 6 dB is not heard.
PEAK_ROOM = 10 ** (6 / 20)
PEAK_HOLD = 0.005


def block_powers(sound, seconds):
    """Mean power of overlapping blocks, weighted as the ear hears (close to BS.1770's K curve)."""
    def ear(f):
        return f ** 2 / (f ** 2 + 38 ** 2) * np.sqrt((1 + 2.51 * (f / 1680) ** 4) / (1 + (f / 1680) ** 4))

    size = samples(seconds)
    energy = np.cumsum(shaped(np.pad(sound, (1, max(0, size - len(sound)))), ear) ** 2)
    return (energy[size:] - energy[:-size])[::size // 8] / size


def lufs(power):
    return -0.691 + 10 * np.log10(power)


def loudness(sound):
    """Over the whole sound, leaving out its pauses: the measure for speech and music."""
    powers = block_powers(sound, 0.4)
    return lufs(powers[powers > powers.mean() / 10].mean())


def loudest_moment(sound):
    """The measure for effects, which are judged by their loudest fifth of a second."""
    return lufs(block_powers(sound, 0.2).max())


def levelled(sound, target, measure):
    """Brings the sound to the target in LUFS, or as near as its peaks allow."""
    return sound * min(10 ** ((target - measure(sound)) / 20), CEILING / np.abs(sound).max())


def limited(sound, ceiling):
    """Presses every peak down to the ceiling, with a gain that eases in and out over a few milliseconds.

    Each peak's cut is held for PEAK_HOLD on both sides before it is smoothed over no more than that, so the
    smoothed cut is still at least as deep as every sample under it needs.
    """
    reach = samples(PEAK_HOLD)
    over = np.pad(np.maximum(np.abs(sound) / ceiling, 1), reach, mode="edge")
    held = np.lib.stride_tricks.sliding_window_view(over, 2 * reach + 1).max(axis=1)
    window = np.hanning(2 * reach + 3)[1:-1]
    cut = np.convolve(np.pad(held, reach, mode="edge"), window / window.sum(), mode="valid")
    return sound / np.maximum(cut, 1)


def spoken_level(sound, target):
    """A line whose level a few loud peaks would hold back has them pressed down, by PEAK_ROOM at most."""
    pressed = 1
    for _ in range(3):  # Pressing takes a little loudness with the peaks, which the next round wins back.
        peak = np.abs(sound).max()
        room = min(peak * 10 ** ((target - loudness(sound)) / 20) / CEILING, PEAK_ROOM / pressed)
        if room < 1.01:
            break
        sound = limited(sound, peak / room)
        pressed *= room
    return levelled(sound, target, loudness)


def without_rumble(sound):
    return shaped(sound, lambda f: (1 + (60 / f) ** 8) ** -0.5)


def trimmed(sound):
    """Cuts the silence off both ends and leaves no click at either."""
    sound = without_rumble(np.pad(sound, RATE // 10))
    heard = np.flatnonzero(np.abs(sound) > SILENCE * np.abs(sound).max())
    return faded(sound[max(0, heard[0] - samples(0.004)):heard[-1] + samples(0.02)], 0.004, 0.02)

"""Everyday noises that the recipes are put together from. Each peaks at about 1."""
import numpy as np

from dsp import (at, band, between, curve, every, mix, noise, phase_of, scatter,
                 shaped, struck, swell, tone, unit, wobble)

PENTATONIC = (1047, 1175, 1319, 1568, 1760, 2093, 2349, 2637, 3136)


def ringing(pitch, seconds, overtones):
    """A struck body. Overtones are (ratio, level); the higher die sooner."""
    return unit(mix(*(level * struck(tone(seconds / ratio ** 0.7, pitch * ratio))
                      for ratio, level in ((1, 1), *overtones))))


def knock(pitch, seconds=0.11):
    """Wood or hard plastic."""
    body = ringing(pitch, seconds, ((1.58, 0.5), (2.46, 0.35), (3.9, 0.15)))
    return unit(mix(body, 0.3 * struck(noise(0.015, pitch, pitch * 4))))


def clink(pitch, seconds=0.3):
    """China or glass."""
    return ringing(pitch, seconds, ((1.51, 0.4), (2.32, 0.3), (3.1, 0.1)))


def chime(pitch, seconds=0.5):
    return ringing(pitch, seconds, ((2, 0.2), (3, 0.06)))


def thud(pitch, seconds=0.2):
    """Something soft lands. The harmonics keep it audible on a tablet's speaker."""
    body = tone(seconds, pitch * 1.6, pitch, pitch * 0.9, pitch * 0.8, harmonics=(1, 0.5, 0.25))
    return unit(mix(struck(body, 0.004), 0.4 * struck(noise(seconds / 2, 200, 1100))))


def pop(pitch, seconds=0.08):
    return unit(mix(struck(tone(seconds, pitch * 0.6, pitch * 1.3, pitch * 1.5)),
                    0.25 * struck(noise(0.012, 800, 3500))))


def bubble(pitch, seconds=0.11):
    return struck(tone(seconds, pitch, pitch * 1.5, pitch * 2.1), 0.005)


def bubbling(seconds, count, low=350, high=900):
    return scatter(seconds, count, lambda: bubble(between(low, high), between(0.05, 0.13)))


def water(seconds):
    """A stream: countless tiny bubbles over a soft hiss."""
    drops = scatter(seconds, round(seconds * 110), lambda: bubble(between(600, 2200), between(0.015, 0.05)))
    return unit(mix(drops, 0.45 * noise(seconds, 700, 4000)))


def splash(seconds=0.6):
    return unit(mix(struck(noise(seconds, 500, 3800), 0.02), 0.6 * bubble(260, 0.16),
                    at(0.06, 0.5 * swell(bubbling(seconds, 14, 500, 1500), 1, 0.6, 0.1))))


def whoosh(seconds, *centres):
    """Air, with its colour moving through the centres."""
    rush = noise(seconds, 20, min(centres) * 0.7) * np.sin(phase_of(curve(seconds, *centres)))
    return unit(swell(rush))


def rub(seconds, strokes, low, high):
    """To and fro, the back stroke duller than the forward one."""
    step = seconds / strokes
    colours = (between(0.9, 1.1) * (0.72 if n % 2 else 1) for n in range(strokes))
    return unit(every(step, *(swell(noise(step * 1.3, low * c, high * c), 0, 1, 0.7, 0) for c in colours)))


def grains(seconds, count, low, high):
    """Powder, sand, beads or crumbs."""
    return scatter(seconds, count, lambda: struck(noise(between(0.008, 0.025), low, high), 0.001))


def shake(low=1800, high=5000):
    return unit(swell(grains(0.11, 22, low, high), 0.3, 1, 0.2))


def crunch(pitch=1500):
    return unit(mix(swell(grains(0.13, 14, pitch * 0.5, pitch * 2), 1, 0.7, 0.2), 0.4 * thud(pitch / 8, 0.1)))


def clap(pitch=1100):
    return unit(mix(0.5 * struck(noise(0.02, pitch * 0.7, pitch * 2)),
                    at(0.008, struck(noise(0.11, pitch * 0.6, pitch * 1.8)))))


def creak(seconds, body, *rates):
    """Wood that sticks and slips at the given rates, ringing at the pitch of its body."""
    slips = np.diff(np.floor(phase_of(curve(seconds, *rates)) / (2 * np.pi)), prepend=0)
    slips *= np.random.uniform(0.7, 1, len(slips))
    rung = shaped(slips, lambda f: sum(level / (1 + 14j * (f / (body * ratio) - body * ratio / f))
                                       for ratio, level in ((1, 1), (1.7, 0.5), (2.9, 0.2))))
    return unit(swell(band(rung, 150, 3000), 0, 1, 0.8, 0))


def squeak(seconds, *pitches):
    """Rubber, or a wet finger on glass."""
    return swell(tone(seconds, *pitches, harmonics=(1, 0.4, 0.2, 0.06), vibrato=(38, 0.015)), 0, 1, 0.8, 0)


def whistle(seconds, *pitches):
    """A slide whistle, for things that fly or fall."""
    return swell(tone(seconds, *pitches, harmonics=(1, 0.08), vibrato=(7, 0.012)), 0, 1, 0.8, 0.6, 0)


def boing(pitch, seconds=0.45):
    return struck(tone(seconds, pitch, pitch * 1.5, pitch * 1.6, harmonics=(1, 0.4, 0.15), vibrato=(17, 0.13)), 0.006)


def quack(pitch, seconds=0.17):
    reed = tone(seconds, pitch, pitch * 1.15, pitch * 0.85, harmonics=[n ** -0.5 for n in range(1, 12)])
    return swell(band(reed, 900, 2300), 0, 1, 0.9, 0.6, 0)


def sparkle(seconds, count):
    return swell(scatter(seconds, count, lambda: chime(np.random.choice(PENTATONIC[3:]), 0.35)), 1, 0.8, 0.3)


def buzz(seconds, *pitches):
    """Wings. Ends where it starts, so that it loops."""
    wings = tone(seconds, *pitches, pitches[0], harmonics=[1 / n for n in range(1, 12)], vibrato=(9, 0.012))
    return band(wings, 250, 2000) * wobble(seconds, 2 / seconds, 0.25)


def motor(seconds, *pitches):
    hum = tone(seconds, *pitches, harmonics=(0.7, 1, 0.5, 0.45, 0.2, 0.15, 0.1), vibrato=(5, 0.015))
    return unit(hum + 0.9 * noise(seconds, 300, 1700) * wobble(seconds, 15, 0.5))


def breath(seconds, low=400, high=1500):
    return swell(noise(seconds, low, high), 0, 1, 0.6, 0)


def gulp(pitch=260):
    return unit(mix(swell(tone(0.09, pitch * 1.4, pitch * 0.7, harmonics=(1, 0.4))), at(0.09, bubble(pitch, 0.14))))


def smack(pitch=900):
    """Lips part."""
    return unit(mix(swell(noise(0.07, pitch, pitch * 2.5), 0, 0.15, 0.3, 0), at(0.05, pop(pitch, 0.05))))

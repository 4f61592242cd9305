"""The table of looping effects. A row is `name: (seconds, recipe, decibels louder or softer)`.

Whatever a recipe makes past its seconds is laid over the start. A steady layer (noise,
buzz) must last exactly the loop.
"""
from babble import say, sobs
from band import CELESTA, KALIMBA, MARIMBA, MUSIC_BOX, PIZZICATO, XYLOPHONE, play
from dsp import at, every, faded, folded, mix, noise
from foley import (breath, bubbling, buzz, clink, grains, motor, quack, rub, shake, squeak, water,
                   whistle)


def crying(pitch, vowel):
    """A sob, a whimper and a long rest, for a baby who may be left waiting."""
    def recipe():
        whimper = say("mmUm", 0.6, pitch * 0.9, pitch, pitch * 0.75, quaver=0.03)
        return mix(sobs(pitch, vowel), at(2.9, 0.4 * whimper))

    return 6, recipe, -5


LOOPS = {
    # Runs up and down, because the kitchen plays it once a tap and the washing machine loops it.
    "Blender": (1.4, lambda: faded(motor(1.4, 110, 190, 200, 195, 120) + 0.3 * folded(bubbling(1.4, 20), 1.4), 0.12, 0.3), -1),
    "bubbles": (8, lambda: mix(bubbling(8, 46, 300, 850), 0.08 * noise(8, 150, 600)), -5),
    "Dush": (4, lambda: mix(0.7 * water(4), noise(4, 1200, 4500)), -2),
    "CleenFace": (1.8, lambda: rub(1.8, 6, 700, 2600), -5),
    "sponge": (2, lambda: mix(rub(2, 6, 500, 2000), 0.3 * every(0.667, *(squeak(0.17, p, p * 1.25) for p in (900, 1020, 840)))), -4),
    "PencilDrawing": (2, lambda: mix(rub(2, 10, 1600, 4200), 0.35 * grains(2, 120, 1500, 4000)), -7),
    "FetlockDrawing": (2, lambda: rub(2, 8, 350, 1500), -5),
    "snailMovement": (2.4, lambda: mix(0.6 * rub(2.4, 4, 300, 900), 0.5 * bubbling(2.4, 16, 220, 420),
                                       0.3 * every(1.2, squeak(0.4, 380, 520), squeak(0.4, 420, 560))), -5),
    "Fly_sound": (4, lambda: buzz(4, 190, 215, 180, 230, 200, 175, 210), -3),
    "buzzing mosquito_sound": (4, lambda: buzz(4, 520, 580, 500, 610, 540, 570), 2),
    "SleepMollo": (3.6, lambda: mix(breath(1.3, 350, 1200), at(1.55, mix(0.6 * breath(1.3, 600, 1800), 0.12 * whistle(1.1, 760, 540)))), -9),

    # The house's zones, heard while a baby waits in one. The notes fit the house's music.
    "zoneDinner": (4, lambda: mix(0.6 * bubbling(4, 22, 200, 420), at(0.1, every(0.25, clink(1568), 0.7 * clink(1568), clink(2093))),
                                  at(2, 0.7 * play(MARIMBA, "egec", 0.25))), -4),
    "zoneBed": (6, lambda: mix(play(MUSIC_BOX, "g2e2g2c'4a2g4", 0.3, 1), 0.1 * every(3, breath(1.6), breath(1.6))), -5),
    "zoneBath": (4, lambda: mix(0.5 * water(4), 0.7 * bubbling(4, 14), at(1.5, 0.5 * every(0.25, quack(560), quack(500)))), -4),
    "zoneChangingTable": (4, lambda: mix(play(KALIMBA, "cegzagez", 0.25), at(2.2, 0.4 * rub(1, 4, 900, 3000)),
                                         at(3.4, 0.4 * play(CELESTA, "c'", ring=0.5))), -4),
    "zoneGameRoom": (4, lambda: mix(play(XYLOPHONE, "cegegac'zagegdec", 0.25), 0.6 * play(PIZZICATO, "C2G,2C2G,2C2G,2C2G,2", 0.25),
                                    at(0.25, 0.25 * every(0.5, *(shake() for _ in range(8))))), -4),

    "crying_Tiba": crying(460, "a"),
    "crying_Kitty": crying(560, "A"),
    "crying_Puppy": crying(410, "o"),
    "crying_Panda": crying(360, "U"),
    "crying_Giraffe": crying(435, "e"),
    "crying_Unicorn": crying(510, "i"),
}

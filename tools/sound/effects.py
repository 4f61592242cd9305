"""The table of effects. A row is `name: recipe` or `name: (recipe, decibels louder or softer)`."""
from babble import chuckles, say, sobs
from band import (CELESTA, FLUTE, GLOCKENSPIEL, GUITAR, HARP, HORN, KALIMBA, MARIMBA, MUSIC_BOX,
                  PIZZICATO, SLAP_BASS, TRUMPET, VIBRAPHONE, XYLOPHONE, play)
from dsp import at, every, mix, noise, struck, swell, wobble
from foley import (boing, breath, bubble, bubbling, chime, clap, clink, creak, crunch, grains, gulp,
                   knock, pop, quack, rub, shake, smack, sparkle, splash, squeak, thud, water,
                   whistle, whoosh)

MENUS = {
    "Button - Click": (lambda: mix(pop(620), 0.4 * knock(930, 0.06)), -2),
    "Click": (lambda: every(0.045, knock(1050, 0.05), 0.7 * knock(780, 0.07)), -3),
    "ClickPanelLeftItem": lambda: mix(play(MARIMBA, "g", ring=0.25), 0.4 * pop(520)),
    "ClickRightPanelItem": lambda: mix(play(MARIMBA, "eg", 0.06, 0.25), 0.3 * pop(700)),
    "ShowRightPanel": (lambda: mix(whoosh(0.5, 500, 1300), at(0.38, 0.6 * pop(480))), -3),
    "ShowCloudNews": lambda: every(0.12, 0.5 * bubble(392), 0.7 * bubble(494), bubble(587, 0.22)),
    "Coin": (lambda: every(0.025, 0.6 * chime(1568, 0.04), chime(2093, 0.08)), -7),
    "success": lambda: mix(play(CELESTA, "egc'2"), at(0.2, 0.2 * sparkle(0.4, 4))),
    "tadam6": (lambda: mix(play(MARIMBA, "G[ce]z[egc']4", 0.11), 0.6 * play(GLOCKENSPIEL, "z3c'4", 0.11),
                           at(0.35, 0.25 * sparkle(0.9, 9))), 2),
    "tadam67": (lambda: mix(play(TRUMPET, "GGG[EGc]2z[Gce]5", 0.11), 0.7 * play(CELESTA, "z6egc'e'2", 0.11),
                            at(0.7, 0.25 * sparkle(1, 10))), 1),
    "vshoooh": (lambda: whoosh(0.7, 450, 1700, 900), -4),
    "blestki": (lambda: sparkle(1.1, 16), -2),
}

HOUSE = {
    "knopka": (lambda: mix(pop(430, 0.1), 0.4 * squeak(0.07, 800, 1000)), -2),
    "throwOut": lambda: mix(0.6 * whoosh(0.4, 700, 1400, 600), 0.3 * whistle(0.42, 500, 900, 600), at(0.45, thud(200))),
    "CREAK1": (lambda: creak(0.42, 520, 45, 80, 95), -5),
    "CREAK2": (lambda: creak(0.42, 440, 90, 70, 40), -5),
}

KITCHEN = {
    "knockstable": (lambda: mix(knock(240, 0.15), 0.6 * thud(140, 0.13)), -2),
    "unscrew": (lambda: mix(0.6 * every(0.045, *(knock(900 + 70 * n, 0.035) for n in range(7))), at(0.36, pop(560))), -3),
    "Strew": (lambda: swell(grains(1.2, 260, 1500, 4500), 0, 1, 1, 0.6, 0), -4),
    "FruitDown": lambda: every(0.27, *(mix(thud(p), 0.6 * bubble(p * 1.7)) for p in (190, 240, 210, 270))),
    "shakeBotle": lambda: every(0.2, *(mix(0.6 * whoosh(0.18, p, p * 1.6), bubbling(0.13, 5, p * 0.5, p)) for p in (900, 650, 950, 620))),
    "stirSpoon": (lambda: mix(0.5 * rub(0.7, 2, 300, 1100), 0.4 * bubbling(0.7, 5, 220, 400),
                              every(0.36, 0.6 * clink(1750, 0.2), 0.45 * clink(1900, 0.2))), -2),
    "pourInBotle": lambda: swell(mix(0.4 * water(1.7), every(0.12, *(bubble(280 * 1.065 ** n) for n in range(14)))), 0.5, 1, 1, 1, 0.3),
    "plateSink": lambda: mix(splash(0.6), at(0.1, 0.5 * every(0.11, clink(1250), 0.5 * clink(1420)))),
    "throwGarbage": (lambda: mix(whoosh(0.5, 800, 1600), 0.4 * whistle(1.1, 550, 1000, 900, 520)), -3),
    "SalfetkaInMusor": lambda: mix(0.6 * swell(grains(0.2, 25, 900, 3500), 1, 0), thud(170), at(0.2, 0.5 * knock(420))),
    "blow with a clap_sound 1": lambda: mix(clap(950), 0.6 * thud(220, 0.12), at(0.06, 0.3 * boing(330, 0.35))),
}

BATHROOM = {
    "ThrowGame": lambda: mix(0.7 * whoosh(0.45, 600, 1500), 0.5 * whistle(0.55, 420, 780, 1050)),
    "BotlePuz": lambda: mix(pop(380, 0.12), at(0.14, 0.6 * bubbling(0.45, 6, 500, 1000))),
    "Tuk": (lambda: every(0.14, knock(680, 0.08), 0.7 * knock(720, 0.08)), -3),
    "Duth": (lambda: mix(breath(0.8, 500, 1900), at(0.35, 0.5 * bubbling(0.7, 7, 700, 1400))), -3),
    "Duck": lambda: every(0.26, quack(520), quack(470, 0.2)),
    "WashMollo": (lambda: mix(rub(0.55, 2, 700, 2600), 0.6 * bubbling(0.55, 12, 900, 1900)), -4),
    "tube": lambda: mix(0.6 * creak(0.25, 700, 60, 150), 0.4 * whoosh(0.25, 1500, 800), at(0.22, bubble(340, 0.15))),
    "PistolPuz": (lambda: mix(0.5 * struck(noise(0.1, 900, 3000), 0.01), every(0.05, bubble(420), bubble(640, 0.16))), 2),
    "Burst": lambda: mix(pop(880, 0.07), 0.5 * struck(noise(0.05, 900, 3500)), at(0.03, 0.2 * chime(2093, 0.2))),
    "closediaper": (lambda: swell(grains(0.25, 45, 900, 3400), 0.3, 0.7, 1, 0.2), -3),
    "Prusupka": (lambda: every(0.22, *(mix(struck(noise(0.25, 1200, 4000), 0.03), 0.3 * thud(p, 0.08)) for p in (300, 340))), -4),
}

BEDROOM = {
    "OffOdialko": (lambda: mix(whoosh(0.55, 500, 1100, 600), 0.4 * rub(0.45, 3, 900, 2800)), -3),
    "ClickConstructorItem": lambda: mix(play(KALIMBA, "a", ring=0.3), 0.3 * knock(880, 0.05)),
    "ConfirmMobil": lambda: mix(play(VIBRAPHONE, "g[c'e']2", 0.11, 0.4), 0.3 * knock(700, 0.06)),
}

GAME_ROOM = {
    "OpenBox": lambda: mix(0.5 * rub(0.15, 1, 500, 1800), at(0.12, pop(340, 0.13)), at(0.15, 0.7 * play(HARP, "cegc'e'g'", 0.05))),
    "CloseBox": lambda: mix(0.4 * whoosh(0.2, 1000, 500), at(0.16, mix(thud(180), 0.5 * knock(330)))),
    "SwipePuzzle": lambda: mix(0.7 * whoosh(0.18, 900, 1800), 0.6 * bubble(480, 0.14)),
    "RightPuzzl": lambda: mix(0.6 * knock(640, 0.07), at(0.04, play(XYLOPHONE, "gc'", 0.1, 0.35))),
    "NoRightPuzzle": (lambda: play(MARIMBA, "EC", 0.16, 0.3), -3),
    "rattleFly": lambda: mix(swell(every(0.12, *(shake() for _ in range(6))), 1, 0.7, 0.1), 0.35 * whistle(0.75, 600, 1100, 750)),
    "Cubedown": (lambda: mix(0.6 * knock(820, 0.05), 0.7 * whistle(0.38, 900, 480)), -3),
    "LostCube": lambda: mix(every(0.13, knock(520), 0.8 * knock(430), 0.6 * knock(470), 0.4 * knock(360)),
                            at(0.3, 0.7 * play(PIZZICATO, "GEC", 0.15, 0.3))),
    "CubeEnd": lambda: mix(thud(150, 0.3), at(0.04, 0.8 * every(0.075, *(0.85 ** n * knock(p) for n, p in enumerate((560, 410, 640, 480, 370, 590, 440, 520)))))),
}

# One for each costume, in the order of the wardrobe.
COSTUMES = {
    "zandor": lambda: mix(play(SLAP_BASS, "C,CE,EF,FG,G", 0.14, 0.2), 0.5 * play(VIBRAPHONE, "z[eg]z[eg]z[fa]z[gb]", 0.14, 0.3),
                          0.5 * every(0.28, *(thud(130) for _ in range(4)))),
    "Dragon": lambda: mix(say("waaoo", 0.8, 170, 260, 220, 140, airy=0.3) * wobble(0.8, 28, 0.6), at(0.6, whoosh(0.6, 900, 500))),
    "clothesStars": lambda: mix(play(CELESTA, "gac'd'e'g'2", 0.07), at(0.2, 0.4 * sparkle(0.8, 9))),
    "clothesWather": lambda: mix(0.7 * splash(), at(0.15, every(0.1, *(bubble(p) for p in (392, 440, 523, 587, 659, 784))))),
    "clothesYellow": lambda: play(FLUTE, "gc'ge'd'c'2", 0.11, 0.3),
    "unicorn": lambda: mix(0.6 * every(0.11, *(knock(p, 0.07) for p in (760, 560, 620, 760, 560, 620))), at(0.4, play(HARP, "gbd'g'b'2", 0.07))),
    "knight": lambda: mix(play(HORN, "CCG2EG[Ec]4", 0.12, 0.4), 0.3 * clink(1500)),
    "sombrero": lambda: mix(play(GUITAR, "[CEG]2[CEG][CEG][CFA]2[B,DG]2[CEGc]3", 0.11, 0.4), 0.3 * every(0.22, *(shake() for _ in range(5)))),
    "santa": lambda: mix(chuckles("hoou", 3, 230, 0.27), 0.4 * every(0.055, *(clink(2300 + 170 * (n * 3 % 5), 0.18) for n in range(20)))),
    "SuperMen": lambda: mix(0.6 * whoosh(0.6, 500, 1800), at(0.2, play(TRUMPET, "DFA[FAd]4", 0.1, 0.4))),
    "Hellow": lambda: mix(play(VIBRAPHONE, "CE^Gce^gc'3", 0.08), at(0.5, 0.4 * sparkle(0.6, 6))),
}


def nibbles(count, pitch, step, ending):
    """A fish takes some bites and finishes with a noise of its own."""
    return every(step, *(mix(pop(pitch * (1.12 if n % 2 else 1)), 0.4 * crunch(pitch * 3)) for n in range(count)), ending)


def blinks(count, pitch):
    return every(0.2, *(mix(bubble(pitch * 1.12 ** n, 0.08), 0.4 * chime(pitch * 2, 0.16)) for n in range(count)))


AQUARIUM = {
    "showPurchasablePanel": (lambda: mix(whoosh(0.32, 600, 1400), 0.6 * every(0.08, bubble(400), bubble(520), bubble(680))), -3),
    "hidePurchasablePanel": (lambda: mix(whoosh(0.32, 1400, 600), 0.6 * every(0.08, bubble(640), bubble(490), bubble(370))), -4),
    "itemSetInPlace": lambda: mix(0.8 * bubble(300, 0.16), at(0.06, play(KALIMBA, "eg2", 0.08, 0.35))),
    "sand": (lambda: mix(swell(grains(0.55, 130, 600, 2600), 0, 1, 0.6, 0), 0.3 * bubbling(0.5, 3)), -3),
    "snailEating": (lambda: every(0.21, crunch(1300), crunch(1100), crunch(1400), crunch(1150), 0.7 * gulp(380)), -2),
    "magicStar1": lambda: mix(play(GLOCKENSPIEL, "cegc'2", 0.07), 0.3 * sparkle(0.7, 7)),
    "magicStar2": lambda: mix(play(MUSIC_BOX, "dgbd'g'2", 0.07), 0.3 * sparkle(0.8, 8)),
    "disgust1": lambda: say("iiyuuu", 0.65, 430, 480, 330, 280),
    "disgust2": lambda: mix(say("yUUUg", 0.33, 400, 440, 300), at(0.36, 0.3 * struck(noise(0.06, 1300, 2800)))),
    "disgust3": lambda: say("bleeAh", 0.55, 380, 370, 260, quaver=0.04),
    "disgust4": lambda: every(0.27, say("UU", 0.17, 460, 480), say("oou", 0.36, 370, 340, 320)),
    "blinkingEyesInGrotto1": (lambda: blinks(2, 700), -4),
    "blinkingEyesInGrotto2": (lambda: blinks(3, 840), -4),
    "blinkingEyesInGrotto3": (lambda: mix(blinks(2, 560), at(0.4, 0.6 * say("huu", 0.3, 420, 560))), -4),
    "blinkingEyesInGrotto4": (lambda: mix(blinks(1, 950), at(0.2, 0.6 * chuckles("hii", 3, 760, 0.11))), -4),
    "jarOpening": (lambda: mix(0.6 * creak(0.25, 950, 40, 70), at(0.25, pop(470, 0.11))), -2),
    "jarPouring": (lambda: mix(every(0.2, *(shake(1100, 3600) for _ in range(4))), at(0.25, 0.5 * bubbling(0.8, 10, 800, 1500))), -2),
    "jarHiding": (lambda: mix(whoosh(0.35, 1300, 550), 0.5 * whistle(0.35, 760, 420)), -4),
    "fishEating1": lambda: nibbles(3, 480, 0.2, gulp(300)),
    "fishEating2": lambda: nibbles(4, 620, 0.15, bubble(520, 0.2)),
    "fishEating3": lambda: nibbles(2, 380, 0.27, 0.7 * say("mmm", 0.4, 420, 540, 400)),
    "fishEating4": lambda: nibbles(5, 720, 0.12, smack(1000)),
    "fishEating5": lambda: nibbles(3, 420, 0.23, bubbling(0.35, 5)),
    "fishEating6": lambda: nibbles(2, 560, 0.19, 0.7 * say("yUUmm", 0.4, 520, 620, 480)),
    "fishEating7": lambda: nibbles(4, 340, 0.21, gulp(220)),
    "fishEating8": lambda: nibbles(3, 680, 0.16, 0.6 * boing(420, 0.3)),
    "fishEating9": lambda: nibbles(1, 500, 0.2, 0.7 * chuckles("noom", 3, 520, 0.2)),
    "fishEating10": lambda: nibbles(6, 590, 0.11, gulp(400)),
    "fishEating11": lambda: nibbles(3, 400, 0.18, 0.6 * say("aah", 0.35, 560, 420)),
    "fishEating12": lambda: nibbles(4, 530, 0.17, every(0.14, smack(800), smack(1100))),
}

# A clip event whose name holds "sound" plays the effect of that name.
BABIES = {
    "laugh_sound": lambda: chuckles("haaU", 5, 520, 0.17),
    "laugh2_sound": lambda: every(0.3, say("iiA", 0.28, 520, 760, 680), chuckles("hAA", 5, 620, 0.14)),
    "giggle_sound": lambda: chuckles("hii", 5, 690, 0.115),
    "coo_sound": lambda: every(0.24, 0.8 * say("aaU", 0.22, 400, 430), say("guuuu", 0.5, 430, 530, 480, 410)),
    "whine_sound": (lambda: every(0.36, say("nee", 0.28, 440, 500, 430), say("neeem", 0.6, 450, 540, 480, 390, quaver=0.025)), -2),
    "cry_sound": (lambda: sobs(450, "A"), -2),
    "angry_sound": lambda: every(0.27, say("mmUm", 0.22, 330, 380, 320, airy=0.2), say("nAAA", 0.42, 400, 470, 310, airy=0.2)),
    "refuse_sound": lambda: every(0.26, say("nUU", 0.19, 450, 480), say("UUm", 0.25, 380, 320)),
    "yawn_sound": (lambda: mix(say("haaaaoou", 1.2, 400, 540, 470, 340, 280, airy=0.25), at(1.22, 0.4 * say("mUm", 0.25, 320, 290))), -2),
    "chew_sound": (lambda: every(0.27, *(mix(0.5 * crunch(1100), say("nUm", 0.22, p, p * 0.9)) for p in (400, 370, 410))), -2),
    "gulp_sound": (lambda: gulp(270), -2),
    "suck_sound": (lambda: every(0.3, *(mix(smack(p), 0.4 * say("mm", 0.14, 370, 400)) for p in (760, 860, 720))), -5),
    "yum_sound": lambda: mix(0.6 * smack(), at(0.14, say("yUUmmmm", 0.75, 400, 560, 500, 380))),
    "hiccup_sound": lambda: mix(say("hii", 0.13, 480, 620, 860), at(0.13, 0.4 * pop(700, 0.05))),
    "wow_sound": lambda: say("wuaaaou", 0.75, 380, 560, 600, 400),
    "interested_sound": lambda: say("ooo", 0.42, 400, 410, 600),
    "interested2_sound": lambda: say("wuiiiii", 0.8, 430, 680, 760, 560),
    "tfu_sound": (lambda: mix(thud(170, 0.18), at(0.03, 0.6 * say("uuh", 0.2, 430, 330))), -2),
    "tfu2_sound": (lambda: mix(0.7 * struck(noise(0.2, 300, 1400), 0.015), boing(210, 0.3)), -2),
    "clap_sound": lambda: every(0.24, clap(1250), 0.85 * clap(1400), clap(1300)),
    "kick_sound": lambda: mix(thud(190, 0.16), 0.5 * knock(380), 0.5 * say("haa", 0.18, 480, 540)),
    "throw_sound": lambda: mix(0.7 * say("hUUb", 0.2, 420, 560), at(0.1, whoosh(0.35, 700, 1500))),
    "rattle_sound": lambda: every(0.2, *(mix(shake(low, low * 3), 0.35 * knock(low * 0.6, 0.04)) for low in (1700, 1350) * 4)),
    "splash_sound": lambda: every(0.2, splash(0.45), 0.6 * splash(0.55)),
    "sing_sound": lambda: every(0.3, *(say("laaa", d, p, p, quaver=0.015) for p, d in ((392, 0.3), (440, 0.3), (523, 0.3), (440, 0.3), (523, 0.6)))),
    "ouch_sound": lambda: say("aaouu", 0.42, 560, 680, 480, 400),
    "sneeze_sound": lambda: mix(0.5 * every(0.32, say("haa", 0.22, 420, 480), say("haa", 0.28, 480, 600)),
                                at(0.72, 0.8 * struck(noise(0.2, 2200, 5000), 0.01)), at(0.8, say("iuu", 0.24, 640, 400))),
}

EFFECTS = MENUS | HOUSE | KITCHEN | BATHROOM | BEDROOM | GAME_ROOM | COSTUMES | AQUARIUM | BABIES

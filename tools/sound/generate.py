#!/usr/bin/python3
"""Regenerates the game's sounds: all of them, or those whose names (or patterns) are given."""
import sys
from fnmatch import fnmatchcase
from functools import partial
from multiprocessing import Pool

import band
import dsp
import files
import narrator
from effects import EFFECTS
from loops import LOOPS
from mastering import levelled, loudest_moment, loudness, spoken_level, trimmed, without_rumble

VOICE_LUFS = -18
MUSIC_LUFS = -18
EFFECT_LUFS = -19
PROCESSES = 3
TUNES = {"Kid lounge 4": "house.abc", "Kid lounge 2": "lullaby.abc", "MusBox_melody": "music_box.abc"}
RATING_PROMPT = "quv_rateme_dialogue"


def voice_path(name, language):
    return files.RESOURCES / "Sounds" / "MultiLanguage" / language / f"{name}.ogg"


def shared_path(name):
    return files.RESOURCES / "Sounds" / "NonLanguage" / f"{name}.ogg"


def make_voice(name):
    for language, text in narrator.lines()[name].items():
        sound = spoken_level(trimmed(narrator.speak(text, language)), VOICE_LUFS)
        files.write_ogg(voice_path(name, language), sound)
        if name == RATING_PROMPT:  # The rating dialogue keeps a fall-back of its own.
            files.write_ogg(files.RESOURCES / "RateMeModuleRes" / f"rateme_{language}.ogg", sound)


def make_effect(name):
    row = EFFECTS[name]
    recipe, louder = row if isinstance(row, tuple) else (row, 0)
    files.write_ogg(shared_path(name), levelled(trimmed(recipe()), EFFECT_LUFS + louder, loudest_moment))


def make_loop(name):
    seconds, recipe, louder = LOOPS[name]
    sound = without_rumble(dsp.folded(recipe(), seconds))
    files.write_ogg(shared_path(name), levelled(sound, EFFECT_LUFS + louder, loudest_moment))


def make_tune(name):
    sound = without_rumble(band.tune(files.HERE / "tunes" / TUNES[name]))
    files.write_ogg(shared_path(name), levelled(sound, MUSIC_LUFS, loudness))


def makers():
    tables = ((TUNES, make_tune), (LOOPS, make_loop), (EFFECTS, make_effect), (narrator.lines(), make_voice))
    return {name: maker for table, maker in tables for name in table}


def chosen(patterns):
    """The names that match; all of them for no pattern. A pattern that matches none is an error."""
    names = list(makers())
    for pattern in patterns:
        if not any(fnmatchcase(name, pattern) for name in names):
            sys.exit(f"No sound is named {pattern}")
    return [name for name in names if not patterns or any(map(partial(fnmatchcase, name), patterns))]


def make(name):
    dsp.reseed(name)
    try:
        makers()[name](name)
    except Exception as error:
        raise RuntimeError(f"Cannot make {name}") from error


if __name__ == "__main__":
    with Pool(PROCESSES) as pool:
        print(len(pool.map(make, chosen(sys.argv[1:]), chunksize=1)), "sounds made")

"""Speaks the lines of voices.txt."""
import tempfile
from pathlib import Path

import files

LANGUAGES = ("English", "Russian")

UNHURRIED_ENGLISH = """(begin (voice_cmu_us_slt_arctic_hts)
    (set! hts_engine_params (append hts_engine_params '(("-r" 0.85)))))"""

# The Russian voice is a man's: this moves it into the range of the English narrator.
RAISE_VOICE = """
random_initializeWithSeedUnsafelyButPredictably: 1
Read from file: "plain.wav"
Change gender: 60, 300, 1.18, 215, 1.1, 1.05
Scale peak: 0.7
Save as WAV file: "narrator.wav"
"""


def lines():
    """Returns {id: {language: text}}. A row that lacks a language or repeats an id is an error."""
    table = {}
    for row in (files.HERE / "voices.txt").read_text(encoding="utf-8").splitlines():
        if not row.strip() or row.startswith("#"):
            continue
        name, *texts = (cell.strip() for cell in row.split("|"))
        if len(texts) != len(LANGUAGES) or not all(texts) or name in table:
            raise ValueError(f"voices.txt: bad row: {row}")
        table[name] = dict(zip(LANGUAGES, texts))
    return table


def synthesise(text, voice, folder):
    files.run("text2wave", "-eval", voice, "-o", folder / "plain.wav", given=text.encode())


def speak_english(text, folder):
    synthesise(text, UNHURRIED_ENGLISH, folder)
    # Lighter, with the formants kept: a plain pitch shift garbles the words.
    files.run("rubberband", "--fine", "--formant", "--pitch", 2, folder / "plain.wav", folder / "light.wav")
    # The voice is dull, which blurs its consonants on a small speaker.
    files.run("sox", "-R", folder / "light.wav", folder / "narrator.wav", "gain", -6, "treble", 5, 3000)


def speak_russian(text, folder):
    synthesise(text, "(voice_msu_ru_nsh_clunits)", folder)
    (folder / "raise.praat").write_text(RAISE_VOICE)
    files.run("praat", "--no-pref-files", "--run", folder / "raise.praat")


def speak(text, language):
    with tempfile.TemporaryDirectory() as folder:
        {"English": speak_english, "Russian": speak_russian}[language](text, Path(folder))
        return files.read(Path(folder) / "narrator.wav")

"""Plays ABC notation on the General MIDI soundfont."""
import re
import tempfile
from fractions import Fraction
from pathlib import Path

import files
from dsp import RATE, faded, folded, samples, unit

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, XYLOPHONE = range(8, 14)
GUITAR, SLAP_BASS, PIZZICATO, HARP, TRUMPET, HORN, FLUTE, KALIMBA = 24, 36, 45, 46, 56, 60, 73, 108


def render(abc):
    with tempfile.TemporaryDirectory() as folder:
        score, midi, wave = (Path(folder) / name for name in ("a.abc", "a.mid", "a.wav"))
        score.write_text(abc)
        complaints = files.run("abc2midi", score, "-o", midi).decode()
        if re.search("Error|Warning", complaints):
            raise ValueError(complaints)
        files.run("fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "--chorus=0",
                  "-r", RATE, "-O", "float", "-F", wave, SOUNDFONT, midi)
        return unit(files.read(wave))


def play(instrument, notes, step=0.09, ring=0.6):
    """A phrase in ABC, in C major. A plain note lasts a step; the last rings on for `ring` more."""
    beats = sum(int(count or 1) for count in re.findall(r"(?:\[.*?\]|[A-Gza-g][,']*)(\d*)", notes))
    sound = render(f"X:1\nM:none\nL:1/4\nQ:1/4={round(60 / step)}\nK:C\n%%MIDI program {instrument}\n"
                   f"%%MIDI beat 90 90 90 1\n%%MIDI chordattack 0\n{notes} z8\n")
    return faded(sound[:samples(beats * step + ring)], 0.001, ring)


def tune(path):
    """One seamless pass of an ABC file that has one tempo and its bars written out in full."""
    abc = path.read_text()
    metre = Fraction(re.search(r"^M:(\S+)", abc, re.M)[1])
    beat, tempo = re.search(r"^Q:(\S+)=(\d+)", abc, re.M).groups()
    bars = re.split(r"^V:.*", abc, flags=re.M)[1].count("|")
    return folded(render(abc), float(bars * metre / Fraction(beat) * 60 / int(tempo)))

#!/usr/bin/python3
"""Prints what can be known of the generated sounds without ears. Takes names as generate.py does.

For each: length, loudness, peak, and the jump from its last sample to its first against the
steps around them (a click, if far above 1). For an English line, also what a speech recogniser
heard, when that differs from the table.
"""
import re
import sys
import tempfile
from multiprocessing import Pool
from pathlib import Path

import numpy as np

import dsp
import files
import narrator
from generate import PROCESSES, chosen, shared_path, voice_path
from mastering import loudness

MODEL = Path("/usr/share/pocketsphinx/model/en-us")


def figures(path):
    sound = files.read(path)
    steps = np.abs(np.concatenate([np.diff(sound[-100:]), np.diff(sound[:100])]))
    seam = abs(sound[0] - sound[-1]) / max(steps.max(), 0.002)
    return (f"{path.parent.name[:3]} {path.stem:26} {dsp.length(sound):5.2f} s {loudness(sound):6.1f} LUFS "
            f"peak {20 * np.log10(np.abs(sound).max()):5.1f} dB  seam {seam:3.1f}")


def words(text):
    return re.findall(r"[a-z']+", text.lower())


def recognised(path):
    """Batch mode hears the whole line before it decides; the live mode mishears short ones."""
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        files.run("sox", "-R", path, "-r", 16000, "-b", 16, "-e", "signed", folder / "line.raw", "pad", 0.3, 0.3)
        (folder / "list").write_text("line\n")
        files.run("pocketsphinx_batch", "-adcin", "yes", "-cepdir", folder, "-cepext", ".raw",
                  "-ctl", folder / "list", "-hyp", folder / "heard", "-hmm", MODEL / "en-us",
                  "-lm", MODEL / "en-us.lm.bin", "-dict", MODEL / "cmudict-en-us.dict")
        return words((folder / "heard").read_text().split("(")[0])


def report(name):
    texts = narrator.lines().get(name)
    if not texts:
        return figures(shared_path(name))
    rows = [figures(voice_path(name, language)) for language in texts]
    heard = recognised(voice_path(name, "English"))
    if heard != words(texts["English"]):
        rows.append(f"    {name} \"{texts['English']}\" was heard as \"{' '.join(heard)}\"")
    return "\n".join(rows)


if __name__ == "__main__":
    with Pool(PROCESSES) as pool:
        for text in pool.imap(report, chosen(sys.argv[1:])):
            print(text, flush=True)

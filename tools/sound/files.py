"""Moves sounds between arrays, files and the outside tools."""
import subprocess
from pathlib import Path

import numpy as np

from dsp import RATE

HERE = Path(__file__).resolve().parent
RESOURCES = HERE.parents[1] / "content" / "resources"
RAW = ["-t", "f32", "-r", RATE, "-c", 1, "-"]
VORBIS_QUALITY = 3


def run(*command, given=None):
    """Returns a tool's output, or fails with what it complained of."""
    result = subprocess.run([str(word) for word in command], input=given, capture_output=True)
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]} failed: {result.stderr.decode(errors='replace')}")
    return result.stdout


def read(path):
    return np.frombuffer(run("sox", "-R", path, *RAW), np.float32).astype(float)


def write_ogg(path, sound):
    """The fixed serial number keeps the bytes of an unchanged sound the same."""
    path.parent.mkdir(parents=True, exist_ok=True)
    run("oggenc", "--quiet", "--raw", "--raw-chan", 1, "--raw-rate", RATE, "--serial", 1,
        "--quality", VORBIS_QUALITY, "--output", path, "-",
        given=np.round(sound * 32767).astype("<i2").tobytes())

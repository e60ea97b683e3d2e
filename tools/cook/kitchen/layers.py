"""The ingredients of a sound recipe: notes, synthesis, recordings and speech, as mono samples."""

from pathlib import Path

import numpy

from . import score
from .jobs import CookError, run_tool
from .score import RATE

RECORDINGS_DIR = Path("/usr/share/tuxpaint/stamps")
RAW = ("-t", "f32", "-r", RATE)
SILENT = 1e-4  # the peak below which nothing was really made
HEADROOM = 0.25  # the peak handed to sox, whose effects clip at 1
FULL_SCALE = 0.9999

# General MIDI programs, counted from 0.
INSTRUMENTS = {
    "piano": 0, "celesta": 8, "glockenspiel": 9, "music-box": 10, "vibraphone": 11, "marimba": 12,
    "xylophone": 13, "tubular-bells": 14, "accordion": 21, "guitar": 24, "bass": 32, "violin": 40,
    "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48, "trumpet": 56, "tuba": 58, "horn": 60,
    "saxophone": 65, "bassoon": 70, "clarinet": 71, "flute": 73, "whistle": 78, "ocarina": 79, "banjo": 105,
    "kalimba": 108, "steel-drum": 114, "woodblock": 115, "applause": 126,
}  # fmt: skip


def amplitude(decibels):
    return 10 ** (decibels / 20)


def peak(samples):
    return float(numpy.abs(samples).max(initial=0))


def check_keys(mapping, allowed):
    for key in mapping:
        if key not in allowed:
            raise CookError(f"unknown key '{key}'; there are {', '.join(allowed)}")


def mix(layers):
    """Each layer is brought to the same peak before its `gain`, so gains compare like with like."""
    made = [_make(layer) for layer in layers]
    total = numpy.zeros(max(len(samples) for samples in made), numpy.float32)
    for samples in made:
        total[: len(samples)] += samples
    return total


def _make(layer):
    kinds = [kind for kind in KINDS if isinstance(layer, dict) and kind in layer]
    if len(kinds) != 1:
        raise CookError(f"a layer needs exactly one of {', '.join(KINDS)}")
    make, options = KINDS[kinds[0]]
    check_keys(layer, (kinds[0], *options, "effects", "gain", "at"))

    samples = _at_peak(make(layer), HEADROOM)
    if "effects" in layer:
        samples = _sox(*RAW, "-c", 1, "-", effects=layer["effects"], data=samples.tobytes())
        if peak(samples) >= FULL_SCALE:
            raise CookError(f"clipped by '{layer['effects']}'")
    samples = _at_peak(samples, amplitude(layer.get("gain", 0)))

    times = layer.get("at", 0)
    starts = [round(time * RATE) for time in (times if isinstance(times, list) else [times])]
    placed = numpy.zeros(max(starts) + len(samples), numpy.float32)
    for start in starts:
        placed[start : start + len(samples)] += samples
    return placed


def _at_peak(samples, level):
    if peak(samples) < SILENT:
        raise CookError("a layer is silent")
    return samples * numpy.float32(level / peak(samples))


def _sox(*source, effects="", data=b""):
    # -R seeds the noise, so that a recipe always gives the same file.
    raw = run_tool("sox", "-R", *source, *RAW, "-c", 1, "-", *effects.split(), data=data)
    return numpy.frombuffer(raw, numpy.float32)


def _notes(layer):
    instrument = layer.get("instrument", "marimba")
    if instrument == "drums":
        voice = "channel 10"
    elif instrument in INSTRUMENTS or instrument in range(128):
        voice = f"program {INSTRUMENTS.get(instrument, instrument)}"
    else:
        raise CookError(f"unknown instrument '{instrument}'; there are drums, {', '.join(INSTRUMENTS)} and 0 to 127")
    header = f"X:1\nM:none\nL:1/8\nQ:1/4={layer.get('tempo', 120)}\nK:C\n%%MIDI {voice}\n"
    samples, _ = score.play(f"{header}{layer['notes']}\n")
    return samples.mean(axis=1)


def _synth(layer):
    return _sox("-r", RATE, "-n", effects=f"synth {layer['synth']}")


def _recording(layer):
    path = RECORDINGS_DIR / f"{layer['recording']}.ogg"
    if not path.is_file():
        raise CookError(f"there is no recording {path}")
    return _sox("-v", 0.5, path)


def _speech(layer):
    voice = ("-v", layer.get("voice", "en+f3"), "-s", layer.get("speed", 140))
    wave = run_tool("espeak-ng", *voice, "--stdout", data=str(layer["say"]).encode())
    return _sox("-v", 0.5, "-t", "wav", "-", data=wave)


KINDS = {
    "notes": (_notes, ("instrument", "tempo")),
    "synth": (_synth, ()),
    "recording": (_recording, ()),
    "say": (_speech, ("voice", "speed")),
}

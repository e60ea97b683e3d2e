"""Makes a finished clip of a recipe: trimmed or looped, levelled, checked and encoded."""

import re

import numpy

from . import layers, score
from .jobs import CookError, run_tool
from .layers import RAW, amplitude, peak
from .score import RATE

# Loudness in decibels below full scale: an effect's loudest moment, and a tune's average.
EFFECT_LOUDNESS = -18
MUSIC_LOUDNESS = -29
MOMENT_SECONDS = 0.2
CEILING = amplitude(-3)  # room for the encoder's overshoot
AUDIBLE = amplitude(-46)  # of the clip's peak; quieter starts and ends are cut
FADE_OUT_SECONDS = 0.08
SEAM_SECONDS = 0.1
EFFECT_QUALITY, MUSIC_QUALITY = 3, 1  # on the Vorbis scale
CLIP_KEYS = ("level", "length", "loop")
ABC_LEVEL = re.compile(r"^% *level: *(-?[\d.]+)", re.MULTILINE)


def cook_clip(recipe, is_music):
    if not isinstance(recipe, dict):
        raise CookError("a recipe is a map, such as {notes: ceg, instrument: harp}")
    if "abc" in recipe:
        samples = _from_tune(recipe["abc"], is_music)
        level = float(next(iter(ABC_LEVEL.findall(recipe["abc"])), 0))
    else:
        samples, level = _from_layers(recipe), recipe.get("level", 0)

    samples = _levelled(samples, is_music) * numpy.float32(amplitude(level))
    if peak(samples) >= 1:
        raise CookError(f"clipped at level {level}")
    _refuse_silence(samples)
    channels = samples.size // len(samples)
    quality = MUSIC_QUALITY if is_music else EFFECT_QUALITY
    encode = ("sox", "-R", *RAW, "-c", channels, "-", "-t", "vorbis", "-C", quality, "--comment", "", "-")
    return round(len(samples) / RATE, 4), {".ogg": run_tool(*encode, data=samples.astype(numpy.float32).tobytes())}


def _from_tune(abc, is_music):
    samples, seconds = score.play(abc)
    _refuse_silence(samples)
    if not is_music:
        return _trimmed(samples.mean(axis=1))  # only mono clips can be placed left or right
    # What rings on past the last bar is heard over the first, just as if the band played on.
    length = round(seconds * RATE)
    loop = numpy.zeros((length, 2), numpy.float32)
    for start in range(0, len(samples), length):
        lap = samples[start : start + length]
        loop[: len(lap)] += lap
    return loop


def _from_layers(recipe):
    if "layers" in recipe:
        layers.check_keys(recipe, ("layers", *CLIP_KEYS))
        samples = layers.mix(recipe["layers"])
    else:
        samples = layers.mix([{key: value for key, value in recipe.items() if key not in CLIP_KEYS}])
    _refuse_silence(samples)
    if "length" in recipe and recipe.get("loop"):
        raise CookError("a loop is as long as its layers; it takes no length")
    return _looped(samples) if recipe.get("loop") else _trimmed(samples, recipe.get("length"))


def _refuse_silence(samples):
    if peak(samples) < layers.SILENT:
        raise CookError("the clip is silent")


def _trimmed(samples, longest=None):
    audible = numpy.flatnonzero(numpy.abs(samples) > peak(samples) * AUDIBLE)
    samples = samples[audible[0] : audible[-1] + 1].copy()
    fade = min(round(FADE_OUT_SECONDS * RATE), len(samples) // 4)
    if longest and len(samples) > longest * RATE:
        samples = samples[: round(longest * RATE)]
        fade = len(samples) // 3  # still sounding, so it needs longer to die away
    samples[len(samples) - fade :] *= numpy.linspace(1, 0, fade)
    return samples


def _looped(samples):
    """Cross-fades the end into the start."""
    seam = min(round(SEAM_SECONDS * RATE), len(samples) // 2)
    rising = numpy.linspace(0, 1, seam)
    loop = samples[:-seam].copy()
    loop[:seam] = loop[:seam] * rising + samples[-seam:] * (1 - rising)
    return loop


def _levelled(samples, is_music):
    power = numpy.square(samples, dtype=numpy.float64)
    if is_music:
        gain = amplitude(MUSIC_LOUDNESS) / numpy.sqrt(power.mean())
    else:
        window = round(MOMENT_SECONDS * RATE)
        energy = numpy.cumsum(numpy.pad(power, window))
        gain = amplitude(EFFECT_LOUDNESS) / numpy.sqrt((energy[window:] - energy[:-window]).max() / window)
    return samples * numpy.float32(min(gain, CEILING / peak(samples)))

"""Plays ABC notation on the General MIDI instruments."""

import math
import re
import struct
import tempfile
from pathlib import Path

import numpy

from .jobs import CookError, run_tool

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RING_OUT_BEATS = 8  # played after the last note, for its release and the reverb
BAR_TOLERANCE = 0.05  # of a bar; notes end a few ticks off their written length


def play(abc):
    """Returns stereo samples that include the ring-out, and the seconds that the written bars last."""
    with tempfile.TemporaryDirectory() as scratch:
        Path(scratch, "tune.abc").write_text(abc, encoding="utf-8")
        log = run_tool("abc2midi", "tune.abc", "-o", "tune.mid", cwd=scratch).decode(errors="replace")
        midi_file = Path(scratch, "tune.mid")
        # Warnings count too: a bar of the wrong length puts the voices out of step.
        complaints = re.findall(r"(?:Error|Warning).*", log)
        if complaints or not midi_file.exists():
            raise CookError("; ".join(dict.fromkeys(complaints)) or "there is no tune (it needs X: and K: lines)")
        midi = midi_file.read_bytes()
        seconds, last_tick = _measure(midi)
        midi_file.write_bytes(_with_ring_out(midi, last_tick))
        run_tool(
            *("fluidsynth", "-niq", "-g", "0.4", "-r", RATE, "-o", "synth.dynamic-sample-loading=1"),
            *("-T", "raw", "-O", "float", "-F", "tune.raw", SOUND_FONT, "tune.mid"),
            cwd=scratch,
        )
        return numpy.fromfile(Path(scratch, "tune.raw"), numpy.float32).reshape(-1, 2), seconds


def _measure(midi):
    """The length in seconds, rounded up to a whole bar, and the tick of the last note's end."""
    ticks_per_beat = struct.unpack_from(">H", midi, 12)[0]
    tempos, beats_per_bar, last_tick = [(0, 0.5)], 4, 0
    for tick, status, data in _events(midi):
        if status == 0xFF and data[0] == 0x51:
            tempos.append((tick, int.from_bytes(data[1:], "big") / 1e6))
        elif status == 0xFF and data[0] == 0x58:
            beats_per_bar = data[1] * 4 / 2 ** data[2]
        elif status >> 4 in (0x8, 0x9):
            last_tick = max(last_tick, tick)
    bar = beats_per_bar * ticks_per_beat
    end = math.ceil(last_tick / bar - BAR_TOLERANCE) * bar
    tempos.sort(key=lambda change: change[0])
    ends = [tick for tick, _ in tempos[1:]] + [end]
    return sum((stop - start) * beat for (start, beat), stop in zip(tempos, ends)) / ticks_per_beat, last_tick


def _events(midi):
    """Yields (tick, status, data) for every track. The data of a meta event starts with its type."""
    at = 14

    def number():
        nonlocal at
        value = 0
        while True:
            byte, at = midi[at], at + 1
            value = value << 7 | byte & 0x7F
            if byte < 0x80:
                return value

    while at < len(midi):
        end = at + 8 + struct.unpack_from(">I", midi, at + 4)[0]
        at, tick, status = at + 8, 0, 0
        while at < end:
            tick += number()
            if midi[at] >= 0x80:
                status, at = midi[at], at + 1
            kind = b""
            if status == 0xFF:
                kind, at = midi[at : at + 1], at + 1
            size = number() if status >= 0xF0 else 1 if status >> 4 in (0xC, 0xD) else 2
            yield tick, status, kind + midi[at : at + size]
            at += size


def _with_ring_out(midi, last_tick):
    """Adds a silent track that outlasts the notes: the synthesizer stops when the file does."""
    track_count, ticks_per_beat = struct.unpack_from(">HH", midi, 10)
    ticks = last_tick + RING_OUT_BEATS * ticks_per_beat
    delay = bytes(ticks >> shift & 0x7F | (0x80 if shift else 0) for shift in (21, 14, 7, 0))
    track = delay + b"\xff\x2f\x00"
    header = midi[:8] + struct.pack(">HHH", 1, track_count + 1, ticks_per_beat)
    return header + midi[14:] + b"MTrk" + struct.pack(">I", len(track)) + track

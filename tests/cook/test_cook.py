"""Runs the cook as the build does, on small folders of sources."""

import json
import os
import subprocess
import tempfile
import unittest
from pathlib import Path

import numpy
from PIL import Image

COOK = Path(__file__).resolve().parents[2] / "tools/cook/cook.py"
RED_BOX = '<rect x="10" y="10" width="80" height="80" fill="#ff0000"/>'


def svg(body, attributes=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" {attributes}>{body}</svg>'


def gradient_box(colour):
    return f'<linearGradient id="g"><stop stop-color="{colour}"/></linearGradient>' + RED_BOX.replace("#ff0000", "url(#g)")


def decibels(samples):
    return 10 * numpy.log10(numpy.mean(numpy.square(samples)))


class CookTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"

    def cook(self, sources, status=0, cache="cache"):
        """Adds the sources and cooks; returns the errors. With no cache named, the user's is used."""
        for name, text in sources.items():
            path = self.root / "assets" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        environment = os.environ | ({"XDG_CACHE_HOME": str(self.root / cache)} if cache else {})
        done = subprocess.run([COOK, self.root / "assets", self.out], env=environment, capture_output=True, text=True)
        self.assertEqual(done.returncode, status, done.stderr)
        return done.stderr

    def index(self, folder):
        return json.loads((self.out / folder / "index.json").read_text())

    def pixel(self, name, x=75, y=75):
        with Image.open(self.out / f"art/{name}.png") as image:
            return image.convert("RGBA").getpixel((x, y))

    def samples(self, name):
        raw = subprocess.check_output(["sox", self.out / f"{name}.ogg", "-t", "f32", "-c", "1", "-"])
        return numpy.frombuffer(raw, numpy.float32)

    def test_variants_named_by_scenes_and_code(self):
        sources = {
            "art/box.svg": svg(RED_BOX, 'data-pivot="0.5 0" data-slice="1 2 3 4"'),
            "scenes/A.yaml": "[box~hue120, box~shadow, things/cow]  # not things/mentioned",
            "../src/A.cpp": 'Load("box~silhouette");',
        }
        self.cook(sources, cache=None)
        index = self.index("art")
        self.assertEqual(index["box"], {"size": [100, 100], "pivot": [0.5, 0], "slice": [1, 2, 3, 4]})
        self.assertEqual(index["things/cow"]["size"], [200, 200])
        self.assertEqual(self.pixel("box~hue120"), (0, 255, 0, 255))
        self.assertEqual(self.pixel("box~silhouette"), (255, 255, 255, 255))
        self.assertEqual(self.pixel("box~shadow"), (255, 0, 0, 255))
        self.assertIn(self.pixel("box~shadow", 96, 160)[3], range(20, 100), "a soft shadow beneath")
        self.assertEqual(self.pixel("box", 14, 75), (255, 0, 0, 0), "colour bleeds into clear pixels")

    def test_only_changes_are_cooked_and_leftovers_removed(self):
        host = svg(gradient_box("#000") + '<image href="art/inner" x="25" y="25" width="50"/>')
        self.cook({"art/host.svg": host, "art/inner.svg": svg(gradient_box("#f00")), "art/other.svg": svg(RED_BOX)})
        self.assertEqual(self.pixel("host"), (255, 0, 0, 255), "each picture keeps its own gradient")
        untouched = (self.out / "art/other.png").stat().st_ino

        self.cook({"art/inner.svg": svg(gradient_box("#0000ff"))})
        self.assertEqual(self.pixel("host"), (0, 0, 255, 255))
        self.assertEqual((self.out / "art/other.png").stat().st_ino, untouched)

        (self.out / "art/host.png").unlink()
        self.cook({})
        self.assertTrue((self.out / "art/host.png").exists())

        (self.root / "assets/art/other.svg").unlink()
        self.cook({})
        self.assertFalse((self.out / "art/other.png").exists())
        self.assertNotIn("other", self.index("art"))

    def test_bad_sources_are_named_and_the_rest_is_cooked(self):
        bad = {
            "art/torn.svg": ("<svg", "not well-formed"),
            "art/self.svg": (svg('<image href="art/self"/>'), "contains itself"),
            "art/lost.svg": (svg('<image href="art/nowhere"/>'), "no drawing art/nowhere"),
            "scenes/A.yaml": ("picture: things/red-aple", "red-apple"),
            "sound/mute.yaml": ("{synth: 0.2 sine 440, effects: vol 0}", "silent"),
            "sound/harsh.yaml": ("{synth: 0.2 sine 440, effects: gain 30}", "clipped"),
            "sound/loud.yaml": ("{synth: 0.2 sine 440, level: 30}", "clipped"),
            "sound/typo.yaml": ("{notes: c, tempi: 90}", "unknown key 'tempi'"),
            "music/limp.abc": ("X:1\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|C4|]\n", "Bar 1"),
        }
        sources = {name: text for name, (text, _) in bad.items()} | {"art/good.svg": svg(RED_BOX)}
        errors = self.cook(sources, status=1, cache=None)
        for name, (_, reason) in bad.items():
            self.assertRegex(errors, f"{name}: error: .*{reason}")
        self.assertEqual(list(self.index("art")), ["good"])
        self.cook({}, status=1, cache=None)

    def test_clips_are_levelled_looped_and_repeatable(self):
        sources = {
            "sound/set.yaml": "clips: {faint: {synth: 1 sine 440, gain: -30}, hiss: {synth: 1 pinknoise}, "
            "hello: {say: Hello}, moo: {recording: animals/mammals/bovines/cow}}",
            "music/Tune.abc": "X:1\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 48\nzEG|c3|]\n",
        }
        self.cook(sources)
        self.assertEqual(set(self.index("sound")), {"faint", "hiss", "hello", "moo", "music/Tune"})
        faint, hiss, tune = (self.samples(name) for name in ("sound/faint", "sound/hiss", "music/Tune"))
        self.assertAlmostEqual(decibels(faint), decibels(hiss), delta=2)
        self.assertLess(decibels(tune), decibels(faint) - 8)
        self.assertEqual(len(tune), 3 * 44100, "exactly its two bars")
        self.assertGreater(decibels(tune[:2000]), decibels(tune) - 10, "the last note rings over the opening rest")

        first = {path.name: path.read_bytes() for path in self.out.rglob("*.ogg")}
        self.out = self.root / "again"
        self.cook({}, cache="empty-cache")
        self.assertTrue(first == {path.name: path.read_bytes() for path in self.out.rglob("*.ogg")})

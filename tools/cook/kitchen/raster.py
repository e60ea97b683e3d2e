"""Turns drawings into PNG files."""

import io

import numpy
from PIL import Image

from . import things
from .jobs import CookError, run_tool

PIXELS_PER_UNIT = 1.5  # sharp on a screen 1620 pixels high
THING_PIXELS = 512  # things are often shown at twice their size
BIG_AREA = 600 * 600  # square units above which a copy at one pixel a unit saves time and memory
LONGEST_SIDE = 8192  # pixels; the largest texture that can be counted on
BLEED_PIXELS = 2


def cook_picture(library, name):
    drawing = library.draw(name)
    scale = THING_PIXELS / things.SIZE if name.startswith(things.PREFIX) else PIXELS_PER_UNIT
    if max(drawing.width, drawing.height) * scale > LONGEST_SIDE:
        raise CookError(f"a side is longer than {int(LONGEST_SIDE / scale)} units; split the drawing")

    entry = {"size": [drawing.width, drawing.height], "pivot": drawing.pivot}
    files = {".png": _finish(render(drawing, scale))}
    if drawing.slice:
        entry["slice"] = drawing.slice
    if drawing.width * drawing.height > BIG_AREA:
        entry["small"] = True
        files["@1.png"] = _finish(render(drawing, 1))
    return entry, files


def render(drawing, scale):
    width, height = (max(1, round(side * scale)) for side in (drawing.width, drawing.height))
    return run_tool("rsvg-convert", "--width", width, "--height", height, data=drawing.document())


def _finish(png):
    image = Image.open(io.BytesIO(png))
    if image.mode == "RGB":  # the renderer leaves out alpha when every pixel is opaque
        return png
    file = io.BytesIO()
    Image.fromarray(_bleed(numpy.array(image.convert("RGBA")))).save(file, "PNG")
    return file.getvalue()


def _bleed(pixels):
    """Gives clear pixels their neighbours' colour, so that smooth scaling draws no dark fringe."""
    whole, head, tail = slice(None), slice(None, -1), slice(1, None)
    pairs = [((head, whole), (tail, whole)), ((whole, head), (whole, tail))]
    coloured = pixels[..., 3] > 0
    for _ in range(BLEED_PIXELS):
        for target, source in pairs + [pair[::-1] for pair in pairs]:
            takers = numpy.nonzero(coloured[source] & ~coloured[target])
            pixels[target][(*takers, slice(3))] = pixels[source][(*takers, slice(3))]
            coloured[target][takers] = True
    return pixels

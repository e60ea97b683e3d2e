#!/usr/bin/python3
"""Makes a contact sheet of pictures, straight from their sources.

Example: tools/cook/preview.py /tmp/sheet.png 'Game3/*' things/cow~shadow 'things/*apple'
"""

import argparse
import fnmatch
import io
import math
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from kitchen import interpreter

SHEET_WIDTH = 1920
LARGEST_CELL = 640
LABEL_HEIGHT = 22
GAP = 6


def matching_names(library, patterns):
    known = library.own_names() + library.thing_names()
    names = []
    for pattern in patterns:
        base, tilde, suffixes = pattern.partition("~")
        names += [name + tilde + suffixes for name in fnmatch.filter(known, base) or [base]]
    return names


def contact_sheet(library, names, columns, background):
    from PIL import Image, ImageDraw

    from kitchen.raster import render

    drawings = [library.draw(name) for name in names]
    tallness = min(1, max(drawing.height / drawing.width for drawing in drawings))
    columns = columns or math.ceil(math.sqrt(len(names) * tallness * 1.5))
    width = min(LARGEST_CELL * max(1, 3 // columns), SHEET_WIDTH // columns)
    height = min(LARGEST_CELL + LARGEST_CELL // 2, round(width * tallness))

    def thumbnail(drawing):
        scale = min((width - 2 * GAP) / drawing.width, (height - GAP) / drawing.height, 2)
        return Image.open(io.BytesIO(render(drawing, scale))).convert("RGBA")

    row_height = height + LABEL_HEIGHT
    sheet = Image.new("RGB", (columns * width, math.ceil(len(names) / columns) * row_height), background)
    with ThreadPoolExecutor() as pool:
        for index, image in enumerate(pool.map(thumbnail, drawings)):
            x, y = index % columns * width, index // columns * row_height
            sheet.paste(image, (x + (width - image.width) // 2, y + (height - image.height) // 2), image)
            ImageDraw.Draw(sheet).text((x + GAP, y + height + 4), names[index], fill="black")
    return sheet


def main():
    from kitchen.drawings import Library
    from kitchen.jobs import PROJECT_DIR, CookError

    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("sheet", type=Path, help="the PNG to write")
    parser.add_argument("names", nargs="+", help="picture names; * and ? match")
    parser.add_argument("--assets", type=Path, default=PROJECT_DIR / "assets")
    parser.add_argument("--columns", type=int)
    parser.add_argument("--background", default="#c9dbe6")
    arguments = parser.parse_args()
    library = Library(arguments.assets)
    try:
        names = matching_names(library, arguments.names)
        contact_sheet(library, names, arguments.columns, arguments.background).save(arguments.sheet)
    except CookError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    interpreter.use_system_python()
    main()

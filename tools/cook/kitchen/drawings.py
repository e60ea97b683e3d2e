"""Resolves a picture name to one self-contained SVG: nested pictures inlined, suffixes applied."""

import colorsys
import re
import xml.etree.ElementTree as xml
from dataclasses import dataclass

from . import things
from .jobs import CookError, digest

SVG = "http://www.w3.org/2000/svg"
XLINK = "http://www.w3.org/1999/xlink"
SUFFIX = r"~(?:silhouette|shadow|hue-?\d+)"
NESTED_NAME = re.compile(r"""<image\b[^>]*?href\s*=\s*["'](?:art/)?([^"']+)""")
COMMENT = re.compile(r"<!--.*?-->", re.DOTALL)
HEX_COLOUR = re.compile(r"(?<!url\()#([0-9a-fA-F]{6}|[0-9a-fA-F]{3})\b")
COLOUR_ATTRIBUTES = ("fill", "stroke", "stop-color", "flood-color", "color", "style")

SHADOW_MARGIN = 14  # units that a drawing grows on each side to hold its shadow; things have the room already
SHADOW = (
    '<feGaussianBlur in="SourceAlpha" stdDeviation="3"/><feOffset dy="5"/>'
    '<feColorMatrix values="0 0 0 0 0.15  0 0 0 0 0.2  0 0 0 0 0.3  0 0 0 0.3 0"/>'
    '<feComposite in="SourceGraphic"/>'
)
SILHOUETTE = '<feColorMatrix values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 1 0"/>'

xml.register_namespace("", SVG)
xml.register_namespace("xlink", XLINK)


@dataclass
class Drawing:
    """SVG content and the box, in units, that it is seen through."""

    content: xml.Element
    left: float
    top: float
    width: float
    height: float
    pivot: list  # fractions of the size, y up
    slice: list | None  # left, top, right, bottom

    def document(self):
        root = xml.Element(f"{{{SVG}}}svg", viewBox=self.view_box(), preserveAspectRatio="none")
        root.append(self.content)
        return xml.tostring(root)

    def view_box(self):
        return f"{self.left} {self.top} {self.width} {self.height}"

    def grow(self, margin):
        """Adds room all round; the pivot and the slices stay on the same points of the content."""
        sizes = (self.width, self.height)
        self.pivot = [round((at * size + margin) / (size + 2 * margin), 5) for at, size in zip(self.pivot, sizes)]
        self.slice = self.slice and [edge + margin for edge in self.slice]
        self.left -= margin
        self.top -= margin
        self.width += 2 * margin
        self.height += 2 * margin


class Library:
    """Every picture that can be named from one folder of assets."""

    def __init__(self, source_dir):
        self.art_dir = source_dir / "art"

    def own_names(self):
        return sorted(self.name_of(path) for path in self.art_dir.rglob("*.svg"))

    def thing_names(self):
        return [things.PREFIX + name for name in things.names()]

    def name_of(self, path):
        return path.relative_to(self.art_dir).as_posix().removesuffix(".svg")

    def path_of(self, name):
        return self.art_dir / f"{name.partition('~')[0]}.svg"

    def fingerprint(self, name, within=()):
        """A digest of all that the picture is made from. Also proves that all of it exists."""
        base = name.partition("~")[0]
        if base in within:
            raise CookError(f"{base} contains itself")
        text = COMMENT.sub("", self._text(name))
        return digest(name, text, [self.fingerprint(inner, (*within, base)) for inner in NESTED_NAME.findall(text)])

    def draw(self, name):
        self.fingerprint(name)
        drawing = self._compose(name)
        if "~shadow" in name and not name.startswith(things.PREFIX):
            drawing.grow(SHADOW_MARGIN)
        return drawing

    def _text(self, name):
        base = name.partition("~")[0]
        if not re.fullmatch(f"(?:{SUFFIX})*", name[len(base) :]):
            raise CookError(f"{name} has an unknown suffix; there are ~silhouette, ~shadow and ~hueN")
        if base.startswith(things.PREFIX):
            return things.svg(base.removeprefix(things.PREFIX))
        try:
            return self.path_of(base).read_text(encoding="utf-8", errors="replace")
        except OSError:
            raise CookError(f"there is no drawing art/{base[:80]}.svg") from None

    def _compose(self, name):
        base, *suffixes = name.split("~")
        drawing = _parse(self._text(name), base)
        for number, image in enumerate(list(drawing.content.iter(f"{{{SVG}}}image"))):
            self._inline(image, f"n{number}-")
        for number, suffix in enumerate(suffixes):
            if suffix.startswith("hue"):
                _turn_hue(drawing.content, int(suffix.removeprefix("hue")))
            else:
                _filter(drawing, f"suffix{number}", SHADOW if suffix == "shadow" else SILHOUETTE)
        return drawing

    def _inline(self, image, id_prefix):
        """Turns an <image> into a group that holds the picture it names."""
        reference = image.attrib.pop("href", None) or image.attrib.pop(f"{{{XLINK}}}href", "")
        inner = self._compose(reference.removeprefix("art/"))
        _prefix_ids(inner.content, id_prefix)
        place = {key: image.attrib.pop(key) for key in ("x", "y", "preserveAspectRatio") if key in image.attrib}
        width, height = image.attrib.pop("width", None), image.attrib.pop("height", None)
        if width is None:
            width = inner.width if height is None else float(height) * inner.width / inner.height
        if height is None:
            height = float(width) * inner.height / inner.width
        if "~shadow" in reference:
            place["overflow"] = "visible"
        image.tag = f"{{{SVG}}}g"
        frame = xml.SubElement(image, f"{{{SVG}}}svg", place, width=str(width), height=str(height))
        frame.set("viewBox", inner.view_box())
        frame.append(inner.content)


def _parse(text, name):
    try:
        root = xml.fromstring(text)
    except xml.ParseError as error:
        raise CookError(f"art/{name}.svg is not well-formed: {error}") from None
    if root.tag != f"{{{SVG}}}svg":
        raise CookError(f'art/{name}.svg must start with <svg xmlns="{SVG}">')
    if root.find(f".//{{{SVG}}}feDropShadow") is not None:
        raise CookError(f"art/{name}.svg uses feDropShadow, which rsvg-convert draws as nothing; use ~shadow")

    def numbers(attribute, count):
        value = root.attrib.pop(attribute, None)
        if value is None:
            return None
        try:
            found = [float(word) for word in value.replace(",", " ").split()]
        except ValueError:
            found = []
        if len(found) != count:
            raise CookError(f"{attribute} of art/{name}.svg must be {count} numbers")
        return found

    box = numbers("viewBox", 4)
    if box is None or min(box[2:]) <= 0:
        raise CookError(f"art/{name}.svg needs a viewBox with a size")
    # What remains on the root (a fill, a line cap) is inherited just as well from a group.
    root.tag = f"{{{SVG}}}g"
    return Drawing(root, *box, numbers("data-pivot", 2) or [0.5, 0.5], numbers("data-slice", 4))


def _prefix_ids(content, prefix):
    """Keeps the gradients and clips of an inlined picture apart from its host's."""
    for element in content.iter():
        for key, value in element.items():
            if key == "id":
                element.set(key, prefix + value)
            elif key.endswith("href") and value.startswith("#"):
                element.set(key, f"#{prefix}{value[1:]}")
            else:
                element.set(key, re.sub(r"""url\((['"]?)#""", rf"url(\1#{prefix}", value))


def _turn_hue(content, degrees):
    """Rewrites the colours themselves: a hue filter keeps luminance, which turns yellows to mud."""

    def turned(match):
        digits = match[1] if len(match[1]) == 6 else "".join(digit * 2 for digit in match[1])
        hue, lightness, saturation = colorsys.rgb_to_hls(*(byte / 255 for byte in bytes.fromhex(digits)))
        colour = colorsys.hls_to_rgb((hue + degrees / 360) % 1, lightness, saturation)
        return "#" + bytes(round(channel * 255) for channel in colour).hex()

    for element in content.iter():
        for key in COLOUR_ATTRIBUTES:
            if key in element.attrib:
                element.set(key, HEX_COLOUR.sub(turned, element.get(key)))


def _filter(drawing, identifier, primitive):
    margin = SHADOW_MARGIN
    group = xml.fromstring(
        f'<g xmlns="{SVG}" filter="url(#{identifier})">'
        f'<filter id="{identifier}" filterUnits="userSpaceOnUse" color-interpolation-filters="sRGB"'
        f' x="{drawing.left - margin}" y="{drawing.top - margin}"'
        f' width="{drawing.width + 2 * margin}" height="{drawing.height + 2 * margin}">{primitive}</filter></g>'
    )
    group.append(drawing.content)
    drawing.content = group

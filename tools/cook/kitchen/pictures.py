"""Finds out which pictures to cook: every drawing, and each thing or variant that something names."""

import functools
import re

from . import things
from .drawings import SUFFIX, Library
from .jobs import CookError, Job, code_digest, digest

WORD = re.compile(r"[\w/~-]+")
VARIANT = re.compile(rf"[\w/-]+(?:{SUFFIX})+")
YAML_COMMENT = re.compile(r"(?:^|\s)#\s.*")
STRING_LITERAL = re.compile(r'"([\w/~-]+)"')


def plan(source_dir, drawings, data_files, code_files, report):
    library = Library(source_dir)
    wanted = {library.name_of(path): path for path in drawings}
    for path in data_files + code_files:
        for word in _words_in(path):
            is_thing = word.startswith(things.PREFIX) and word != things.PREFIX
            if is_thing or (VARIANT.fullmatch(word) and word.partition("~")[0] in wanted):
                wanted.setdefault(word, path)

    jobs = []
    for name, path in wanted.items():
        try:
            key = digest(code_digest("drawings", "raster"), library.fingerprint(name))
        except CookError as error:
            report(path, error)
            continue
        jobs.append(Job(name, path, "art/index.json", f"art/{name}", key, functools.partial(_make, library, name)))
    return jobs


def _words_in(path):
    """What could be a picture's name: any word of scene data, any whole string literal of code."""
    if path.suffix not in (".yaml", ".json", ".h", ".cpp"):
        return []
    text = path.read_text(encoding="utf-8", errors="replace")
    if things.PREFIX not in text and "~" not in text:
        return []
    if path.suffix in (".h", ".cpp"):
        return STRING_LITERAL.findall(text)
    return WORD.findall(YAML_COMMENT.sub("", text))


def _make(library, name):
    from .raster import cook_picture  # slow to import, and needed only when the cache lacks a picture

    return cook_picture(library, name)

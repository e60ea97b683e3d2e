"""Finds out which clips to cook, from ABC tunes and YAML recipes."""

import functools
from pathlib import PurePosixPath

import yaml

from .jobs import CookError, Job, code_digest, digest


def plan(source_dir, paths, report):
    jobs = {}
    for path in paths:
        try:
            recipes = _recipes_in(path)
        except (CookError, yaml.YAMLError, UnicodeError) as error:
            report(path, " ".join(str(error).split()))
            continue
        folder = PurePosixPath(path.parent.relative_to(source_dir))
        is_music = folder.parts[0] == "music"
        for leaf, recipe in recipes.items():
            stem = f"{folder}/{leaf}"
            name = stem.removeprefix("sound/")
            if ".." in stem.split("/"):
                report(path, f"{leaf} leads out of its folder")
            elif name in jobs:
                report(path, f"{name} is already made by {jobs[name].source}")
            else:
                key = digest(code_digest("layers", "mastering", "score"), recipe, is_music)
                make = functools.partial(_make, recipe, is_music)
                jobs[name] = Job(name, path, "sound/index.json", stem, key, make)
    return list(jobs.values())


def _recipes_in(path):
    text = path.read_text(encoding="utf-8")
    if path.suffix == ".abc":
        return {path.stem: {"abc": text}}
    content = yaml.load(text, yaml.CSafeLoader)
    if not isinstance(content, dict) or "clips" not in content:
        return {path.stem: content}
    if len(content) > 1 or not isinstance(content["clips"], dict):
        raise CookError("'clips' must stand alone, and map names to recipes")
    return content["clips"]


def _make(recipe, is_music):
    from .mastering import cook_clip  # slow to import, and needed only when the cache lacks a clip

    return cook_clip(recipe, is_music)

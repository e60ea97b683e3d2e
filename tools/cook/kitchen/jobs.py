"""A unit of cooking, and the content-addressed cache of results that all checkouts share."""

import functools
import hashlib
import json
import os
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

PACKAGE_DIR = Path(__file__).resolve().parent
PROJECT_DIR = PACKAGE_DIR.parents[2]
RESULT_FILE = "result.json"


class CookError(Exception):
    """Something wrong with a source, in words for its author."""


@dataclass
class Job:
    """Makes the files of one asset."""

    name: str  # the asset's name in its index
    source: Path  # the file that errors are reported against
    index: str  # the index that lists the asset, relative to the output folder
    stem: str  # the output path that the endings of the files made are added to
    key: str  # a digest of everything that the result depends on
    make: Callable[[], tuple]  # returns (index entry, {file ending: bytes}); runs in another process


def digest(*parts):
    return hashlib.sha256(repr(parts).encode()).hexdigest()[:32]


@functools.cache
def code_digest(*modules):
    """Goes into keys, so that changing how a kind of asset is cooked cooks it again."""
    return digest(*((PACKAGE_DIR / f"{module}.py").read_bytes() for module in modules))


def cache_dir():
    folder = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "orvel"
    folder.mkdir(parents=True, exist_ok=True)
    return folder


def result_dir(key):
    return cache_dir() / "cooked" / key


def cook_into_cache(job):
    """Runs the job. Its folder appears whole or not at all, so concurrent runs need no lock."""
    target = result_dir(job.key)
    if target.exists():
        return
    entry, files = job.make()
    target.parent.mkdir(exist_ok=True)
    with tempfile.TemporaryDirectory(dir=target.parent, prefix=".") as scratch:
        folder = Path(scratch, "result")
        folder.mkdir()
        for ending, data in files.items():
            (folder / f"file{ending}").write_bytes(data)
        (folder / RESULT_FILE).write_text(json.dumps({"entry": entry, "endings": list(files)}))
        try:
            folder.rename(target)
        except OSError:
            if not target.exists():
                raise


def run_tool(*command, data=b"", cwd=None):
    """Runs a program on `data` and returns what it wrote."""
    try:
        done = subprocess.run([str(word) for word in command], input=data, capture_output=True, cwd=cwd)
    except FileNotFoundError:
        raise CookError(f"{command[0]} is not installed; run tools/install-packages") from None
    if done.returncode != 0:
        raise CookError(f"{command[0]} failed: {(done.stderr or done.stdout).decode(errors='replace').strip()}")
    return done.stdout

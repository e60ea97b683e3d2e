"""Brings an output folder up to date with a folder of sources."""

import fcntl
import json
import os
from pathlib import Path

from .jobs import PACKAGE_DIR, PROJECT_DIR, RESULT_FILE, CookError, cook_into_cache, digest, result_dir

MANIFEST = ".cooked.json"  # what the last run wrote; nothing else is ever removed
VERSION_FILE = PROJECT_DIR / "VERSION"
INDEXES = ("art/index.json", "sound/index.json")


class Output:
    """The output folder. Files appear whole, and only those that changed are touched."""

    def __init__(self, folder):
        self.folder = folder
        try:
            manifest = json.loads((folder / MANIFEST).read_text())
        except (OSError, ValueError):
            manifest = {"stamp": None, "files": {}}
        self.stamp = manifest["stamp"]
        self.previous = manifest["files"]
        self.current = {}

    def is_complete_for(self, stamp):
        return stamp == self.stamp and all(os.path.exists(f"{self.folder}/{name}") for name in self.previous)

    def put(self, name, key, read):
        self.current[name] = key
        if self.previous.get(name) != key or not (self.folder / name).exists():
            self._write(name, read())

    def put_json(self, name, value):
        text = json.dumps(value, sort_keys=True) + "\n"
        self.put(name, digest(text), text.encode)

    def finish(self, stamp):
        for name in self.previous.keys() - self.current.keys():
            (self.folder / name).unlink(missing_ok=True)
        self._write(MANIFEST, json.dumps({"stamp": stamp, "files": self.current}).encode())

    def _write(self, name, data):
        path = self.folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        partial = path.with_name(f".{path.name}.partial")
        partial.write_bytes(data)
        partial.replace(path)


def cook(source_dir, out_dir):
    """Cooks all that can be cooked and returns a line for each thing that could not."""
    sources = _files_in(source_dir)
    # The app's code names pictures too. Test code does not count: it asks for missing ones on purpose.
    code = _files_in(source_dir.parent / "src")
    stamp = _stamp(sources + code + [VERSION_FILE, *sorted(PACKAGE_DIR.glob("*.py"))])

    out_dir.mkdir(parents=True, exist_ok=True)
    with open(out_dir / ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        output = Output(out_dir)
        if output.is_complete_for(stamp):
            return []
        errors = []
        _update(source_dir, sources, code, output, lambda path, error: errors.append(f"{path}: error: {error}"))
        output.finish(None if errors else stamp)
        return list(dict.fromkeys(errors))


def _update(source_dir, sources, code, output, report):
    # Imported here because a run with nothing to do should not pay for them.
    from . import pictures, sounds

    drawings, clips, plain = [], [], []
    for path in sources:
        folder = path.relative_to(source_dir).parts[0]
        if folder == "art" and path.suffix == ".svg":
            drawings.append(path)
        elif folder in ("sound", "music") and path.suffix in (".abc", ".yaml"):
            clips.append(path)
        else:
            plain.append(path)

    for path in plain:
        data = path.read_bytes()
        output.put(path.relative_to(source_dir).as_posix(), digest(data), lambda: data)
    output.put_json("android-runtime-config.json", {"appVersionCode": _version_code()})

    jobs = pictures.plan(source_dir, drawings, plain, code, report) + sounds.plan(source_dir, clips, report)
    indexes = {name: {} for name in INDEXES}
    for job in _run(jobs, report):
        folder = result_dir(job.key)
        result = json.loads((folder / RESULT_FILE).read_text())
        indexes[job.index][job.name] = result["entry"]
        for ending in result["endings"]:
            output.put(job.stem + ending, job.key, (folder / f"file{ending}").read_bytes)
    for name, index in indexes.items():
        output.put_json(name, index)


def _run(jobs, report):
    """Cooks, side by side, the jobs that the cache lacks. Returns those whose results it then holds."""
    missing = [job for job in jobs if not result_dir(job.key).exists()]
    if missing:
        from concurrent.futures import ProcessPoolExecutor

        print(f"Cooking {len(missing)} of {len(jobs)} assets", flush=True)
        with ProcessPoolExecutor(min(len(missing), os.cpu_count() or 1)) as pool:
            for job, future in [(job, pool.submit(cook_into_cache, job)) for job in missing]:
                try:
                    future.result()
                except CookError as error:
                    report(job.source, f"{job.name}: {error}")
                except Exception as error:  # one source must not cost the others
                    report(job.source, f"{job.name}: {type(error).__name__}: {error}")
    return [job for job in jobs if result_dir(job.key).exists()]


def _version_code():
    major, minor, patch = map(int, VERSION_FILE.read_text().split("."))
    return major * 10000 + minor * 100 + patch


def _files_in(folder):
    found = []
    for parent, _, names in os.walk(folder):
        found += [f"{parent}/{name}" for name in names if not name.startswith(".") and not name.endswith("~")]
    return [Path(path) for path in sorted(found)]


def _stamp(paths):
    return digest([(str(path), (status := path.stat()).st_mtime_ns, status.st_size) for path in paths])

#!/usr/bin/python3
"""Cooks a folder of asset sources into a scene bundle: a zip of the cooked files with a manifest. Writes it, with
the list of checksums beside it, where the content server of each platform serves this build's bundles."""

import argparse
import json
import sys
import tempfile
import zipfile
import zlib
from pathlib import Path

from kitchen import interpreter

PLATFORMS = ("android", "amazon", "ios")


def version_code(version_file):
    major, minor, patch = map(int, version_file.read_text().split("."))
    return major * 10000 + minor * 100 + patch


if __name__ == "__main__":
    interpreter.use_system_python()
    from kitchen.cooking import cook

    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source_dir", type=Path)
    parser.add_argument("name")
    parser.add_argument("site_dir", type=Path)
    parser.add_argument("--identifier", default="org.example.orvel")
    arguments = parser.parse_args()

    with tempfile.TemporaryDirectory() as cooked:
        errors = cook(arguments.source_dir.resolve(), Path(cooked))
        for error in errors:
            print(error, file=sys.stderr)
        if errors:
            sys.exit(1)
        files = sorted(p for p in Path(cooked).rglob("*") if p.is_file() and not p.name.startswith("."))
        files = [p for p in files if p.name != "android-runtime-config.json"]
        scenes = [p.relative_to(cooked).as_posix() for p in files if p.parent.name == "scenes"]
        manifest = json.dumps({"name": arguments.name, "scenes": scenes}, indent=1) + "\n"
        bundle = Path(cooked) / ".bundle.zip"
        with zipfile.ZipFile(bundle, "w", zipfile.ZIP_DEFLATED) as archive:
            archive.writestr(zipfile.ZipInfo("manifest.json", (2026, 1, 1, 0, 0, 0)), manifest)
            for path in files:
                info = zipfile.ZipInfo(path.relative_to(cooked).as_posix(), (2026, 1, 1, 0, 0, 0))
                info.compress_type = zipfile.ZIP_DEFLATED
                archive.writestr(info, path.read_bytes())
        data = bundle.read_bytes()
        checksums = json.dumps([{"name": f"{arguments.name}.bundle", "crc": f"{zlib.crc32(data):08x}"}]) + "\n"
        build = version_code(Path(__file__).resolve().parents[2] / "VERSION")
        for platform in PLATFORMS:
            folder = arguments.site_dir / arguments.identifier / platform / str(build)
            folder.mkdir(parents=True, exist_ok=True)
            for name, content in ((f"{arguments.name}.bundle", data), ("checksum.json", checksums.encode())):
                target = folder / name
                if not target.exists() or target.read_bytes() != content:
                    partial = folder / f".{name}.partial"
                    partial.write_bytes(content)
                    partial.replace(target)

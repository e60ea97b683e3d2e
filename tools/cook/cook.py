#!/usr/bin/python3
"""Cooks a folder of asset sources into the files that the app loads. See docs/assets.md."""

import argparse
import sys
from pathlib import Path

from kitchen import interpreter

if __name__ == "__main__":
    interpreter.use_system_python()
    from kitchen.cooking import cook

    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source_dir", type=Path)
    parser.add_argument("out_dir", type=Path)
    arguments = parser.parse_args()
    errors = cook(arguments.source_dir.resolve(), arguments.out_dir.resolve())
    for error in errors:
        print(error, file=sys.stderr)
    sys.exit(1 if errors else 0)

"""Keeps the tools on Debian's Python, the one that the packaged libraries are installed for."""

import os
import sys

SYSTEM_PYTHON = "/usr/bin/python3"


def use_system_python():
    # Jobs already run side by side; a thread pool in each would only fight for the cores.
    os.environ["OPENBLAS_NUM_THREADS"] = "1"
    if sys.prefix != "/usr" and sys.executable != SYSTEM_PYTHON:
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON, *sys.argv])

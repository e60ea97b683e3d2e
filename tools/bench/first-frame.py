#!/usr/bin/python3
"""Times a program from its start to the line "First frame shown" on its standard error, several times over.

Run it on a display, for instance: xvfb-run -a tools/bench/first-frame.py build/release/bin/orvel --verbose
"""
import statistics
import subprocess
import sys
import tempfile
import time

RUNS = 10
LINE = "First frame shown"
PATIENCE = 20  # seconds


def once(command):
    with tempfile.TemporaryDirectory() as data:
        command = [part.replace("{data}", data) for part in command]
        start = time.monotonic()
        program = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        try:
            for line in program.stderr:
                if LINE in line:
                    return time.monotonic() - start
                if time.monotonic() - start > PATIENCE:
                    break
            raise SystemExit(f"{command[0]} showed no frame")
        finally:
            program.terminate()
            program.wait()


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    once(sys.argv[1:])  # the first run warms the disk cache
    seconds = sorted(once(sys.argv[1:]) for _ in range(RUNS))
    print(f"{sys.argv[1]}: median {statistics.median(seconds):.3f} s, "
          f"fastest {seconds[0]:.3f} s, slowest {seconds[-1]:.3f} s over {RUNS} runs")


if __name__ == "__main__":
    main()

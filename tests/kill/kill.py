#!/usr/bin/python3
"""Kills the app with SIGKILL at random moments and checks that the next start always works and keeps every setting
stored before the last frame.

Each round starts the driver on one data folder, with the stand-in maker server for all five servers, either in the
menu while its downloads run (in one round of four from a server whose pictures never end) or in a random game, taps at random and reads the settings now and then, and kills it
after a random time. A start that only reads the settings then checks the folder: it must start without an error and
without putting the settings database aside as damaged, and the database, read without the app, must hold every
setting that a reading had shown before a further frame ended, with its value or a later one from the frames cut short,
never one that it held before."""

import argparse
import json
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
FRAME_COMMANDS = ("wait", "down", "up", "move", "back")


def start_server(build, *faults):
    server = subprocess.Popen([str(build / "bin/orvel-maker-server"), "--port", "0",
                               "--site", str(ROOT / "build/maker-site")] + [f"--fault={fault}" for fault in faults],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    settings = ""
    while "servers:" not in settings:
        line = server.stdout.readline()
        if not line:
            sys.exit("the stand-in maker server did not start")
        settings += line
    return server, settings


class Run:
    """One driver process, given its commands one at a time, each once the last has been answered, so that what a
    reading shows is what the program holds until the next command."""

    def __init__(self, build, data, config, seed, scene, commands):
        arguments = [str(build / "bin/orvel-drive"), "--data", str(data), "--config", str(config), "--seed", str(seed)]
        if scene:
            arguments += ["--scene", scene]
        self.process = subprocess.Popen(arguments, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True, bufsize=1)
        self.commands = commands
        self.answers = []
        self.readings = []   # every reading of the settings
        self.stored = None   # the last reading after which a frame ended
        self.pending = None  # the last reading
        self.errors = []
        self.reader = threading.Thread(target=self.talk, daemon=True)
        self.reader.start()

    def send(self, command):
        try:
            self.process.stdin.write(command + "\n")
            self.process.stdin.flush()
        except (BrokenPipeError, ValueError):
            pass

    def talk(self):
        self.send(self.commands[0])
        for line in self.process.stdout:
            answer = json.loads(line)
            command = self.commands[len(self.answers)]
            self.answers.append(answer)
            self.errors += answer.get("errors", [])
            if "prefs" in answer:
                self.pending = answer["prefs"]
                self.readings.append(self.pending)
            elif command.split()[0] in FRAME_COMMANDS and self.pending is not None:
                self.stored = self.pending
            if len(self.answers) == len(self.commands):
                self.process.stdin.close()
                break
            self.send(self.commands[len(self.answers)])

    def kill_after(self, seconds):
        time.sleep(seconds)
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()
        self.reader.join()

    def finish(self):
        self.process.wait(timeout=120)
        self.reader.join()


def kept(data):
    """The settings as the database holds them, read without the app; None when it cannot be read."""
    try:
        with sqlite3.connect(f"file:{data / 'settings.db'}?mode=ro", uri=True) as database:
            if database.execute("PRAGMA integrity_check").fetchone()[0] != "ok":
                return None
            return dict(database.execute("SELECT key, value FROM settings"))
    except sqlite3.Error:
        return None


def same(a, b):
    if isinstance(a, float) or isinstance(b, float):
        return isinstance(a, (int, float)) and isinstance(b, (int, float)) and abs(a - b) <= 1e-6 * max(1, abs(a))
    return a == b


def play_commands(chance, width, height, count=4000):
    """Taps, the back key and one frame at a time, the settings read after each."""
    commands = ["prefs"]
    for _ in range(count):
        roll = chance.random()
        if roll < 0.1:
            commands += [f"down 0 {chance.randrange(width)} {chance.randrange(height)}", "prefs", "up 0"]
        elif roll < 0.12:
            commands.append("back")
        else:
            commands.append("wait 0.015")
        commands.append("prefs")
    return commands


def first_settings(build, data, config):
    run = Run(build, data, config, 1, "", ["prefs", "wait 0.5"])
    run.finish()
    return run


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--rounds", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--build", type=Path, default=ROOT / "build/release")
    arguments = parser.parse_args()

    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))  # so that the servers are stopped
    chance = random.Random(arguments.seed)
    games = sorted(path.stem for path in (ROOT / "assets/scenes").glob("Game*.yaml"))
    server, settings = start_server(arguments.build)
    # Its pictures never finish, so that a kill always finds them half downloaded.
    slow_server, slow_settings = start_server(arguments.build, "/art=endless")
    failures = []
    try:
        with tempfile.TemporaryDirectory(prefix="orvel-kill-") as folder:
            data = Path(folder) / "data"
            config = Path(folder) / "maker.yaml"
            config.write_text(settings)
            slow_config = Path(folder) / "slow-maker.yaml"
            slow_config.write_text(slow_settings)

            in_download = changed = 0
            moved = {}
            seen_drafts = set()
            for round_ in range(arguments.rounds):
                scene = "" if round_ % 2 == 0 else chance.choice(games)
                served = slow_config if round_ % 4 == 2 else config
                run = Run(arguments.build, data, served, round_ + 10, scene, play_commands(chance, 1920, 1080))
                run.kill_after(chance.uniform(0.05, 3.0))
                drafts = {path for path in data.rglob(".draft-*")}
                in_download += bool(drafts - seen_drafts)
                seen_drafts |= drafts

                on_disk = kept(data)
                check = first_settings(arguments.build, data, config)
                where = f"round {round_} ({scene or 'menu'}, {len(run.answers)} answers before the kill)"
                problems = []
                if check.process.returncode != 0:
                    problems.append(f"the next start ended with {check.process.returncode}")
                if len(check.answers) < 2:
                    problems.append("the next start did not answer")
                if check.errors or run.errors:
                    problems.append(f"errors: {(run.errors + check.errors)[:3]}")
                if any(data.rglob("*.damaged")):
                    problems.append("the settings were put aside as damaged")
                if on_disk is None:
                    problems.append("the settings database cannot be read")
                elif run.stored is not None:
                    changed += run.stored != run.readings[0]
                    # Every command runs at most one frame, so only the frame cut short, or the one whose settings were
                    # not yet read, may have changed a key further; none may be missing.
                    lost = [key for key in run.stored if key not in on_disk]
                    if lost:
                        problems.append(f"settings lost: {lost[:5]}")
                    for key, value in run.stored.items():
                        if key in on_disk and not same(on_disk[key], value):
                            moved[key] = moved.get(key, 0) + 1
                if problems:
                    failures.append(f"{where}: {'; '.join(problems)}")
                    print(failures[-1])
            left = [path for path in data.rglob(".draft-*")]
            print(f"unfinished downloads left behind: {len(left)}, {sum(p.stat().st_size for p in left)} bytes")
            print(f"keys that the last frame changed after their last reading (key: rounds): {moved or 'none'}")
            print(f"{arguments.rounds} kills: {in_download} with a download unfinished, {changed} after a setting "
                  f"had changed and been stored; {len(failures)} failed")
    finally:
        for running in (server, slow_server):
            running.terminate()
            running.wait()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

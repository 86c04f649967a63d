#!/usr/bin/env python3
"""Kills the real game again and again at random moments, and checks that every next start loads its save.

Each round starts the driver on the same data folder, plays with random taps, absences and revivals (which save
the game and its backup), and sends SIGKILL at a random moment, from the start-up to the middle of a write. While
it runs, the save file is read every millisecond, so that the kill can be held against the saves that were seen.
The next round's start is the check: it must take the save that lies there, neither setting a file aside as
damaged nor falling to a new player, and that save must be the last one seen or a later one.

    tools/kill-test.py --drive build/release/bin/ruvenhall-drive \
        --sample-save build/release/bin/ruvenhall-sample-save --kills 1000
"""

import argparse
import datetime
import hashlib
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# Long enough that a kill nearly always comes first. The clock moves on with every absence.
SCRIPT = """\
until "Quest Sprite" 60
print "Stage Count Label"
""" + "monkey 40\naway 900\n" * 400


def read_save(path):
    try:
        with open(path, "rb") as file:
            return hashlib.sha1(file.read()).hexdigest()
    except FileNotFoundError:
        return None


def set_aside(folder):
    return sorted(name for name in os.listdir(folder) if ".damaged" in name)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--drive", required=True, help="ruvenhall-drive")
    parser.add_argument("--sample-save", required=True, help="ruvenhall-sample-save")
    parser.add_argument("--kills", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--longest", type=float, default=3.0, help="the latest kill, in seconds after a start")
    parser.add_argument("--player", choices=["fresh", "late"], default="late", help="the sample save to start from")
    parser.add_argument("--keep", help="play in this folder, and keep it")
    arguments = parser.parse_args()

    rolls = random.Random(arguments.seed)
    folder = arguments.keep or tempfile.mkdtemp(prefix="ruvenhall-kill-")
    os.makedirs(folder, exist_ok=True)
    script = os.path.join(folder, "kill.drive")
    data = os.path.join(folder, "data")
    with open(script, "w") as file:
        file.write(SCRIPT)
    subprocess.run([arguments.sample_save, arguments.player, data], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    save = os.path.join(data, "UserData")

    clock = datetime.datetime(2030, 1, 1, 12, 0, 0)
    kills = finished = newer = saves = 0
    failures = []
    seen = [read_save(save)]
    start = time.monotonic()
    while kills < arguments.kills:
        round_number = kills + finished + 1
        # Every start comes a day after the last, later than any absence could carry the clock.
        clock += datetime.timedelta(days=1)
        output = open(os.path.join(folder, "last-round.txt"), "w")
        game = subprocess.Popen([arguments.drive, "--data", data, "--seed", str(round_number), "--clock",
                                 clock.strftime("%Y-%m-%dT%H:%M:%S"), script],
                                stdout=output, stderr=subprocess.STDOUT)
        moment = time.monotonic() + rolls.uniform(0, arguments.longest)
        while game.poll() is None and time.monotonic() < moment:
            current = read_save(save)
            if current != seen[-1]:
                seen.append(current)
                saves += 1
            time.sleep(0.001)
        killed = game.poll() is None
        if killed:
            game.send_signal(signal.SIGKILL)
        game.wait()
        output.close()

        with open(os.path.join(folder, "last-round.txt")) as file:
            said = file.read()
        # The start of this round loaded the save that the last round left.
        if set_aside(data):
            failures.append(f"round {round_number}: the start set aside {set_aside(data)}")
        elif "until" in said and "Quest Sprite" in said:
            failures.append(f"round {round_number}: the start did not reach the main screen:\n{said}")
        elif not killed and game.returncode != 0:
            failures.append(f"round {round_number}: the game ended with {game.returncode}:\n{said}")
        if failures:
            break

        left = read_save(save)
        if left is None:
            failures.append(f"round {round_number}: the kill left no save")
            break
        if left != seen[-1]:
            if left in seen:
                failures.append(f"round {round_number}: the kill left a save other than the last one seen: an older or a torn one")
                break
            newer += 1
            seen.append(left)
            saves += 1
        seen = seen[-2:]
        if killed:
            kills += 1
        else:
            finished += 1
        if kills and kills % 100 == 0 and killed:
            print(f"{kills} kills, {saves} saves, {time.monotonic() - start:.0f} s", flush=True)

    # The last start, with nobody to kill it.
    check = subprocess.run([arguments.drive, "--data", data, "--seed", "0", "--clock",
                            (clock + datetime.timedelta(days=1)).strftime("%Y-%m-%dT%H:%M:%S"), "-"],
                           input='until "Quest Sprite" 60\nprint "Stage Count Label"\n', text=True,
                           capture_output=True)
    if not failures and (check.returncode != 0 or set_aside(data)):
        failures.append(f"the last start failed:\n{check.stdout}{check.stderr}")

    print(f"{kills} kills and {finished} rounds played to their end in {time.monotonic() - start:.0f} s; "
          f"{saves} saves seen, {newer} written after the last look before a kill")
    if failures:
        print("\n".join(failures), file=sys.stderr)
        print(f"The data folder is kept in {folder}", file=sys.stderr)
        return 1
    if not arguments.keep:
        shutil.rmtree(folder)
    print(f"Every start loaded the last save or a later one; the stage is now {check.stdout.split()[-1]}.")
    return 0


if __name__ == "__main__":
    sys.exit(main())

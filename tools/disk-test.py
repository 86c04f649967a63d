#!/usr/bin/env python3
"""Plays the real game on a data folder whose disk fills up and then turns read-only, and frees it again.

The folder is a small file system of its own, mounted in a private mount namespace, so that nothing outside
it is touched. While nothing can be written the game must go on and the save that was there must stay as it
was; once there is room again, the game must save by itself, without a restart. A last start checks that the
save loads. Then a damaged save on a read-only disk must stay where it is while the game starts from the backup,
and be set aside at the next start that can.

    tools/disk-test.py --drive build/release/bin/ruvenhall-drive \
        --sample-save build/release/bin/ruvenhall-sample-save
"""

import argparse
import hashlib
import os
import subprocess
import sys
import tempfile

# The monkey revives, buys and opens boxes; every absence pauses the game, which saves.
PLAY = ["monkey 60", "away 600", "monkey 60", "away 3600"]


def content(path):
    with open(path, "rb") as file:
        return hashlib.sha1(file.read()).hexdigest()


class Game:
    """The driver, fed one command at a time, so that the disk can change between them."""

    def __init__(self, drive, data, errors):
        self.process = subprocess.Popen([drive, "--data", data, "--clock", "2030-01-01T12:00:00", "-"],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=errors,
                                        text=True, bufsize=1)

    def play(self, *commands):
        """Plays the commands and returns once the game has done them all."""
        for command in commands:
            self.process.stdin.write(command + "\n")
        self.process.stdin.write('print "Stage Count Label"\n')
        self.process.stdin.flush()
        while True:
            line = self.process.stdout.readline()
            if not line:
                raise RuntimeError("the game ended while it played " + "; ".join(commands))
            if line.startswith("> "):
                return line[2:].strip()

    def quit(self):
        self.process.stdin.close()
        self.process.stdout.read()
        return self.process.wait()


def fill(folder):
    """Takes every free byte of the disk under `folder`."""
    filler = os.open(os.path.join(folder, "filler"), os.O_WRONLY | os.O_CREAT)
    try:
        while os.write(filler, b"\0" * 512):
            pass
    except OSError:
        pass
    os.close(filler)


def run(arguments, disk):
    data = os.path.join(disk, "data")
    subprocess.run([arguments.sample_save, "late", data], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    save = os.path.join(data, "UserData")
    failures = []
    errors = open(os.path.join(tempfile.gettempdir(), f"ruvenhall-disk-test-{os.getpid()}.log"), "w+")
    game = Game(arguments.drive, data, errors)
    game.play('until "Quest Sprite" 60', "wait 30")

    def expect(holds, what):
        if not holds:
            failures.append(what)

    for trouble in ("full", "read-only"):
        before = content(save)
        if trouble == "full":
            fill(disk)
        else:
            # Over the folder itself, since the game keeps files open for writing, which a whole disk's
            # remount would wait for.
            subprocess.run(["mount", "--bind", data, data], check=True)
            subprocess.run(["mount", "-o", "remount,bind,ro", data], check=True)
        game.play(*PLAY)
        expect(content(save) == before, f"the save changed on a {trouble} disk")
        expect(not os.path.exists(save + ".new") or trouble == "read-only",
               f"a draft of the save was left on the {trouble} disk")

        if trouble == "full":
            os.remove(os.path.join(disk, "filler"))
        else:
            subprocess.run(["umount", "--lazy", data], check=True)
        game.play("wait 30")
        expect(content(save) != before, f"the game did not save again once the disk was no longer {trouble}")

    expect(game.quit() == 0, "the game did not end well")
    last = subprocess.run([arguments.drive, "--data", data, "--clock", "2030-01-02T12:00:00", "-"],
                          input='until "Quest Sprite" 60\nprint "Stage Count Label"\n', text=True,
                          capture_output=True)
    expect(last.returncode == 0 and not any(".damaged" in name for name in os.listdir(data)),
           "the save did not load afterwards:\n" + last.stderr)

    # A damaged save on a read-only disk stays where it is, and the game plays from the backup.
    with open(save, "rb") as file:
        good = file.read()
    with open(os.path.join(data, "RData"), "wb") as file:
        file.write(good)
    with open(save, "wb") as file:
        file.write(b"damaged")
    for disk_state in ("read-only", "writable"):
        if disk_state == "read-only":
            subprocess.run(["mount", "--bind", data, data], check=True)
            subprocess.run(["mount", "-o", "remount,bind,ro", data], check=True)
        started = subprocess.run([arguments.drive, "--data", data, "--clock", "2030-01-03T12:00:00", "-"],
                                 input='until "Quest Sprite" 60\nprint "Stage Count Label"\n', text=True,
                                 capture_output=True)
        if disk_state == "read-only":
            subprocess.run(["umount", "--lazy", data], check=True)
        expect(started.returncode == 0,
               f"with a damaged save on a {disk_state} disk the game did not start from the backup:\n"
               + started.stderr)
    expect(os.path.exists(save + ".damaged") and content(save + ".damaged") == hashlib.sha1(b"damaged").hexdigest(),
           "the damaged save was not kept once the disk could be written")

    errors.seek(0)
    said = errors.read()
    errors.close()
    os.remove(errors.name)
    expect("Could not write the save file" in said, "the game never said that it could not save")
    if failures:
        print("\n".join(failures), file=sys.stderr)
        return 1
    print("On a full and on a read-only disk the game played on and kept its save, and saved again once it "
          "could; the save then loaded at stage " + last.stdout.split()[-1] + ". A damaged save on a read-only "
          "disk stayed in place while the game started from the backup.")
    return 0


# What CTest counts as a skipped test.
SKIPPED = 77


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--drive", required=True, help="ruvenhall-drive")
    parser.add_argument("--sample-save", required=True, help="ruvenhall-sample-save")
    parser.add_argument("--inside", help=argparse.SUPPRESS)
    arguments = parser.parse_args()
    if arguments.inside:
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=512k", "tmpfs", arguments.inside], check=True)
        return run(arguments, arguments.inside)

    # A mount namespace of its own, with a user namespace where the caller is not root. Some machines allow
    # neither (a container without user namespaces, a chroot whose root is no mount point); the test cannot
    # make its small disk there, and says so instead of failing.
    isolate = ["unshare", "--mount"] if os.geteuid() == 0 else ["unshare", "--map-root-user", "--mount"]
    probe = subprocess.run(isolate + ["true"], stderr=subprocess.PIPE, text=True)
    if probe.returncode != 0:
        print("Skipped: no mount namespace of its own can be made here: " + probe.stderr.strip())
        return SKIPPED
    with tempfile.TemporaryDirectory(prefix="ruvenhall-disk-") as disk:
        return subprocess.run(isolate + [sys.executable, __file__, "--drive", arguments.drive, "--sample-save",
                                         arguments.sample_save, "--inside", disk]).returncode


if __name__ == "__main__":
    sys.exit(main())

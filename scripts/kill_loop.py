#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments of its exit write, again and again, and holds
what it leaves to the safe-write promise.

  scripts/kill_loop.py RUNNER [--kills N] [--mode writable|readonly|both] [--megabytes M]
                               [--jobs J] [--seed S] [--keep DIR]

Each round plays a 八八 match through the script runner (the real program on the headless
screen) with WAV,MIDI chosen, so that the exit has settings to write, up to a random point of
month one to three (a wait of the player, the participation, the dice or the score table), and
then ends the session as a logout does. The settings file is large (M megabytes of other
programs' sections, CRLF and LF lines), so that its rewrite takes a while. Once the exit has
begun the runner is killed after a random delay within the exit's measured length. Then:

- the settings file must be the old one or the new one byte for byte (not empty, truncated or
  mixed), the match save absent or whole;
- the next start (the runner again, on the same files) must leave no temporary file beside
  them.

`writable`: the files lie in a folder the game may write. `readonly`: the folder belongs to
root and the runner runs as the user nobody (setpriv), with the settings file itself writable
by everyone: the game can create no temporary file there, so it must leave the file as it was
and say so. Running as root is needed for that mode.
"""
import argparse
import glob
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor

SECTION = b"[HANAFUDA_8B]\r\nNAME=\x82\xa0\x82\xa2\r\nSPEED=5\r\nSOUND=0\r\nWAV=0\r\n"
NOBODY = 65534

# Where the match is when the session ends: the `auto` line's stop.
POINTS = ["1 SANNKA", "1 OYAGIME", "1 TOKUTEN", "2", "2 SANNKA", "2 OYAGIME", "3", "3 TOKUTEN"]


def settings_text(megabytes):
    """Our section, then other programs' sections of both line ends, up to the size."""
    parts = [SECTION]
    size = len(SECTION)
    n = 0
    while size < megabytes * 1024 * 1024:
        end = b"\r\n" if n % 2 else b"\n"
        lines = [b"[OTHER_PROGRAM_%d]" % n] + [b"KEY%d=value %d of section %d, kept as it is" % (k, k, n)
                                                for k in range(200)]
        block = end.join(lines) + end
        parts.append(block)
        size += len(block)
        n += 1
    return b"".join(parts)


def script_text(seed, point, readonly):
    lines = ["seed %d" % seed, "menu 182", "menu 110", "click 101", "click 10", "click 601", "click 603",
             "click 10", "auto go until %s" % point, "signal"]
    if readonly:
        lines.append("answer ok")  # the settings that cannot be saved are told once
    return "\n".join(lines) + "\n"


def runner_command(runner, folder, script, readonly):
    env = ["env", "HOME=" + folder, "HANAFUDA_SCRIPT_TRACE=1",
           "HANAFUDA_SCRIPT_SETTINGS=" + os.path.join(folder, "hanafuda.ini"),
           "HANAFUDA_SCRIPT_SAVE=" + os.path.join(folder, "hanafuda.sav"),
           "HANAFUDA_SCRIPT_RECORDS=" + os.path.join(folder, "hanafuda.rec")]
    command = env + [runner, script]
    if readonly:
        command = ["setpriv", "--reuid", str(NOBODY), "--regid", str(NOBODY), "--clear-groups"] + command
    return command


def program_copy(runner, work):
    """The runner with the files the game finds beside it, in a folder anyone may read, so that
    the user nobody can run it wherever the build lies."""
    folder = os.path.join(work, "program")
    os.makedirs(folder)
    source = os.path.dirname(runner)
    for path in [runner] + glob.glob(os.path.join(source, "HANA*")) + glob.glob(os.path.join(source, "*.BMP")):
        shutil.copy2(path, folder)
    for name in os.listdir(folder):
        os.chmod(os.path.join(folder, name), 0o755)
    os.chmod(folder, 0o755)
    return os.path.join(folder, os.path.basename(runner))


def temporaries(folder):
    return sorted(name for name in os.listdir(folder) if ".new" in name)


class Round:
    """One folder with its files; `start` runs the runner and kills it `delay` seconds after the
    exit began (None: let it end)."""

    def __init__(self, work, index, runner, old, readonly):
        self.folder = os.path.join(work, "round%d" % index)
        self.runner = runner
        self.old = old
        self.readonly = readonly
        os.makedirs(self.folder)
        self.settings = os.path.join(self.folder, "hanafuda.ini")
        self.save = os.path.join(self.folder, "hanafuda.sav")
        self.script = os.path.join(self.folder, "kill.script")
        self.next_script = os.path.join(self.folder, "next.script")

    def prepare(self, seed, point):
        with open(self.settings, "wb") as f:
            f.write(self.old)
        os.chmod(self.settings, 0o666)
        with open(self.script, "w") as f:
            f.write(script_text(seed, point, self.readonly))
        with open(self.next_script, "w") as f:
            f.write("seed 1\n")
        for name in (self.script, self.next_script):
            os.chmod(name, 0o644)
        if self.readonly:
            os.chown(self.folder, 0, 0)
            os.chmod(self.folder, 0o755)  # nobody may not create a file in it
        else:
            os.chmod(self.folder, 0o777)

    def start(self, delay, watch=None, from_write=False):
        """Returns (seconds from the exit's start to the kill or the end, killed). The delay
        counts from the exit's start, or with `from_write` from the moment the settings'
        temporary file is first seen. With `watch` (a list), the moments that file was first
        and last seen are added to it, in seconds from the exit's start."""
        p = subprocess.Popen(runner_command(self.runner, self.folder, self.script, self.readonly),
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        began = None
        for line in p.stderr:
            if line.strip().endswith(b"signal"):
                began = time.monotonic()
                break
        if began is None:
            p.wait()
            raise RuntimeError("the runner ended before the exit: %s" % self.script)
        temporary = "%s.new%d" % (self.settings, p.pid)
        if watch is not None:
            seen = []

            def look():
                while p.poll() is None:
                    if os.path.exists(temporary):
                        seen.append(time.monotonic() - began)
            looking = threading.Thread(target=look)
            looking.start()
        if from_write:
            while p.poll() is None and not os.path.exists(temporary):
                pass
        killed = False
        if delay is not None:
            time.sleep(delay)
            if p.poll() is None:
                p.send_signal(signal.SIGKILL)
                killed = True
        # Drain the rest so that the runner never blocks on a full pipe.
        threading.Thread(target=p.stderr.read, daemon=True).start()
        p.wait()
        if watch is not None:
            looking.join()
            if seen:
                watch.append((seen[0], seen[-1]))
        self.code = p.returncode
        return time.monotonic() - began, killed

    def next_start(self):
        subprocess.run(runner_command(self.runner, self.folder, self.next_script, self.readonly),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)

    def cleanup(self):
        shutil.rmtree(self.folder, ignore_errors=True)


def read(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


def describe(text, old, new):
    if text is None:
        return "missing"
    if len(text) == 0:
        return "empty"
    if text == old:
        return "old"
    if text == new:
        return "new"
    if old.startswith(text) or new.startswith(text):
        return "truncated (%d bytes)" % len(text)
    return "mixed (%d bytes)" % len(text)


def calibrate(runner, work, old, readonly, points):
    """The exit's usual length and that of the settings' write (None when there is none), and
    what the exit leaves for each point: the new settings file and the saves."""
    lengths, saves, new, windows = [], {}, None, []
    for i, point in enumerate(points):
        r = Round(work, 1000000 + i, runner, old, readonly)
        r.prepare(7, point)
        length, _ = r.start(None, windows)
        if r.code != 0:  # in the read-only folder the script answers the box that must come
            raise RuntimeError("the trial run %s ended with %d" % (r.script, r.code))
        lengths.append(length)
        text = read(r.settings)
        if new is not None and text != new:
            raise RuntimeError("two exits wrote different settings")
        new = text
        saves[point] = read(r.save)
        if temporaries(r.folder):
            raise RuntimeError("an exit that was not killed left %s" % temporaries(r.folder))
        r.cleanup()
    middle = lambda values: sorted(values)[len(values) // 2]
    write = middle([w[1] - w[0] for w in windows]) if windows else None
    return middle(lengths), write, new, saves


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("runner")
    ap.add_argument("--kills", type=int, default=200, help="kills in each mode")
    ap.add_argument("--mode", choices=["writable", "readonly", "both"], default="both")
    ap.add_argument("--megabytes", type=float, default=20)
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--keep", help="keep the folder of each failed round here")
    args = ap.parse_args()
    modes = ["writable", "readonly"] if args.mode == "both" else [args.mode]
    if "readonly" in modes and os.geteuid() != 0:
        if args.mode == "readonly":
            sys.exit("kill_loop: the read-only mode runs the game as nobody and needs root")
        print("read-only folder: left out, it runs the game as nobody and needs root")
        modes.remove("readonly")
    old = settings_text(args.megabytes)
    rng = random.Random(args.seed)
    failures = 0
    for mode in modes:
        readonly = mode == "readonly"
        work = tempfile.mkdtemp(prefix="hanafuda-kill-", dir="/var/tmp")
        os.chmod(work, 0o755)
        runner = program_copy(os.path.abspath(args.runner), work)
        length, write, new, saves = calibrate(runner, work, old, readonly, POINTS)
        if readonly and new != old:
            sys.exit("kill_loop: the read-only folder was written")
        if not readonly and new == old:
            sys.exit("kill_loop: the exit wrote nothing")
        # Half the kills at any moment of the exit, half once the settings' temporary file is
        # there, within the write's usual length.
        def delay(i):
            if write and i % 2:
                return rng.uniform(0, write * 1.2), True
            return rng.uniform(0, length * 1.2), False
        counts = {"old": 0, "new": 0, "ended before the kill": 0, "temporary file present": 0, "kills": 0}
        problems = []
        lock = threading.Lock()

        def one(plan):
            i, point, delay, from_write = plan
            r = Round(work, i, runner, old, readonly)
            r.prepare(7, point)
            _, killed = r.start(delay, from_write=from_write)
            text = read(r.settings)
            state = describe(text, old, new)
            save = read(r.save)
            left = temporaries(r.folder)
            bad = []
            if state not in ("old", "new"):
                bad.append("settings " + state)
            if save is not None and save != saves[point]:
                bad.append("save %s" % describe(save, b"", saves[point] or b""))
            # The next start finds the files as the kill left them; a save waiting would ask
            # whether to play on, so it goes, its temporary files stay.
            if save is not None:
                os.remove(r.save)
            r.next_start()
            after = temporaries(r.folder)
            if after:
                bad.append("temporary files after the next start: %s" % after)
            if read(r.settings) != text:
                bad.append("the next start changed the settings: %s" % describe(read(r.settings), old, new))
            with lock:
                counts[state] = counts.get(state, 0) + 1
                if killed:
                    counts["kills"] += 1
                else:
                    counts["ended before the kill"] += 1
                if left:
                    counts["temporary file present"] += 1
                if bad:
                    problems.append("round %d (%s, kill %.0f ms after the %s began): %s" %
                                    (i, point, delay * 1000, "write" if from_write else "exit", "; ".join(bad)))
            if bad and args.keep:
                shutil.copytree(r.folder, os.path.join(args.keep, "%s-%d" % (mode, i)))
            r.cleanup()

        # Rounds whose program ended before its kill do not count: more follow until there
        # were as many kills as asked for.
        started = time.monotonic()
        rounds = 0
        with ThreadPoolExecutor(max_workers=args.jobs) as pool:
            while counts["kills"] < args.kills and rounds < 3 * args.kills:
                more = args.kills - counts["kills"]
                plans = [(rounds + k, rng.choice(POINTS)) + delay(rounds + k) for k in range(more)]
                rounds += more
                list(pool.map(one, plans))
        shutil.rmtree(work, ignore_errors=True)
        print("%s folder: %d kills in %d rounds, %.0f s; settings %.1f MB, exit about %.0f ms, %s" %
              (mode, counts["kills"], rounds, time.monotonic() - started, len(old) / 1e6, length * 1000,
               "its settings write %.0f ms" % (write * 1000) if write else "no temporary file made"))
        print("  settings left old %d, new %d; killed with the temporary file beside it %d; ended before the kill %d" %
              (counts["old"], counts["new"], counts["temporary file present"], counts["ended before the kill"]))
        print("  failures %d" % len(problems))
        for p in problems:
            print("    " + p)
        failures += len(problems)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments of its exit write, again and again, and holds
what it leaves to the safe-write promise.

  scripts/kill_loop.py RUNNER [--kills N] [--mode writable|readonly|both] [--megabytes M]
                               [--jobs J] [--seed S] [--keep DIR]
  DISPLAY=:9 scripts/kill_loop.py --real GAME [--kills N] [--mode ...] [--megabytes M]
  scripts/kill_loop.py RUNNER --match-end [--kills N] [--jobs J] [--seed S] [--keep DIR]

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

`--real` kills the game itself (build/hanafuda) on an X display (e.g. Xvfb), one copy at a
time: it starts beside a match left unfinished (made by the runner beside it), xdotool answers
はい to playing it on, and after a random moment of the month's set-up the game gets SIGTERM;
its exit writes the save and the settings (the file's "SOUND = 0" becomes "SOUND=0"). In the
read-only folder the exit then waits with its warning until the kill.

`--match-end` plays whole 八八 matches of random seeds and kills the runner at a random moment
from the start of the last month to the end of the run: the last month, the ceremony and the
records write. Then the records must hold the match once and the next start must offer nothing,
or the records must not hold it and the next start must offer it from its last month.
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
# A hand-edited section whose sound keys the game writes back in its own form.
REAL_SECTION = b"[HANAFUDA_8B]\r\nNAME=\x82\xa0\x82\xa2\r\nSPEED=5\r\nSOUND = 0\r\nWAV = 0\r\n"
NOBODY = 65534

# Where the match is when the session ends: the `auto` line's stop.
POINTS = ["1 SANNKA", "1 OYAGIME", "1 TOKUTEN", "2", "2 SANNKA", "2 OYAGIME", "3", "3 SANNKA", "3 OYAGIME",
          "3 TOKUTEN"]


def settings_text(megabytes, section=SECTION):
    """Our section, then other programs' sections of both line ends, up to the size."""
    parts = [section]
    size = len(section)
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
             "click 606", "click 10", "auto go until %s" % point, "signal"]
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


def start_until(command, marker, what):
    """Starts the runner and reads its standard error up to the first line that ends with
    `marker`; returns the process and the moment of that line."""
    p = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    for line in p.stderr:
        if line.strip().endswith(marker):
            return p, time.monotonic()
    p.wait()
    raise RuntimeError("the runner ended before %s" % what)


def kill_after(p, delay):
    """Kills the runner `delay` seconds on unless it has ended by then (None: lets it end), and
    waits for its end; True when it was killed."""
    killed = False
    if delay is not None:
        time.sleep(delay)
        if p.poll() is None:
            p.send_signal(signal.SIGKILL)
            killed = True
    # Drain the rest so that the runner never blocks on a full pipe.
    threading.Thread(target=p.stderr.read, daemon=True).start()
    p.wait()
    return killed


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
        p, began = start_until(runner_command(self.runner, self.folder, self.script, self.readonly), b"signal",
                               "the exit: %s" % self.script)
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
        killed = kill_after(p, delay)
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


def unmarked(save):
    """A save without its match's mark, which each match draws afresh."""
    if save is None:
        return None
    return b"".join(line for line in save.splitlines(True) if not line.startswith(b"MATCH="))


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
        if not readonly and saves[point] is None:
            raise RuntimeError("the match of %s was over before the exit" % r.script)
        if temporaries(r.folder):
            raise RuntimeError("an exit that was not killed left %s" % temporaries(r.folder))
        r.cleanup()
    middle = lambda values: sorted(values)[len(values) // 2]
    write = middle([w[1] - w[0] for w in windows]) if windows else None
    return middle(lengths), write, new, saves


class RealGame:
    """The game in a folder of its own (settings, save and records beside it), one copy at a time."""

    def __init__(self, game, work, old, save, readonly):
        self.folder = os.path.dirname(program_copy(game, work))
        self.game = os.path.join(self.folder, os.path.basename(game))
        shutil.copy2(os.path.join(os.path.dirname(game), "hanafuda.hlp"), self.folder)
        self.old, self.save_text, self.readonly = old, save, readonly
        self.settings = os.path.join(self.folder, os.path.basename(game) + ".ini")
        self.save = os.path.join(self.folder, os.path.basename(game) + ".sav")
        if readonly:
            os.chown(self.folder, 0, 0)
        os.chmod(self.folder, 0o755 if readonly else 0o777)

    def prepare(self, with_save=True):
        for path, text in ((self.settings, self.old), (self.save, self.save_text)):
            if path == self.save and not with_save:
                if os.path.exists(path):
                    os.remove(path)
                continue
            with open(path, "wb") as f:
                f.write(text)
            os.chmod(path, 0o666)

    def launch(self):
        env = ["env", "SDL_AUDIODRIVER=dummy", "HOME=" + ("/nonexistent" if self.readonly else self.folder)]
        command = env + [self.game]
        if self.readonly:
            command = ["setpriv", "--reuid", str(NOBODY), "--regid", str(NOBODY), "--clear-groups"] + command
        errors = open(os.path.join(os.path.dirname(self.folder), "game-errors.txt"), "wb")
        p = subprocess.Popen(command, cwd=self.folder, stdout=subprocess.DEVNULL, stderr=errors)
        errors.close()
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline and p.poll() is None:
            found = subprocess.run(["xdotool", "search", "--pid", str(p.pid)], stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL).stdout.split()
            if found:
                return p
            time.sleep(0.05)
        p.kill()
        p.wait()
        with open(os.path.join(os.path.dirname(self.folder), "game-errors.txt"), "rb") as f:
            said = f.read().decode("utf-8", "replace").strip()
        raise RuntimeError("the game showed no window (it ended with %s: %s)" % (p.returncode, said))

    def round(self, rng, delay, from_write, watch=None):
        """Plays on the match left, ends the session at a random moment of the month's set-up
        and kills the game `delay` seconds later (None: lets it end). Returns killed."""
        self.prepare()
        p = self.launch()
        time.sleep(0.3)
        subprocess.run(["xdotool", "key", "Return"])  # はい: play the match on
        time.sleep(rng.uniform(0.3, 3.0))
        temporary = "%s.new%d" % (self.settings, p.pid)
        p.send_signal(signal.SIGTERM)
        began = time.monotonic()
        seen = []
        if watch is not None or from_write:
            while p.poll() is None and not os.path.exists(temporary):
                pass
            if watch is not None:
                while p.poll() is None:
                    if os.path.exists(temporary):
                        seen.append(time.monotonic() - began)
        killed = False
        if delay is not None:
            time.sleep(delay)
            if p.poll() is None:
                p.kill()
                killed = True
        p.wait()
        if watch is not None:
            watch.append((time.monotonic() - began, (seen[0], seen[-1]) if seen else None))
        return killed

    def next_start(self):
        """The next start, without the save (it would ask to be played on): it ends at once."""
        if os.path.exists(self.save):
            os.remove(self.save)
        p = self.launch()
        time.sleep(0.3)
        p.send_signal(signal.SIGTERM)
        try:
            p.wait(timeout=3)
        except subprocess.TimeoutExpired:  # the read-only folder's warning waits for its answer
            p.kill()
            p.wait()


def real_loop(args, mode):
    """The kill loop on the game itself; returns the number of failures."""
    readonly = mode == "readonly"
    game = os.path.abspath(args.runner)
    work = tempfile.mkdtemp(prefix="hanafuda-kill-", dir="/var/tmp")
    os.chmod(work, 0o755)
    # The match left unfinished that each round plays on: 八八, month 3's dice.
    made = os.path.join(work, "made")
    os.makedirs(made)
    leave = os.path.join(made, "leave.script")
    with open(leave, "w") as f:
        f.write(script_text(7, "3 OYAGIME", False).replace("menu 182\n", ""))
    subprocess.run(["env", "HANAFUDA_SCRIPT_SAVE=" + os.path.join(made, "s.sav"),
                    "HANAFUDA_SCRIPT_RECORDS=" + os.path.join(made, "s.rec"),
                    os.path.join(os.path.dirname(game), "hanafuda-script"), leave],
                   stdout=subprocess.DEVNULL, check=True)
    save = read(os.path.join(made, "s.sav"))
    old = settings_text(args.megabytes, REAL_SECTION)
    g = RealGame(game, work, old, save, readonly)
    rng = random.Random(args.seed)
    # Trial exits: their length, their settings write, what they leave.
    trials = []
    new = old
    for _ in range(1 if readonly else 3):
        if readonly:
            break
        g.round(rng, None, False, trials)
        new = read(g.settings)
        if new == old or read(g.save) != save or temporaries(g.folder):
            raise RuntimeError("a trial exit left other files than expected: settings %s, save %s, %s" %
                               ("unchanged" if new == old else "written", describe(read(g.save), b"", save),
                                temporaries(g.folder)))
    length = sorted(t[0] for t in trials)[len(trials) // 2] if trials else 0.3
    writes = [t[1][1] - t[1][0] for t in trials if t[1]]
    write = sorted(writes)[len(writes) // 2] if writes else None
    counts = {"old": 0, "new": 0, "kills": 0, "ended before the kill": 0, "temporary file present": 0}
    problems = []
    started = time.monotonic()
    rounds = 0
    while counts["kills"] < args.kills and rounds < 3 * args.kills:
        from_write = bool(write) and rounds % 2 == 1
        delay = rng.uniform(0, (write if from_write else length) * 1.2)
        rounds += 1
        try:
            killed = g.round(rng, delay, from_write)
        except RuntimeError as e:  # counted, not fatal: the files are still held to the promise
            counts["did not start"] = counts.get("did not start", 0) + 1
            print("  round %d: %s" % (rounds, e), flush=True)
            killed = False
        text = read(g.settings)
        state = describe(text, old, new)
        left = temporaries(g.folder)
        bad = []
        if state not in ("old", "new"):
            bad.append("settings " + state)
        saved = read(g.save)
        if saved != save:
            bad.append("save %s" % describe(saved, b"", save))
        for attempt in range(3):
            try:
                g.next_start()
                break
            except RuntimeError as e:
                if attempt == 2:
                    bad.append("no next start: %s" % e)
        after = temporaries(g.folder)
        if after:
            bad.append("temporary files after the next start: %s" % after)
        if describe(read(g.settings), old, new) not in ("old", "new"):
            bad.append("the next start left the settings %s" % describe(read(g.settings), old, new))
        counts[state] = counts.get(state, 0) + 1
        counts["kills" if killed else "ended before the kill"] += 1
        if left:
            counts["temporary file present"] += 1
        if bad:
            problems.append("round %d (kill %.0f ms after the %s began): %s" %
                            (rounds, delay * 1000, "write" if from_write else "exit", "; ".join(bad)))
    shutil.rmtree(work, ignore_errors=True)
    print("the game itself, %s folder: %d kills in %d rounds, %.0f s; settings %.1f MB, exit about %.0f ms, %s" %
          (mode, counts["kills"], rounds, time.monotonic() - started, len(old) / 1e6, length * 1000,
           "its settings write %.0f ms" % (write * 1000) if write else "no settings written"))
    print("  settings left old %d, new %d; killed with the temporary file beside it %d; ended before the kill %d%s" %
          (counts["old"], counts["new"], counts["temporary file present"], counts["ended before the kill"],
           "; showed no window %d" % counts["did not start"] if "did not start" in counts else ""))
    print("  failures %d" % len(problems))
    for p in problems:
        print("    " + p)
    return len(problems)


FINISH_SCRIPT = """seed %d
menu 110
click 101
click 10
click 601
click 603
click 606
click 10
auto go until 12
auto go
"""


def played(records):
    """The matches of 八八 the records file counts (0 for none)."""
    for line in (records or b"").split(b"\n"):
        if line.startswith(b"GAME1="):
            return int(line[6:].split(b",")[0])
    return 0


def match_end_loop(args):
    """Kills the runner at random moments of a match's last month, its ceremony and its records
    write; after each kill the records must hold the match once or the next start must offer
    it from its last month, never both, never neither. Returns the number of failures."""
    work = tempfile.mkdtemp(prefix="hanafuda-kill-end-", dir="/var/tmp")
    os.chmod(work, 0o755)
    runner = program_copy(os.path.abspath(args.runner), work)
    rng = random.Random(args.seed)

    def run(i, seed, delay):
        """Returns (seconds from the last month's start to the kill or the end, killed, folder)."""
        folder = os.path.join(work, "end%d" % i)
        os.makedirs(folder)
        script = os.path.join(folder, "finish.script")
        with open(script, "w") as f:
            f.write(FINISH_SCRIPT % seed)
        p, began = start_until(runner_command(runner, folder, script, False), b": auto go",
                               "the last month: %s" % script)
        killed = kill_after(p, delay)
        return time.monotonic() - began, killed, folder

    # The usual length from the last month's start to the end of the run.
    lengths = []
    for i in range(3):
        length, _, folder = run(1000000 + i, 7 + i, None)
        if played(read(os.path.join(folder, "hanafuda.rec"))) != 1 or os.path.exists(os.path.join(folder, "hanafuda.sav")):
            raise RuntimeError("a finished match was not recorded, or left its save: %s" % folder)
        lengths.append(length)
        shutil.rmtree(folder)
    length = sorted(lengths)[1]
    counts = {"kills": 0, "ended before the kill": 0, "recorded": 0, "offered": 0}
    problems = []
    lock = threading.Lock()

    def one(plan):
        i, seed, delay = plan
        _, killed, folder = run(i, seed, delay)
        records = os.path.join(folder, "hanafuda.rec")
        save = os.path.join(folder, "hanafuda.sav")
        before = read(records)
        kept = read(save)
        next_script = os.path.join(folder, "next.script")
        with open(next_script, "w") as f:
            f.write("seed 1\n")  # a question left unanswered ends the runner with an error line
        out = subprocess.run(runner_command(runner, folder, next_script, False), stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, timeout=120).stdout.decode("utf-8", "replace")
        offered = "続きをしますか" in out
        recorded = played(before)
        bad = []
        if recorded > 1:
            bad.append("recorded %d times" % recorded)
        if recorded and offered:
            bad.append("recorded and offered again")
        if not recorded and not offered:
            bad.append("neither recorded nor offered (save %s)" % ("missing" if kept is None else "%d bytes" % len(kept)))
        if offered and (kept is None or b"\nMONTH=11\n" not in kept):
            bad.append("offered from another month than the last")
        if recorded and os.path.exists(save):
            bad.append("the save of a recorded match stayed after the next start")
        if read(records) != before:
            bad.append("the next start changed the records")
        if temporaries(folder):
            bad.append("temporary files after the next start: %s" % temporaries(folder))
        with lock:
            counts["kills" if killed else "ended before the kill"] += 1
            counts["recorded" if recorded else "offered"] += 1
            if bad:
                problems.append("round %d (seed %d, kill %.0f ms after the last month began): %s" %
                                (i, seed, delay * 1000, "; ".join(bad)))
        if bad and args.keep:
            shutil.copytree(folder, os.path.join(args.keep, "end-%d" % i))
        shutil.rmtree(folder, ignore_errors=True)

    started = time.monotonic()
    rounds = 0
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        while counts["kills"] < args.kills and rounds < 3 * args.kills:
            more = args.kills - counts["kills"]
            plans = [(rounds + k, rng.randrange(1, 1 << 30), rng.uniform(0, length * 1.1)) for k in range(more)]
            rounds += more
            list(pool.map(one, plans))
    shutil.rmtree(work, ignore_errors=True)
    print("the match's end: %d kills in %d rounds, %.0f s; last month to the end about %.0f ms" %
          (counts["kills"], rounds, time.monotonic() - started, length * 1000))
    print("  recorded %d, offered from the last month %d; ended before the kill %d" %
          (counts["recorded"], counts["offered"], counts["ended before the kill"]))
    print("  failures %d" % len(problems))
    for p in problems:
        print("    " + p)
    return len(problems)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("runner")
    ap.add_argument("--kills", type=int, default=200, help="kills in each mode")
    ap.add_argument("--mode", choices=["writable", "readonly", "both"], default="both")
    ap.add_argument("--megabytes", type=float, default=20)
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--keep", help="keep the folder of each failed round here")
    ap.add_argument("--real", action="store_true", help="RUNNER is the game itself, run on $DISPLAY")
    ap.add_argument("--match-end", action="store_true",
                    help="kill at random moments of a match's last month, ceremony and records write instead")
    args = ap.parse_args()
    if args.match_end:
        sys.exit(1 if match_end_loop(args) else 0)
    modes = ["writable", "readonly"] if args.mode == "both" else [args.mode]
    if "readonly" in modes and os.geteuid() != 0:
        if args.mode == "readonly":
            sys.exit("kill_loop: the read-only mode runs the game as nobody and needs root")
        print("read-only folder: left out, it runs the game as nobody and needs root")
        modes.remove("readonly")
    if args.real:
        if not os.environ.get("DISPLAY") or not shutil.which("xdotool"):
            sys.exit("kill_loop: --real needs an X display in DISPLAY and xdotool")
        sys.exit(1 if sum(real_loop(args, mode) for mode in modes) else 0)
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
            if save is not None and unmarked(save) != unmarked(saves[point]):
                bad.append("save %s" % describe(unmarked(save), b"", unmarked(saves[point]) or b""))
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

#!/usr/bin/env python3
"""Plays many seeded whole matches through the script runner, in parallel, and holds every
dump to the game's invariants.

  scripts/soak.py RUNNER N [--jobs J] [--first-seed S] [--timeout SECONDS]
  scripts/soak.py RUNNER --settings-lines FILE   (each line of FILE is a settings file's line)

Each match is chosen by its seed: the game, two to four opponents (one in こいこい), go or fold, the /O and /F15
switches, and for one match in four a settings file of random values (edge numbers, broken
rectangles, odd separators). The default player plays the match to its end with a dump at every
wait point. Printed at the end: runs, crashes, hangs, sanitizer reports and invariant breaks,
with the seed of each failure (rerun one with --first-seed SEED N=1 --keep).
"""
import argparse
import os
import random
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

EDGE_NUMBERS = ["0", "1", "-1", "7", "8", "50", "51", "255", "256", "1000", "1001", "9999", "12345",
                "2147483647", "-2147483648", "99999999999", "", "abc", "+5", "0x10"]
RECT_TEXTS = ["0 0 0 0", "0 0 1 1", "0 0 300 0", "0 0 300", "10  20  300  200", "5000 -20 300 200",
              "0 0 2147483647 100", "-2147483647 0 -1 100", "0 2750 99999999999 1000",
              "-5 -5 -2147483647 100", "0 0 100000 100000", "1,2,,300,,200", "10x20x400x300",
              "-50 10 0 0", "100 100 400 300"]
KEYS_NUMBER = ["SPEED", "GARA", "BARGB", "SOUND", "WAV", "TSUYOSA"]
KEYS_RECT = ["BKWIN", "MYWIN", "AWIN0", "AWIN1"]


def random_settings(rng):
    lines = ["[HANAFUDA_8B]"]
    for key in KEYS_NUMBER:
        if rng.random() < 0.6:
            lines.append("%s=%s" % (key, rng.choice(EDGE_NUMBERS)))
    for key in KEYS_RECT:
        if rng.random() < 0.7:
            value = rng.choice(RECT_TEXTS) if rng.random() < 0.7 else " ".join(
                rng.choice(EDGE_NUMBERS) for _ in range(rng.randint(0, 5)))
            lines.append("%s=%s" % (key, value))
    if rng.random() < 0.5:
        lines.append("TAKUIRO=" + ",".join(rng.choice(EDGE_NUMBERS) for _ in range(rng.randint(0, 7))))
    if rng.random() < 0.3:
        lines.append("NAME=" + rng.choice(["", "x" * 40, "\x82\xa0" * 6, "\x82"]))
    if rng.random() < 0.3:
        lines.append("SCREEN=" + rng.choice(["4096x4096", "640x480", "99999x99999", "0x0", "800x", "1280x960"]))
    return "\r\n".join(lines) + "\r\n" if rng.random() < 0.3 else "\n".join(lines) + "\n"


def match_plan(seed, settings_text=None):
    rng = random.Random(seed)
    game = rng.choice([1, 2, 3])
    count = 1 if game == 3 else rng.randint(2, 4)  # こいこい is played against one
    opponents = rng.sample(range(601, 609), count)
    fold = rng.random() < 0.3
    args = []
    if rng.random() < 0.3:
        args.append("/O")
    if rng.random() < 0.3:
        args.append("/F15")
    if settings_text is None and rng.random() < 0.25:
        settings_text = random_settings(rng)
    script = ["seed %d" % seed, "menu 110", "click %d" % (100 + game), "click 10"]
    script += ["click %d" % o for o in opponents]
    script += ["click 10", "auto %s dump" % ("fold" if fold else "go"), "dump"]
    return script, args, settings_text


def numbers(line):
    return [int(v) for v in line.split()[1:]]


class Dump:
    def __init__(self, dialogs):
        self.lines = {}
        self.dialogs = dialogs  # the dialogs open at the dump


def check_dump(d, problems):
    """The game's invariants at a wait point."""
    state = dict(kv.split("=") for kv in d.lines["state"].split()[1:])
    mode = int(state["mode"])
    places = numbers(d.lines["places"])
    if len(places) != 48 or any(p < 0 or p > 8 for p in places):
        problems.append("a card without a place: %s" % places)
        return state
    totals = numbers(d.lines["total"])
    month = numbers(d.lines["monthscore"])
    game = int(state["game"])
    if game in (1, 2) and sum(totals) != 0:
        problems.append("the totals do not sum to zero: %s (%s)" % (totals, d.lines["state"]))
    if game in (1, 2) and sum(month) != 0:
        problems.append("the month's scores do not sum to zero: %s (%s)" % (month, d.lines["state"]))
    # こいこい: only the month's winner scores, and nobody loses points.
    if game == 3 and (min(month) < 0 or sum(1 for v in month if v > 0) > 1 or min(totals) < 0):
        problems.append("a こいこい month scores more than its winner: %s / %s" % (month, totals))
    if int(state["month"]) > 12:
        problems.append("month %s" % state["month"])
    w = numbers(d.lines["windows"])
    width, height = w[0], w[1]
    for k in range(4):
        shown, left, top, right, bottom = w[2 + 5 * k: 7 + 5 * k]
        if shown and (left < 0 or top < 0 or right > width or bottom > height or right <= left or bottom <= top):
            problems.append("window %d outside the %dx%d screen: %d %d %d %d" % (k, width, height, left, top, right, bottom))
    if mode != 3 or int(state["ended"]) or d.dialogs:
        return state  # the lists are checked where the human is to play, no move half done
    stock = numbers(d.lines["stock"])
    slots = [c for c in numbers(d.lines["slots"]) if c >= 0]
    field = sorted(c for c in range(48) if places[c] == 4)
    if sorted(stock) != sorted(c for c in range(48) if places[c] == 3):
        problems.append("the stock is not the cards placed in it")
    if len(set(slots)) != len(slots) or not set(slots) <= set(field):
        problems.append("the slots do not hold the field's cards: %s / %s" % (slots, field))
    lists = [("player", 0), ("seat0", 1), ("seat1", 2)]
    for name, position in lists:
        values = d.lines[name].split()[2:]
        entries = [tuple(int(x) for x in v.split(":")) for v in values]
        hand = sorted(c for s, c in entries if s in (1, 2))
        if hand != sorted(c for c in range(48) if places[c] == position):
            problems.append("%s's hand is not the cards placed there" % name)
        pile = sorted(c for s, c in entries if s == 3)
        if not set(pile) <= set(c for c in range(48) if places[c] == position + 6):
            problems.append("%s's captured cards are not in its pile" % name)
        if position == 0 and len(hand) != int(state["hand"]):
            problems.append("the hand count %s is not the %d cards in the hand" % (state["hand"], len(hand)))
    return state


def check_transcript(text, problems):
    dump = None
    last = None
    dialogs = []
    for line in text.splitlines():
        word = line.split(" ", 1)[0]
        parts = line.split()
        if word == "dialog" and len(parts) > 1:
            dialogs.append(parts[1])
        elif word == "end" and len(parts) > 1 and parts[1] in dialogs:
            dialogs.remove(parts[1])
        if word == "state":
            dump = Dump(list(dialogs))
        if dump is not None and word in ("state", "places", "slots", "stock", "player", "seat0", "seat1",
                                         "monthscore", "total", "windows"):
            dump.lines[word] = line
            if word == "windows":
                last = check_dump(dump, problems)
                dump = None
        if word == "error":
            problems.append(line)
    if last is None:
        problems.append("no dump")
    elif last.get("month") != "12":
        problems.append("the match ended in month %s, not after twelve" % last.get("month"))


def run_one(runner, seed, timeout, settings_text=None, keep=False, max_seconds=0):
    script, args, settings_text = match_plan(seed, settings_text)
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0:abort_on_error=0",
               UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=0")
    with tempfile.TemporaryDirectory(prefix="hanafuda-soak-") as folder:
        path = os.path.join(folder, "match.script")
        with open(path, "w") as f:
            f.write("\n".join(script) + "\n")
        if settings_text is not None:
            settings = os.path.join(folder, "hanafuda.ini")
            with open(settings, "wb") as f:
                f.write(settings_text.encode("latin-1"))
            env["HANAFUDA_SCRIPT_SETTINGS"] = settings
        start = time.monotonic()
        try:
            done = subprocess.run([runner, path] + args, capture_output=True, timeout=timeout, env=env)
        except subprocess.TimeoutExpired:
            return seed, "hang", ["no end within %d s" % timeout]
        except OSError as e:  # e.g. the runner being rebuilt meanwhile
            return seed, "crash", ["the runner cannot be started: %s" % e]
        elapsed = time.monotonic() - start
        if max_seconds and elapsed > max_seconds:
            return seed, "hang", ["%.1f s, more than %d s" % (elapsed, max_seconds)]
        out = done.stdout.decode("utf-8", "replace")
        err = done.stderr.decode("utf-8", "replace")
        if keep:
            sys.stdout.write(out)
            sys.stderr.write(err)
    if "runtime error:" in err or "Sanitizer" in err:
        first = next((l for l in err.splitlines() if "runtime error:" in l or "Sanitizer" in l), "")
        return seed, "sanitizer", [first]
    if done.returncode < 0 or done.returncode > 1:
        return seed, "crash", ["exit status %d: %s" % (done.returncode, err.strip()[-300:])]
    problems = []
    check_transcript(out, problems)
    if done.returncode != 0:
        problems.insert(0, "exit status %d" % done.returncode)
    return seed, "invariant" if problems else "ok", problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("runner")
    parser.add_argument("count", nargs="?", type=int, default=40)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--timeout", type=int, default=300)
    parser.add_argument("--settings-lines", help="one match per line of this file, the line as the settings")
    parser.add_argument("--max-seconds", type=int, default=0, help="a longer run counts as a hang")
    parser.add_argument("--keep", action="store_true", help="print each run's transcript")
    a = parser.parse_args()

    jobs = []
    if a.settings_lines:
        with open(a.settings_lines, encoding="latin-1") as f:
            cases = [l.rstrip("\n") for l in f if l.strip() and not l.startswith("#")]
        for k, line in enumerate(cases):
            jobs.append((a.first_seed + k, "[HANAFUDA_8B]\n%s\n" % line, line))
    else:
        jobs = [(a.first_seed + k, None, None) for k in range(a.count)]

    counts = {"ok": 0, "crash": 0, "hang": 0, "sanitizer": 0, "invariant": 0}
    failures = []
    with ThreadPoolExecutor(max_workers=max(1, a.jobs)) as pool:
        results = pool.map(lambda j: (j, run_one(a.runner, j[0], a.timeout, j[1], a.keep, a.max_seconds)), jobs)
        for done, (job, (seed, kind, problems)) in enumerate(results, 1):
            counts[kind] += 1
            if kind != "ok":
                label = "seed %d" % seed + (" settings %r" % job[2] if job[2] is not None else "")
                failures.append("%s: %s: %s" % (kind, label, "; ".join(problems[:3])))
                print(failures[-1], flush=True)
            if done % 500 == 0:
                print("... %d runs" % done, flush=True)
    print("runs %d, crashes %d, hangs %d, sanitizer reports %d, invariant breaks %d" % (
        len(jobs), counts["crash"], counts["hang"], counts["sanitizer"], counts["invariant"]))
    return 0 if not failures else 1


if __name__ == "__main__":
    sys.exit(main())

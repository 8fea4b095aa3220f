#!/usr/bin/env python3
"""How much stronger 相手の強さ 強い plays than 標準, on paired seeded matches.

  strength.py RUNNER N [--jobs J] [--games hachi,baka] [--first-seed S]

For each game, N matches of three at the table (the human, played by the runner's default user,
and two characters). Each seed is played twice with the same two characters: once all at 標準,
once with the first of them alone at 強い. Printed per game: that character's share of first
places both ways with a 95 % interval (a tie for first counts as a share of it), the mean
difference of its final total (強い less 標準) with a 95 % interval, and the processor time of
its decisions at 強い (median, 95th percentile, maximum).
"""
import argparse
import concurrent.futures
import math
import os
import random
import statistics
import subprocess
import sys
import tempfile

GAMES = {"hachi": (101, "八八"), "baka": (102, "馬鹿っ花")}


def script_lines(seed, button, opponents, strong, times):
    lines = [f"seed {seed}", "menu 110", f"click {button}", "click 10"]
    lines += [f"click {601 + o}" for o in opponents]
    lines.append("click 10")
    if strong is not None:
        lines.append(f"strong {strong}")
    lines.append("auto go dump")
    if times:
        lines.append(f"times {times}")
    return lines


def final_totals(stdout):
    """The match totals by seat from the last dump that still lists the chosen characters."""
    chosen, totals = None, None
    for line in stdout.splitlines():
        if line.startswith(b"chosen "):
            words = line.split()
            if len(words) > 2:
                chosen = [int(w) for w in words[2:]]
        elif line.startswith(b"total ") and chosen is not None:
            words = line.split()
            if len(words) == len(chosen) + 2:
                totals = [int(w) for w in words[1:]]
    return totals


def play(runner, game, seed, opponents, strong, folder):
    button = GAMES[game][0]
    times = os.path.join(folder, f"{game}-{seed}.times") if strong is not None else None
    script = os.path.join(folder, f"{game}-{seed}-{strong}.script")
    with open(script, "w", encoding="utf-8") as f:
        f.write("\n".join(script_lines(seed, button, opponents, strong, times)) + "\n")
    env = dict(os.environ)
    env.pop("HANAFUDA_SCRIPT_TRACE", None)
    p = subprocess.run([runner, script], capture_output=True, env=env, timeout=600)
    os.remove(script)
    totals = final_totals(p.stdout)
    if p.returncode != 0 or totals is None:
        raise RuntimeError(f"{game} seed {seed}: exit {p.returncode}, no final totals")
    micros = []
    if times:
        with open(times) as f:
            micros = [int(l) for l in f if l.strip()]
        os.remove(times)
    return totals, micros


def first_share(totals, seat):
    best = max(totals)
    if totals[seat] != best:
        return 0.0
    return 1.0 / totals.count(best)


def pair(runner, game, seed, folder):
    rng = random.Random(seed * 7919 + len(game))
    opponents = rng.sample(range(8), 2)
    standard, _ = play(runner, game, seed, opponents, None, folder)
    strong, micros = play(runner, game, seed, opponents, opponents[0], folder)
    return first_share(standard, 1), first_share(strong, 1), strong[1] - standard[1], micros


def interval(values):
    m = statistics.fmean(values)
    half = 1.96 * statistics.stdev(values) / math.sqrt(len(values)) if len(values) > 1 else float("nan")
    return m, m - half, m + half


def percentile(sorted_values, q):
    if not sorted_values:
        return float("nan")
    k = min(len(sorted_values) - 1, max(0, math.ceil(q * len(sorted_values)) - 1))
    return sorted_values[k]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("runner")
    parser.add_argument("n", type=int)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--games", default="hachi,baka")
    parser.add_argument("--first-seed", type=int, default=1)
    a = parser.parse_args()
    runner = os.path.abspath(a.runner)
    status = 0
    with tempfile.TemporaryDirectory(prefix="strength-") as folder:
        with concurrent.futures.ProcessPoolExecutor(max_workers=a.jobs) as pool:
            for game in a.games.split(","):
                seeds = range(a.first_seed, a.first_seed + a.n)
                results = list(pool.map(pair, [runner] * a.n, [game] * a.n, seeds, [folder] * a.n, chunksize=4))
                standard = [r[0] for r in results]
                strong = [r[1] for r in results]
                diffs = [r[2] for r in results]
                micros = sorted(m for r in results for m in r[3])
                print(f"{GAMES[game][1]} ({game}), {a.n} paired matches, three at the table:")
                for label, shares in (("標準", standard), ("強い", strong)):
                    m, lo, hi = interval(shares)
                    print(f"  first place at {label}: {100 * m:.1f} % (95 % interval {100 * lo:.1f} … {100 * hi:.1f})")
                m, lo, hi = interval([s - t for s, t in zip(strong, standard)])
                print(f"  first-place share 強い less 標準: {100 * m:+.1f} points (95 % interval {100 * lo:+.1f} … {100 * hi:+.1f})")
                m, lo, hi = interval(diffs)
                print(f"  final total 強い less 標準: mean {m:+.1f} (95 % interval {lo:+.1f} … {hi:+.1f})")
                if micros:
                    print(f"  decisions at 強い: {len(micros)}, processor time median {percentile(micros, 0.5) / 1000:.2f} ms,"
                          f" 95th percentile {percentile(micros, 0.95) / 1000:.2f} ms, maximum {micros[-1] / 1000:.2f} ms")
                sys.stdout.flush()
    return status


if __name__ == "__main__":
    sys.exit(main())

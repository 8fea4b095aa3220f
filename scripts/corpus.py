#!/usr/bin/env python3
"""A corpus of seeded whole matches through the script runner, to hold a change against.

  corpus.py run RUNNER OUT [--jobs N]   plays every case, writing OUT/NAME.txt (the transcript
                                        with the exit status), OUT/NAME/ (the screenshots) and
                                        OUT/NAME.wav (the recording) where the case makes them
  corpus.py compare OLD NEW             lists every file that differs or is missing on one side;
                                        exit status 1 when any does

Run it with the build before a change and after it: `compare` then says SAME when every
transcript, dump, screenshot and recording is byte for byte the one before.
"""
import argparse
import concurrent.futures
import filecmp
import os
import subprocess
import sys

GAMES = {"hachi": 101, "baka": 102}
OPPONENTS = [
    [601, 606], [602, 603, 607], [604, 605, 608, 601], [603, 608],
    [605, 602, 604], [606, 607], [608, 604, 602, 603], [601, 602, 603, 604],
]


def cases():
    """(name, script lines, game arguments) of every case."""
    out = []
    n = 0
    for game, button in GAMES.items():
        for i, opponents in enumerate(OPPONENTS * 2):
            for style in ("go", "fold"):
                n += 1
                seed = 1000 + n * 37
                name = f"{game}-{len(opponents)}p-{style}-{seed}"
                lines = [f"seed {seed}"]
                args = []
                shots = i % 3 == 0
                if i % 4 == 1 and i < len(OPPONENTS):
                    lines.append("record {out}/" + name + ".wav")
                    lines.append("menu 181" if style == "go" else "menu 182")
                if i % 8 == 5:
                    args = ["/F15"]
                if i % 8 == 6:
                    args = ["/O"]
                if i % 8 == 7 and style == "fold":
                    args = ["/F20"]
                lines += ["menu 110", f"click {button}", "click 10"]
                lines += [f"click {o}" for o in opponents]
                lines.append("click 10")
                lines.append("screenshot {out}/" + name + "/first.png")
                auto = f"auto {style} dump"
                if shots:
                    auto += " shots {out}/" + name
                lines.append(auto)
                lines.append("dump")
                out.append((name, lines, args))
    # こいこい against one opponent, each option at its default, then at every other choice.
    for i, opponents in enumerate(OPPONENTS):
        for style in ("go", "fold"):
            n += 1
            seed = 1000 + n * 37
            name = f"koikoi-{style}-{seed}"
            lines = [f"seed {seed}"]
            if i % 2 == 1:
                lines += ["menu 188", "click 401" if i % 4 == 1 else "click 402", "click 411", "click 421",
                          "click 431", "click 441" if i % 4 == 1 else "click 442", "click 451", "click 461",
                          "click 10"]
            lines += ["menu 110", "click 103", "click 10", f"click {opponents[0]}", "click 10"]
            auto = f"auto {style} dump"
            if i % 3 == 0:
                auto += " shots {out}/" + name
            lines += [auto, "dump"]
            out.append((name, lines, ["/F15"] if i == 5 else []))
    # A keyboard month and a resumed-looking run of menus: the dialogs by their keys.
    out.append(("keyboard-month", None, []))
    return out


def run_case(runner, outdir, case, here):
    name, lines, args = case
    if lines is None:
        script = os.path.join(here, "..", "tests", "runner", "scripts", "keyboard_month.script")
    else:
        os.makedirs(os.path.join(outdir, name), exist_ok=True)
        script = os.path.join(outdir, name + ".script")
        with open(script, "w", encoding="utf-8") as f:
            f.write("\n".join(l.replace("{out}", outdir) for l in lines) + "\n")
    env = dict(os.environ)
    env.pop("HANAFUDA_SCRIPT_TRACE", None)
    env["LC_ALL"] = "C"  # the corpus is the Japanese program
    p = subprocess.run([runner, script] + args, capture_output=True, env=env, timeout=600)
    with open(os.path.join(outdir, name + ".txt"), "wb") as f:
        f.write(p.stdout.replace(outdir.encode(), b"OUT"))
        f.write(b"\nexit %d\n" % p.returncode)
    if lines is not None:
        os.remove(script)
    return name, p.returncode


def run(args):
    here = os.path.dirname(os.path.abspath(__file__))
    outdir = os.path.abspath(args.out)
    os.makedirs(outdir, exist_ok=True)
    runner = os.path.abspath(args.runner)
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = [pool.submit(run_case, runner, outdir, c, here) for c in cases()]
        codes = [f.result() for f in futures]
    bad = [n for n, c in codes if c != 0]
    print(f"{len(codes)} cases in {outdir}" + (f"; non-zero exit: {' '.join(bad)}" if bad else ""))
    return 0


def compare(args):
    differ = []
    def walk(a, b, rel):
        names = set(os.listdir(a)) | set(os.listdir(b))
        for n in sorted(names):
            pa, pb, r = os.path.join(a, n), os.path.join(b, n), os.path.join(rel, n)
            if not os.path.exists(pa) or not os.path.exists(pb):
                differ.append(r + (" (only in new)" if os.path.exists(pb) else " (only in old)"))
            elif os.path.isdir(pa):
                walk(pa, pb, r)
            elif not filecmp.cmp(pa, pb, shallow=False):
                differ.append(r)
    walk(args.old, args.new, "")
    for d in differ:
        print("differs:", d)
    print("SAME" if not differ else f"{len(differ)} files differ")
    return 1 if differ else 0


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = ap.add_subparsers(dest="verb", required=True)
    r = sub.add_parser("run")
    r.add_argument("runner")
    r.add_argument("out")
    r.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    c = sub.add_parser("compare")
    c.add_argument("old")
    c.add_argument("new")
    args = ap.parse_args()
    return run(args) if args.verb == "run" else compare(args)


if __name__ == "__main__":
    sys.exit(main())

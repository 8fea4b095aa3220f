#!/usr/bin/env python3
"""The game's peak memory over a whole match in a window, with wave and MIDI sounds.

  DISPLAY=:N python3 scripts/window_memory.py BUILD [--runs R]

The runner of BUILD starts a 八八 match against two opponents and leaves it (a logout keeps it);
the game of BUILD, copied into a folder of its own with its files and SDL's dummy audio device,
is then started on the X display, told to play the match on, and played to its end by xdotool:
a hand card picked with the keypad and Enter, over and over, which also answers every dialog
with its default button. Its peak resident memory (VmHWM) is read once the records hold the
match. Prints each run's peak and seconds, then the smallest, middle and largest peak.
"""
import argparse
import glob
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

SCRIPT = """seed 7
menu 182
menu 110
click 101
click 10
click 601
click 602
click 10
signal
"""


def kib(pid, key):
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith(key + ":"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def one_run(build, folder, save):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    names = ["hanafuda", "hanafuda.hlp", "DE_BACK.BMP"]
    names += [os.path.basename(p) for p in glob.glob(os.path.join(build, "HANA*")) + glob.glob(os.path.join(build, "*.pcf"))]
    for name in names:
        shutil.copy2(os.path.join(build, name), folder)
    shutil.copy2(save, os.path.join(folder, "hanafuda.sav"))
    with open(os.path.join(folder, "hanafuda.ini"), "w") as f:
        f.write("[HANAFUDA_8B]\nSOUND=1\nWAV=1\nSPEED=60\n")
    env = dict(os.environ, HOME=folder, SDL_AUDIODRIVER="dummy")
    game = subprocess.Popen([os.path.join(folder, "hanafuda")], cwd=folder, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline and game.poll() is None:
        if subprocess.run(["xdotool", "search", "--pid", str(game.pid)], capture_output=True).stdout.strip():
            break
        time.sleep(0.05)
    time.sleep(0.5)
    subprocess.run(["xdotool", "key", "Return"])  # はい: play the match on
    start = time.monotonic()
    keys = [k for n in range(1, 8) for k in ("KP_%d" % n, "Return")]
    records = os.path.join(folder, "hanafuda.rec")
    i, peak = 0, 0
    while game.poll() is None and time.monotonic() - start < 600 and not os.path.exists(records):
        subprocess.run(["xdotool", "key", keys[i % len(keys)]])
        i += 1
        peak = max(peak, kib(game.pid, "VmHWM"))
        time.sleep(0.04)
    peak = max(peak, kib(game.pid, "VmHWM"))
    finished = os.path.exists(records)
    seconds = time.monotonic() - start
    game.terminate()
    try:
        game.wait(timeout=10)
    except subprocess.TimeoutExpired:
        game.kill()
        game.wait()
    return finished, peak / 1024, seconds


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    if not os.environ.get("DISPLAY") or not shutil.which("xdotool"):
        sys.exit("window_memory: needs an X display in DISPLAY and xdotool")
    work = tempfile.mkdtemp(prefix="hanafuda-memory-")
    save = os.path.join(work, "match.sav")
    script = os.path.join(work, "start.script")
    with open(script, "w", encoding="utf-8") as f:
        f.write(SCRIPT)
    env = dict(os.environ, HANAFUDA_SCRIPT_SAVE=save, HANAFUDA_SCRIPT_SETTINGS=os.path.join(work, "runner.ini"))
    subprocess.run([os.path.join(args.build, "hanafuda-script"), script], env=env, stdout=subprocess.DEVNULL, check=False)
    if not os.path.exists(save):
        sys.exit("window_memory: the runner left no match to play on")
    peaks = []
    for run in range(args.runs):
        time.sleep(3)  # a copy that ended just now has let go of its lock
        finished, peak, seconds = one_run(args.build, os.path.join(work, "game"), save)
        print("run %d: peak %.1f MiB, %.0f s%s" % (run + 1, peak, seconds, "" if finished else " (the match did not end)"))
        if finished:
            peaks.append(peak)
    shutil.rmtree(work, ignore_errors=True)
    if peaks:
        print("peak MiB: min %.1f, median %.1f, max %.1f" % (min(peaks), statistics.median(peaks), max(peaks)))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""The game on a real X display that goes away: the match in play is kept and the settings are
written, with no box, and the game ends by itself.

  display_loss.py BUILD_DIR

The script runner leaves a 八八 match at the start of month 3 (its save). The game (BUILD_DIR/
hanafuda, in a folder of its own with a hand-edited settings file) starts on a fresh Xvfb,
offers the match and plays it on (Return answers はい), writing the save again at the month's
start; then Xvfb is killed. The game must end within seconds with status 1, its settings
rewritten (its sound keys in its own form), and the save must still hold month 3: the runner's
next start on it offers the match.
"""
import fcntl
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SETTINGS = b"[HANAFUDA_8B]\r\nNAME=\x82\xa0\x82\xa2\r\nSOUND = 0\r\nWAV = 0\r\n"
LEAVE = """seed 7
menu 110
click 101
click 10
click 601
click 603
click 606
click 10
auto go until 3
signal
"""


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def wait_for(condition, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.05)
    return False


def cpu_ticks(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # user and system time


def idle(pid):
    """The process took no processor time for half a second."""
    try:
        before = cpu_ticks(pid)
        time.sleep(0.5)
        return cpu_ticks(pid) == before
    except (OSError, IndexError, ValueError):
        return True


def lock_held():
    """Another copy of the game holds the user's running-copy lock."""
    try:
        fd = os.open("/tmp/hanafuda-%d.lock" % os.getuid(), os.O_RDONLY)
    except OSError:
        return False
    try:
        fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
        return False
    except OSError:
        return True
    finally:
        os.close(fd)


def main():
    build = sys.argv[1]
    work = tempfile.mkdtemp(prefix="hanafuda-display-")
    try:
        folder = os.path.join(work, "game")
        os.makedirs(folder)
        for name in os.listdir(build):
            path = os.path.join(build, name)
            if os.path.isfile(path) and (name.startswith("HANA") or name.endswith((".BMP", ".pcf", ".hlp"))):
                shutil.copy2(path, folder)
        shutil.copy2(os.path.join(build, "hanafuda"), folder)
        settings = os.path.join(folder, "hanafuda.ini")
        save = os.path.join(folder, "hanafuda.sav")
        with open(settings, "wb") as f:
            f.write(SETTINGS)
        script = os.path.join(work, "leave.script")
        with open(script, "w") as f:
            f.write(LEAVE)
        env = dict(os.environ, HANAFUDA_SCRIPT_SAVE=save, HANAFUDA_SCRIPT_RECORDS=os.path.join(folder, "hanafuda.rec"))
        subprocess.run([os.path.join(build, "hanafuda-script"), script], env=env, stdout=subprocess.DEVNULL,
                       check=True, timeout=120)
        with open(save, "rb") as f:
            left = f.read()
        if b"\nMONTH=2\n" not in left:
            fail("the runner left no match in month 3:\n" + left.decode())
        before = os.stat(save).st_ino

        # Xvfb takes a free display number and tells it.
        told, tell = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(tell), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(tell,))
        os.close(tell)
        with os.fdopen(told) as f:
            number = f.readline().strip()
        if not number:
            xvfb.kill()
            fail("Xvfb did not start")
        display = ":" + number
        genv = dict(os.environ, DISPLAY=display, HOME=work, SDL_AUDIODRIVER="dummy", XDG_CONFIG_HOME=work)
        errors = open(os.path.join(work, "errors.txt"), "wb")
        # One copy of the game runs at a time for a user: a copy started while another one runs
        # (elsewhere on this machine) only says so and ends; then it is started again.
        for attempt in range(5):
            wait_for(lambda: not lock_held(), 120)
            game = subprocess.Popen([os.path.join(folder, "hanafuda")], cwd=folder, env=genv,
                                    stdout=subprocess.DEVNULL, stderr=errors)

            def window():
                found = subprocess.run(["xdotool", "search", "--pid", str(game.pid)], env=genv,
                                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout.split()
                return bool(found) or game.poll() is not None
            if not wait_for(window, 30) or game.poll() is not None:
                xvfb.kill()
                fail("the game showed no window")

            # はい: play the match on, once the game waits for the answer (it takes no processor
            # time for a while); pressed again while the game has not written the save at the
            # month's start.
            def answered():
                if os.stat(save).st_ino != before or game.poll() is not None:
                    return True
                if not wait_for(lambda: idle(game.pid), 20):
                    return False
                subprocess.run(["xdotool", "key", "Return"], env=genv)
                return wait_for(lambda: os.stat(save).st_ino != before, 3)
            wait_for(answered, 60)
            resumed = os.stat(save).st_ino != before
            if resumed or game.poll() is None:
                break
        time.sleep(0.5)
        xvfb.send_signal(signal.SIGKILL)
        xvfb.wait()
        try:
            code = game.wait(timeout=15)
        except subprocess.TimeoutExpired:
            game.kill()
            game.wait()
            fail("the game went on without its display")
        errors.close()
        with open(os.path.join(work, "errors.txt"), "rb") as f:
            said = f.read().decode("utf-8", "replace")
        if not resumed:
            fail("the game did not write the save at the month's start (it ended with %s: %s)" % (code, said))
        if code != 1 or "connection to the display was lost" not in said:
            fail("the game ended with %s: %s" % (code, said))
        with open(settings, "rb") as f:
            written = f.read()
        if b"SOUND=0" not in written or b"SOUND = 0" in written:
            fail("the settings were not written:\n%r" % written)
        with open(save, "rb") as f:
            kept = f.read()
        if b"\nMONTH=2\n" not in kept:
            fail("the save no longer holds month 3:\n" + kept.decode())
        with open(os.path.join(work, "next.script"), "w") as f:
            f.write("answer no\n")
        out = subprocess.run([os.path.join(build, "hanafuda-script"), os.path.join(work, "next.script")], env=env,
                             stdout=subprocess.PIPE, timeout=120).stdout.decode("utf-8", "replace")
        first = out.split("\n", 1)[0]
        if not (first.startswith('msgbox "花札：お知らせ" "前回の') and "３月" in first and "続きをしますか" in first):
            fail("the next start did not offer the match:\n" + out[:2000])
        print("the display went away in month 3; settings written, month 3 offered at the next start")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()

"""The three wave sounds, synthesised: a card laid down, a chime, dice rattling."""
import math
import random

RATE = 22050


def _resonator(x, freq, r):
    """A two-pole resonant filter: rings at freq, decaying faster for smaller r."""
    w = 2 * math.pi * freq / RATE
    a1, a2 = 2 * r * math.cos(w), -r * r
    y1 = y2 = 0.0
    out = []
    for v in x:
        y = v + a1 * y1 + a2 * y2
        out.append(y)
        y2, y1 = y1, y
    return out


def _normalise(x, peak):
    m = max(abs(v) for v in x) or 1.0
    return [v * peak / m for v in x]


def _fade_out(x, ms=6):
    n = int(RATE * ms / 1000)
    for i in range(min(n, len(x))):
        x[-1 - i] *= i / n
    return x


def card_snap():
    """A card laid on a wooden table: a sharp click over a short hollow knock."""
    rng = random.Random(1)
    n = int(RATE * 0.16)
    click = [rng.uniform(-1, 1) * math.exp(-i / (RATE * 0.0025)) for i in range(n)]
    bright = _resonator(click, 2400, 0.985)
    wood = _resonator(click, 820, 0.994)
    out = []
    for i in range(n):
        t = i / RATE
        knock = math.sin(2 * math.pi * 190 * t) * math.exp(-t / 0.022)
        out.append(0.5 * bright[i] / 12 + 0.8 * wood[i] / 25 + 0.5 * knock)
    return _fade_out(_normalise(out, 0.8))


def chime():
    """A soft two-note bell: B5 then E6, each with bell-like overtones."""
    n = int(RATE * 1.4)
    out = [0.0] * n
    for start, freq, amp in ((0.0, 987.8, 1.0), (0.14, 1318.5, 0.8)):
        s = int(start * RATE)
        for i in range(n - s):
            t = i / RATE
            env = min(1.0, t / 0.004) * math.exp(-t / 0.42)
            v = (math.sin(2 * math.pi * freq * t) + 0.28 * math.sin(2 * math.pi * freq * 2.0 * t) * math.exp(-t / 0.2)
                 + 0.16 * math.sin(2 * math.pi * freq * 2.76 * t) * math.exp(-t / 0.12))
            out[s + i] += amp * env * v
    return _fade_out(_normalise(out, 0.55), 30)


def _knock(out, start, amp, partials, rng):
    """One hard little knock: a few damped partials, each hit a little different."""
    s = int(start * RATE)
    for freq, tau, weight in partials:
        f = freq * rng.uniform(0.9, 1.12)
        ph = rng.uniform(0, 2 * math.pi)
        for i in range(int(tau * 6 * RATE)):
            if s + i >= len(out):
                break
            t = i / RATE
            out[s + i] += amp * weight * math.sin(2 * math.pi * f * t + ph) * math.exp(-t / tau)


def dice_rattle():
    """Dice knocking in a wooden cup: a few hard little knocks, 90 ms in all. The dice dialog
    plays it on every tick of its 100 ms timer, so one after another they make the rattle."""
    rng = random.Random(7)
    n = int(RATE * 0.09)
    out = [0.0] * n
    t = 0.003
    while t < 0.06:
        amp = rng.uniform(0.45, 1.0)
        _knock(out, t, amp, [(rng.uniform(2600, 4800), 0.004, 1.0), (rng.uniform(1400, 2200), 0.006, 0.6),
                             (rng.uniform(480, 700), 0.009, 0.5)], rng)
        t += rng.uniform(0.018, 0.04)
    return _fade_out(_normalise(out, 0.7), 12)


WAVES = {"HANA0.WAV": card_snap, "HANA1.WAV": chime, "HANA2.WAV": dice_rattle}

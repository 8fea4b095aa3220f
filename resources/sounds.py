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


def dice_rattle():
    """Dice shaken in a cup and rolled out: bursts of small hard knocks that die away."""
    rng = random.Random(7)
    n = int(RATE * 0.95)
    excite = [0.0] * n
    t = 0.01
    hits = []
    while t < 0.55:                   # the shake: irregular, lively
        hits.append((t, rng.uniform(0.5, 1.0)))
        t += rng.uniform(0.018, 0.06)
    gap, amp = 0.07, 0.8
    while t < 0.9 and amp > 0.08:     # rolling out on the table: each knock softer and sooner
        hits.append((t, amp))
        t += gap
        gap *= 0.78
        amp *= 0.72
    for (ht, a) in hits:
        s = int(ht * RATE)
        for i in range(int(RATE * 0.002)):
            if s + i < n:
                excite[s + i] += a * rng.uniform(-1, 1) * (1 - i / (RATE * 0.002))
    high = _resonator(excite, 3600, 0.975)
    mid = _resonator(excite, 1900, 0.98)
    low = _resonator(excite, 620, 0.99)
    out = [high[i] / 8 + mid[i] / 10 + low[i] / 24 for i in range(n)]
    return _fade_out(_normalise(out, 0.7), 20)


WAVES = {"HANA0.WAV": card_snap, "HANA1.WAV": chime, "HANA2.WAV": dice_rattle}

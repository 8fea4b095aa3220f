"""The default table background: a tile of tatami weave that repeats without seams."""
import math
import random

SIZE = 96
ROW = 4          # height of one woven row of rush
WARP = 24        # distance of the binding threads


def tatami():
    """An 8-bit picture: rows of palette indices and a palette of 256 colours."""
    dark, light = (86, 104, 52), (196, 196, 120)
    palette = [tuple(int(dark[i] + (light[i] - dark[i]) * k / 255) for i in range(3)) for k in range(256)]
    rng = random.Random(5)
    streak = [rng.uniform(-0.12, 0.12) for _ in range(SIZE // ROW)]
    rows = []
    for y in range(SIZE):
        r = y // ROW
        v = (y % ROW + 0.5) / ROW              # across the row: round rush stems
        shade = 0.55 + 0.35 * math.sin(math.pi * v) + streak[r]
        row = []
        for x in range(SIZE):
            s = shade + 0.05 * math.sin(2 * math.pi * (x * 3 + r * 17) / SIZE) \
                + 0.04 * math.sin(2 * math.pi * (x * 7 - r * 5) / SIZE)
            offset = (WARP // 2) if r % 2 else 0
            if (x + offset) % WARP in (0, 1):   # the binding threads pinch the rows
                s -= 0.25
            row.append(max(0, min(255, int(s * 255))))
        rows.append(row)
    return rows, palette

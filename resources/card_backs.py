"""The eight card-back patterns: rings, stakes, thunder fret, pieces, balls, bands, rays, scatter."""
import math
import random
import paint
from card_parts import CARD_W, CARD_H, finish_card

BACK_RED = (124, 22, 28)
BACK_BLACK = (30, 22, 24)
LINE_RED = (176, 44, 44)
LINE_DARK = (70, 12, 16)
LINE_GOLD = (190, 140, 60)


def _ground(col):
    pic = paint.Pic(CARD_W, CARD_H, col)
    pic.set_clip(1, 1, CARD_W - 1, CARD_H - 1)
    return pic


def rings():   # 輪
    pic = _ground(BACK_RED)
    for j in range(-1, 9):
        for i in range(-1, 6):
            cx = i * 9 + (4.5 if j % 2 else 0) + 2
            cy = j * 8 + 3
            pic.ring(cx, cy, 4.2, 2.6, BACK_BLACK)
            pic.ring(cx, cy, 3.6, 3.2, LINE_GOLD)
    return pic


def stakes():   # 杭
    pic = _ground(BACK_BLACK)
    for j in range(-1, 6):
        for i in range(-1, 9):
            x = i * 5 + (2.5 if j % 2 else 0) + 1.5
            y = j * 12 + 2
            pic.poly([(x - 1.4, y + 10), (x - 1.4, y + 2), (x, y), (x + 1.4, y + 2), (x + 1.4, y + 10)], BACK_RED)
            pic.line((x - 1.4, y + 10.5), (x + 1.4, y + 10.5), 0.6, LINE_RED, caps=False)
    return pic


def thunder_fret():   # 雷
    pic = _ground(BACK_RED)
    cell = 10
    spiral = [(1, 9), (1, 1), (9, 1), (9, 7), (3, 7), (3, 3), (7, 3), (7, 5), (5, 5)]
    for j in range(-1, 8):
        for i in range(-1, 5):
            ox, oy = i * cell + 0, j * cell + 1
            pts = spiral if (i + j) % 2 == 0 else [(cell - x, y) for x, y in spiral]
            pic.polyline([(ox + x, oy + y) for x, y in pts], 1.6, BACK_BLACK)
            pic.polyline([(ox + x, oy + y) for x, y in pts], 0.5, LINE_GOLD)
    return pic


def pieces():   # 片
    pic = _ground(BACK_BLACK)
    rng = random.Random(3)
    for j in range(0, 9):
        for i in range(0, 6):
            cx = i * 7 + (3.5 if j % 2 else 0) + rng.uniform(-1, 1)
            cy = j * 7.5 + 2 + rng.uniform(-1, 1)
            a = rng.uniform(0, math.pi)
            w, h = rng.uniform(1.6, 2.6), rng.uniform(0.8, 1.3)
            ca, sa = math.cos(a), math.sin(a)
            pts = [(cx + ca * x - sa * y, cy + sa * x + ca * y) for x, y in ((-w, -h), (w, -h), (w, h), (-w, h))]
            pic.poly(pts, BACK_RED if (i + j) % 3 else LINE_GOLD)
    return pic


def balls():   # 球
    pic = _ground(BACK_RED)
    for j in range(-1, 10):
        for i in range(-1, 7):
            cx = i * 7 + (3.5 if j % 2 else 0) + 2
            cy = j * 7 + 3
            pic.circle(cx, cy, 2.6, BACK_BLACK)
            pic.circle(cx - 0.8, cy - 0.8, 0.8, LINE_RED)
    return pic


def bands():   # 帯
    pic = _ground(BACK_BLACK)
    for i in range(-12, 12):
        x = i * 7
        pic.poly([(x, 0), (x + 3.2, 0), (x + 3.2 + 40, 62), (x + 40, 62)], BACK_RED)
        pic.line((x + 4.6, 0), (x + 44.6, 62), 0.5, LINE_DARK, caps=False)
    return pic


def rays():   # 光
    pic = _ground(BACK_RED)
    cx, cy = 20, 31
    n = 24
    for i in range(n):
        if i % 2:
            continue
        a0, a1 = 2 * math.pi * i / n, 2 * math.pi * (i + 1) / n
        pic.poly([(cx, cy), (cx + 60 * math.cos(a0), cy + 60 * math.sin(a0)),
                  (cx + 60 * math.cos(a1), cy + 60 * math.sin(a1))], BACK_BLACK)
    pic.circle(cx, cy, 5.5, BACK_BLACK)
    pic.circle(cx, cy, 4.0, LINE_RED)
    return pic


def scatter():   # 乱
    pic = _ground(BACK_RED)
    rng = random.Random(11)
    for _ in range(150):
        x, y = rng.uniform(0, 40), rng.uniform(0, 62)
        r = rng.choice((0.5, 0.7, 0.9, 1.3))
        pic.circle(x, y, r, rng.choice((BACK_BLACK, BACK_BLACK, LINE_DARK, LINE_GOLD)))
    return pic


PATTERNS = [rings, stakes, thunder_fret, pieces, balls, bands, rays, scatter]


def back_pixels(n):
    pic = PATTERNS[n]()
    return finish_card(pic).pixels()

"""The 48 card faces: for each month its plant, and its animal, object or ribbon by rank."""
import math
from paint import bezier, mix
import card_parts as cp
from card_parts import (new_card, finish_card, mirror, ribbon, INK, RED, WHITE, YELLOW, DGREEN, GREEN,
                        BROWN, DBROWN, BLUE, SKY_RED, CREAM, PINK, PALE_PINK)
import card_figures as fig

POEM_RED = "あかよろし"   # the writing on the red ribbons of January and February
POEM_CHERRY = "みよしの"  # and of March
RIBBON_BLUE = cp.BLUE
RIBBON_RED = cp.RED


def january(k):
    pic = new_card()
    if k == 0:
        pic.circle(28, 13, 9.5, (200, 30, 36))
        pic.circle(28, 13, 8.8, (222, 44, 40))
    pine_trunk = bezier((4, 62), (6, 50), (12, 44), (20, 43), n=14)
    cp.branch(pic, pine_trunk, 3.6, 2.2, DBROWN)
    cp.branch(pic, bezier((12, 45), (20, 50), (30, 50), (38, 46)), 1.8, 1.0, DBROWN)
    if k != 0:
        cp.branch(pic, bezier((9, 50), (6, 38), (14, 30), (22, 24)), 2.4, 1.2, DBROWN)
        cp.branch(pic, bezier((20, 26), (24, 18), (30, 14), (33, 10)), 1.6, 0.8, DBROWN)
        cp.pine_cluster(pic, 31, 10, 13)
        cp.pine_cluster(pic, 22, 23, 16)
        cp.pine_cluster(pic, 9, 31, 13)
    cp.pine_cluster(pic, 10, 47, 15)
    cp.pine_cluster(pic, 31, 47, 15)
    cp.pine_cluster(pic, 20, 58, 22)
    if k == 0:
        fig.crane(pic)
    if k == 1:
        ribbon(pic, 27, 14, 30, 14, RIBBON_RED, POEM_RED)
    return finish_card(pic)


def plum_branches(pic, k):
    """A gnarled old plum: a crooked trunk, twigs reaching out, blossoms crowding the twigs."""
    cp.branch(pic, [(3, 62), (5, 55), (3, 48), (7, 41), (6, 34), (11, 27)], 3.8, 2.4, INK)
    cp.branch(pic, [(11, 27), (16, 23), (20, 19), (23, 13), (28, 9), (34, 6)], 2.2, 0.8, INK)
    cp.branch(pic, [(7, 41), (12, 42), (17, 39), (23, 40), (28, 37)], 1.4, 0.6, INK)
    cp.branch(pic, [(20, 19), (26, 21), (31, 19), (36, 20)], 1.2, 0.5, INK)
    cp.branch(pic, [(23, 13), (21, 8), (22, 4)], 1.0, 0.5, INK)
    for (x, y, r) in ((11, 27, 2.6), (14, 24.5, 2.3), (19, 20.5, 2.5), (22.5, 15, 2.3), (26, 10.5, 2.4),
                      (31, 7.5, 2.2), (34.5, 5.5, 1.7), (21.5, 7, 2.0), (26, 21.5, 2.3), (31, 18.5, 2.4),
                      (35.5, 20.5, 1.9), (6.5, 34, 2.3), (12, 41.5, 2.4), (17, 38.5, 2.2), (23, 40, 2.4),
                      (28, 37, 2.0), (4.5, 49, 2.0)):
        cp.plum_blossom(pic, x, y, r, angle=x * 0.3)
    for (x, y) in ((22.5, 3.5), (37.5, 19.5), (30, 35.5), (8.5, 38), (16, 27)):
        pic.circle(x, y, 1.0, cp.DEEP_RED)


def february(k):
    pic = new_card()
    cp.sky(pic, 7, SKY_RED, wavy=1.2)
    plum_branches(pic, k)
    if k == 0:
        fig.bush_warbler(pic, 22, 52)
        cp.branch(pic, [(12, 58), (34, 57)], 1.0, 0.8, INK)
    elif k == 1:
        ribbon(pic, 18, 26, 30, -16, RIBBON_RED, POEM_RED)
    else:
        for (x, y, r) in ((14, 52, 2.2), (27, 55, 2.0), (36, 50, 1.8)):
            cp.plum_blossom(pic, x, y, r)
        cp.branch(pic, bezier((6, 58), (14, 56), (22, 58), (36, 52)), 1.0, 0.5, INK)
    return finish_card(pic)


def cherry_mass(pic, cx, cy, n, seed):
    """A cloud of cherry blossoms crowding round one point."""
    import random
    rng = random.Random(seed)
    for i in range(n):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(0, 5.5) if i else 0
        col = (PALE_PINK, PINK, WHITE, PALE_PINK)[rng.randrange(4)]
        cp.cherry_blossom(pic, cx + d * math.cos(a) * 1.2, cy + d * math.sin(a) * 0.8, rng.uniform(2.6, 3.3), col,
                          angle=rng.uniform(0, 1.3))


def march(k):
    pic = new_card()
    if k == 0:
        cp.branch(pic, bezier((0, 8), (12, 12), (28, 6), (40, 12)), 1.8, 1.0, INK)
        for i, (x, y) in enumerate(((6, 9), (19, 8), (32, 10), (12, 19), (27, 20))):
            cherry_mass(pic, x, y, 6, i)
        fig.curtain(pic, 30, 60)
    else:
        cp.branch(pic, [(0, 34), (8, 30), (16, 31), (24, 26), (34, 24), (40, 20)], 2.4, 1.2, INK)
        cp.branch(pic, [(16, 31), (14, 22), (18, 14)], 1.4, 0.7, INK)
        cp.haze(pic, 24, -4, 26, 5, SKY_RED)
        for i, (x, y) in enumerate(((8, 8), (23, 6), (34, 13), (17, 15), (6, 28), (30, 28))):
            cherry_mass(pic, x, y, 6, 10 + i)
        cp.haze(pic, 46, 14, 44, 5, SKY_RED)
        for i, (x, y) in enumerate(((12, 42), (26, 38), (8, 55), (30, 56))):
            cherry_mass(pic, x, y, 5, 20 + i)
        cp.haze(pic, 50, -4, 12, 4, SKY_RED)
        if k == 1:
            ribbon(pic, 15, 18, 30, -12, RIBBON_RED, POEM_CHERRY)
    return finish_card(pic)


def wisteria_hang(pic, k):
    cp.branch(pic, bezier((0, 3), (14, 6), (26, 2), (40, 5)), 1.8, 1.2, INK)
    for (x, y, ang) in ((6, 4.5, 20), (18, 4.5, -25), (31, 3.5, 30)):
        cp.chrys_leaf(pic, x, y, 6, 180 + ang, (30, 54, 30))
    for (x, length, sway) in ((8, 30, 1), (15, 36, -1), (23, 32, 2), (31, 38, -2)):
        cp.wisteria_raceme(pic, x, 5, length, sway)
    for (x, length, sway) in ((4, 40, 2), (11, 50, -2), (19, 44, 3), (27, 52, -1), (35, 42, 2)):
        cp.wisteria_raceme(pic, x, 5, length, sway)


def april(k):
    pic = new_card()
    if k == 0:
        cp.sky(pic, 26, SKY_RED, wavy=1.5)
        fig.crescent(pic, 31, 8, 5, YELLOW, SKY_RED)
        cp.branch(pic, bezier((0, 28), (10, 30), (18, 27), (26, 30)), 1.6, 1.0, INK)
        for (x, length, sway) in ((4, 28, 2), (12, 26, -2), (20, 24, 2)):
            cp.wisteria_raceme(pic, x, 29, length, sway)
        fig.cuckoo(pic, 16, 16)
    else:
        wisteria_hang(pic, k)
        if k == 1:
            ribbon(pic, 25, 22, 30, 10, RIBBON_RED)
    return finish_card(pic)


def iris_bed(pic, k):
    pic.rect(0, 52, 40, 62, (120, 160, 210))
    for i in range(5):
        pic.stroke(bezier((-2 + i * 10, 56), (3 + i * 10, 54.5), (8 + i * 10, 56)), 0.7, 0.7, WHITE)
    for (x0, x1, top, bend) in ((6, 3, 14, 1), (9, 13, 22, -1), (15, 17, 10, 1), (22, 25, 18, -1),
                                (28, 27, 8, 1), (33, 37, 20, -1), (37, 34, 28, 1), (2, 1, 30, -1)):
        cp.sword_leaf(pic, x0, 60, x1, top, 2.6, GREEN, bend)
    for (x, y) in ((5, 14), (17, 9), (29, 12), (36, 22)):
        pic.line((x, y), (x + (1 if x < 20 else -1), y + 20), 0.7, (40, 90, 40))
        cp.iris_flower(pic, x, y, 1.1)


def may(k):
    pic = new_card()
    iris_bed(pic, k)
    if k == 0:
        fig.plank_bridge(pic)
    elif k == 1:
        ribbon(pic, 20, 20, 30, -8, RIBBON_RED)
    return finish_card(pic)


def peony_bed(pic, k):
    for (x, y, s, a) in ((9, 32, 11, -60), (31, 28, 11, 60), (9, 53, 12, -35), (31, 53, 12, 35),
                         (20, 58, 10, 0)):
        cp.peony_leaf(pic, x, y, s, a)
    cp.peony(pic, 20, 44, 9.5)
    if k != 0:
        cp.peony(pic, 12, 17, 7.5)
        cp.peony(pic, 30, 11, 5.0, (230, 60, 90))


def june(k):
    pic = new_card()
    peony_bed(pic, k)
    if k == 0:
        fig.butterfly(pic, 11, 13, 1.4, (60, 100, 210), (240, 200, 60), -0.3)
        fig.butterfly(pic, 29, 22, 1.2, (240, 200, 60), (60, 100, 210), 0.35)
    elif k == 1:
        ribbon(pic, 20, 4, 30, 4, RIBBON_BLUE)
    return finish_card(pic)


def clover_sprays(pic, k):
    for pts in (bezier((40, 60), (26, 40), (10, 30), (2, 40), n=16),
                bezier((40, 44), (28, 20), (12, 8), (4, 18), n=16),
                bezier((34, 62), (30, 48), (18, 46), (12, 56), n=12),
                bezier((40, 26), (34, 8), (22, 2), (18, 8), n=10)):
        cp.clover_spray(pic, pts)


def july(k):
    pic = new_card()
    clover_sprays(pic, k)
    if k == 0:
        fig.boar(pic, 22, 48)
    elif k == 1:
        ribbon(pic, 15, 18, 30, -10, RIBBON_RED)
    return finish_card(pic)


def august(k):
    pic = new_card(SKY_RED)
    if k == 0:
        fig.full_moon(pic, 20, 21, 12.5)
        cp.grass_hill(pic, 38)
    elif k == 1:
        for (x, y, s) in ((13, 12, 1.15), (22, 18, 1.15), (31, 24, 1.15)):
            fig.goose(pic, x, y, s)
        cp.grass_hill(pic, 34)
    else:
        cp.grass_hill(pic, 26, phase=0.0 if k == 2 else 1.5)
    return finish_card(pic)


def chrys_bed(pic, k):
    for pts in (bezier((10, 62), (12, 46), (16, 34), (19, 20)), bezier((30, 62), (28, 50), (31, 42), (30, 34)),
                bezier((14, 62), (10, 50), (9, 40), (8, 32))):
        cp.branch(pic, pts, 1.3, 0.8, DGREEN)
    for (x, y, s, a) in ((5, 48, 9, -60), (15, 42, 9, 60), (24, 54, 9, -40), (35, 46, 9, 60), (22, 30, 8, 70),
                         (5, 60, 8, -20), (34, 60, 8, 30)):
        cp.chrys_leaf(pic, x, y, s, a)
    cp.chrysanthemum(pic, 19, 15, 8.0, YELLOW)
    cp.chrysanthemum(pic, 31, 33, 6.0, (236, 70, 60), (250, 220, 80))
    cp.chrysanthemum(pic, 8, 31, 5.4, WHITE, (230, 180, 40))


def september(k):
    pic = new_card()
    chrys_bed(pic, k)
    if k == 0:
        import bitmapfont
        g = bitmapfont.text_glyphs(cp._font(), "寿")[0]
        fig.sake_cup(pic, 22, 46, g)
    elif k == 1:
        ribbon(pic, 10, 30, 28, -14, RIBBON_BLUE)
    return finish_card(pic)


def maple_tree(pic, k):
    cp.branch(pic, bezier((40, 2), (30, 10), (22, 8), (6, 20), n=14), 2.2, 1.0, DBROWN)
    cp.branch(pic, bezier((30, 8), (32, 18), (26, 26), (30, 34), n=10), 1.2, 0.6, DBROWN)
    leaves = [(6, 20, 4.6), (14, 13, 4.2), (24, 7, 4.4), (34, 4, 3.6), (30, 34, 4.4), (24, 22, 4.0),
              (36, 18, 4.2), (12, 30, 3.8)]
    if k != 0:
        leaves += [(8, 44, 4.4), (22, 44, 4.6), (34, 50, 4.2), (16, 56, 4.0)]
    for i, (x, y, r) in enumerate(leaves):
        col = [(214, 44, 30), (232, 110, 30), (196, 30, 40), (238, 164, 40)][i % 4]
        cp.maple_leaf(pic, x, y, r, col, angle=(i * 0.7) % 1.2 - 0.6)


def october(k):
    pic = new_card()
    maple_tree(pic, k)
    if k == 0:
        fig.deer(pic, 20, 46)
    elif k == 1:
        ribbon(pic, 16, 18, 30, -6, RIBBON_BLUE)
    return finish_card(pic)


def willow_tree(pic, strands):
    cp.branch(pic, [(40, 12), (36, 7), (30, 4), (22, 2), (12, 1.5), (0, 2)], 2.6, 1.0, INK)
    for (x, length, sway) in strands:
        cp.willow(pic, x, 2, length, sway)


def november(k):
    if k == 3:
        pic = new_card((200, 34, 40))
        fig.thunder(pic)
        return finish_card(pic)
    if k == 0:
        pic = new_card((52, 58, 84))
        for i in range(12):
            x = i * 4 - 6
            pic.line((x, 0), (x + 10, 62), 0.35, (110, 120, 150), caps=False)
        pic.rect(0, 54, 40, 62, (60, 100, 170))
        for i in range(4):
            pic.stroke(bezier((-2 + i * 11, 58), (3 + i * 11, 56), (9 + i * 11, 58)), 0.6, 0.6, WHITE)
        willow_tree(pic, [(4, 30, 3), (10, 40, -2), (16, 22, 2)])
        fig.rain_man(pic)
        fig.frog(pic, 9, 50)
        return finish_card(pic)
    pic = new_card()
    for i in range(10):
        x = i * 5 - 8
        pic.line((x, 0), (x + 12, 62), 0.4, (190, 196, 210), caps=False)
    willow_tree(pic, [(3, 44, 4), (9, 52, -3), (15, 38, 3), (22, 48, -2), (30, 34, 2), (36, 46, -2)])
    pic.rect(0, 56, 40, 62, (60, 100, 170))
    if k == 1:
        fig.swallow(pic, 22, 32)
    else:
        ribbon(pic, 20, 10, 30, 8, RIBBON_RED)
    return finish_card(pic)


def december(k):
    if k == 0:
        pic = new_card()
        pic.vgradient(0, 0, 40, 40, (244, 214, 110), CREAM)
    else:
        pic = new_card()
        pic.vgradient(0, 0, 40, 30, (246, 226, 150), CREAM)
        if k == 3:
            pic.rect(0, 46, 40, 62, (236, 196, 70))
        for (x, h) in ((10, 26), (20, 32), (30, 26)):
            cp.paulownia_flowers(pic, x, 40, h)
    for (x, y, s, a) in ((8, 50, 16, -40), (32, 50, 16, 40), (20, 52, 18, 0)):
        cp.paulownia_leaf(pic, x, y, s, a)
    if k == 0:
        fig.phoenix(pic)
    return finish_card(pic)


MONTHS = [january, february, march, april, may, june, july, august, september, october, november, december]


def card_pixels(card_id):
    """The face of a card (month * 4 + rank) as rows of (r, g, b, a)."""
    month, k = card_id // 4, card_id % 4
    pixels = MONTHS[month](k).pixels()
    twin = 3 if month != 11 else 2          # the second chaff card is the first one mirrored
    if k == twin and month != 10:
        pixels = mirror(pixels)
    return pixels


def resource_name(card_id):
    return "HANA%03d" % ((card_id // 4 + 1) * 10 + card_id % 4)

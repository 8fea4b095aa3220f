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
        cp.pine_cluster(pic, 24, 22, 16)
        cp.pine_cluster(pic, 10, 31, 13)
    cp.pine_cluster(pic, 10, 47, 15)
    cp.pine_cluster(pic, 31, 47, 15)
    cp.pine_cluster(pic, 20, 58, 22)
    if k == 0:
        fig.crane(pic)
    if k == 1:
        ribbon(pic, 27, 6, 30, 14, RIBBON_RED, POEM_RED)
    return finish_card(pic)


def plum_branches(pic, k):
    cp.branch(pic, bezier((2, 62), (6, 44), (2, 34), (14, 26), n=16), 3.2, 1.6, INK)
    cp.branch(pic, bezier((14, 26), (22, 22), (26, 14), (34, 8), n=12), 1.6, 0.7, INK)
    cp.branch(pic, bezier((6, 40), (14, 42), (22, 38), (30, 42), n=10), 1.4, 0.6, INK)
    for (x, y, r) in ((14, 26, 2.6), (22, 19, 2.4), (31, 10, 2.2), (27, 14, 1.8), (8, 34, 2.4),
                      (18, 40.5, 2.4), (26, 39, 2.0), (31, 42.5, 2.3), (5, 46, 2.0), (35, 5, 1.3)):
        cp.plum_blossom(pic, x, y, r, angle=x * 0.3)
    for (x, y) in ((11, 42), (24, 23), (3, 52)):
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


def cherry_masses(pic, top):
    for (x, y) in ((6, top + 4), (16, top + 2), (27, top + 3), (36, top + 5), (11, top + 11), (22, top + 10),
                   (32, top + 12), (4, top + 16), (17, top + 18), (28, top + 19), (38, top + 18)):
        cp.cherry_blossom(pic, x, y, 3.3, PALE_PINK if (x + y) % 3 else PINK, angle=x * 0.2)


def march(k):
    pic = new_card()
    if k == 0:
        cp.branch(pic, bezier((0, 4), (12, 8), (28, 4), (40, 10)), 1.6, 1.0, INK)
        cherry_masses(pic, 2)
        fig.curtain(pic, 30, 60)
    else:
        cp.branch(pic, bezier((0, 30), (10, 26), (22, 30), (40, 22)), 2.2, 1.2, INK)
        cp.haze(pic, 26, -4, 30, 5, SKY_RED)
        cherry_masses(pic, 2)
        cp.haze(pic, 46, 12, 44, 5, SKY_RED)
        for (x, y) in ((10, 36), (22, 38), (33, 34), (6, 54), (18, 56), (30, 52)):
            cp.cherry_blossom(pic, x, y, 3.2, PALE_PINK if x % 4 else PINK, angle=y * 0.3)
        if k == 1:
            ribbon(pic, 15, 18, 30, -12, RIBBON_RED, POEM_CHERRY)
    return finish_card(pic)


def wisteria_hang(pic, k):
    cp.branch(pic, bezier((0, 3), (14, 6), (26, 2), (40, 5)), 1.8, 1.2, INK)
    for (x, y, ang) in ((6, 4.5, 20), (18, 4.5, -25), (31, 3.5, 30)):
        cp.chrys_leaf(pic, x, y, 6, 180 + ang, (30, 54, 30))
    for (x, length, sway) in ((4, 26, 2), (11, 34, -2), (20, 30, 3), (28, 36, -1), (35, 26, 2)):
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
        else:
            for (x, y, r) in ((8, 54, 3), (32, 54, 3)):
                cp.chrys_leaf(pic, x, y + 4, 8, -20 if x < 20 else 20, (30, 54, 30))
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
    for (x, y, s, a) in ((6, 50, 10, -40), (34, 48, 10, 40), (20, 58, 10, 0), (10, 30, 8, -60),
                         (31, 28, 8, 60)):
        cp.peony_leaf(pic, x, y, s, a)
    cp.peony(pic, 20, 44, 8.0)
    if k != 0:
        cp.peony(pic, 11, 18, 6.0)
        cp.peony(pic, 30, 14, 5.4, (230, 60, 90))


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
    cp.branch(pic, bezier((8, 62), (10, 44), (16, 32), (18, 18)), 0.9, 0.6, DGREEN)
    cp.branch(pic, bezier((30, 62), (28, 48), (32, 36), (30, 30)), 0.9, 0.6, DGREEN)
    for (x, y, s, a) in ((6, 50, 7, -50), (14, 40, 7, 50), (24, 52, 7, -40), (34, 44, 7, 60), (18, 26, 6, -60)):
        cp.chrys_leaf(pic, x, y, s, a)
    cp.chrysanthemum(pic, 18, 16, 6.0, YELLOW)
    cp.chrysanthemum(pic, 30, 28, 5.0, (236, 70, 60), (250, 220, 80))
    cp.chrysanthemum(pic, 8, 30, 4.2, WHITE, (230, 180, 40))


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
    cp.branch(pic, bezier((40, 0), (34, 8), (26, 6), (18, 2)), 2.0, 1.2, INK)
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
        cp.sky(pic, 30, (236, 196, 70), wavy=1.5)
    else:
        pic = new_card()
        if k == 3:
            pic.rect(0, 48, 40, 62, (236, 196, 70))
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

"""The animals, people and objects of the 20- and 10-point cards."""
import math
import paint
from paint import bezier, mix
from card_parts import (INK, RED, DEEP_RED, WHITE, YELLOW, GOLD, DGREEN, GREEN, LGREEN, BROWN,
                        DBROWN, PURPLE, BLUE, WATER, CREAM)


def crane(pic):
    """A red-crowned crane standing, facing left, wings folded."""
    grey = (200, 200, 196)
    # legs
    pic.line((21, 44), (19, 56), 0.8, (60, 50, 50))
    pic.line((25, 44), (26, 56), 0.8, (60, 50, 50))
    pic.line((19, 56), (15.5, 57.5), 0.6, (60, 50, 50))
    pic.line((26, 56), (22.5, 57.5), 0.6, (60, 50, 50))
    # black tail plumes behind the body
    pic.poly([(27, 37), (35.5, 40), (37, 46), (33, 44.5), (34, 49), (29, 44)], INK)
    # body
    pic.ellipse(23, 39, 8.2, 5.4, INK, angle=-0.25)
    pic.ellipse(23, 38.8, 7.6, 4.8, WHITE, angle=-0.25)
    pic.poly(bezier((17, 40), (22, 45), (29, 41.5)), grey)
    # wing line
    pic.stroke(bezier((18, 37), (24, 35), (30, 39)), 0.6, 0.3, grey)
    # neck: black, curving up to the head
    neck = bezier((17.5, 37.5), (12.5, 31), (16.5, 25.5), (13.5, 19.5), n=18)
    pic.stroke(neck, 3.0, 2.0, INK)
    # head
    pic.ellipse(13.2, 18.6, 2.5, 2.0, INK)
    pic.ellipse(13.2, 18.5, 2.0, 1.55, WHITE)
    pic.ellipse(13.8, 17.3, 1.3, 0.8, RED)
    pic.poly([(11.4, 18.2), (4.2, 20.6), (11.5, 19.6)], (120, 110, 90))
    pic.circle(12.6, 18.7, 0.42, INK)


def bush_warbler(pic, cx, cy):
    """A small olive-green bird perched, facing left."""
    body, dark, belly = (128, 146, 46), (70, 84, 26), (198, 198, 110)
    pic.poly([(cx + 4, cy + 1), (cx + 10, cy + 4.5), (cx + 9, cy + 5.6), (cx + 3, cy + 3)], dark)
    pic.ellipse(cx + 1, cy + 1.2, 5.4, 3.6, dark, angle=0.35)
    pic.ellipse(cx + 1, cy + 1.0, 4.8, 3.1, body, angle=0.35)
    pic.ellipse(cx, cy + 2.2, 3.2, 1.6, belly, angle=0.3)
    pic.stroke(bezier((cx - 0.5, cy - 0.3), (cx + 3, cy - 1), (cx + 5.2, cy + 2.5)), 0.6, 0.3, dark)
    pic.circle(cx - 4, cy - 1.4, 2.9, dark)
    pic.circle(cx - 4, cy - 1.5, 2.4, body)
    pic.poly([(cx - 6.0, cy - 2.0), (cx - 8.6, cy - 1.2), (cx - 6.1, cy - 0.8)], INK)
    pic.circle(cx - 4.9, cy - 2.0, 0.7, WHITE)
    pic.circle(cx - 5.0, cy - 2.0, 0.4, INK)
    pic.line((cx, cy + 4), (cx - 0.5, cy + 5.8), 0.5, INK)
    pic.line((cx + 1.8, cy + 4), (cx + 1.8, cy + 5.8), 0.5, INK)


def curtain(pic, top, bottom):
    """The red-and-white curtain hung for cherry viewing, with crests and a scalloped hem."""
    band = (74, 30, 96)
    cloth = (214, 48, 44)
    pic.rect(0, top, 40, top + 3.5, band)
    pic.line((0, top + 1.75), (40, top + 1.75), 0.5, GOLD, caps=False)
    hem = []
    for i in range(41):
        x = 40 - i
        hem.append((x, bottom - 1.8 * abs(math.sin(x * math.pi / 8))))
    pic.poly([(0, top + 3.5), (40, top + 3.5)] + hem, cloth)
    # vertical folds
    for x in range(4, 40, 8):
        pic.line((x, top + 3.5), (x, bottom - 1.6), 0.5, DEEP_RED, caps=False)
    # crests: white rings of five petals
    for (cx, cy) in ((8, top + 12), (24, top + 12), (16, top + 21), (32, top + 21), (0, top + 21), (40, top + 12)):
        pic.circle(cx, cy, 3.6, WHITE)
        pic.poly(paint.flower_pts(cx, cy, 2.7, 5, 0.35), cloth)
        pic.circle(cx, cy, 0.9, WHITE)
    # rope ties hanging from the band
    for x in (4, 20, 36):
        pic.line((x, top + 3.5), (x, top + 7), 0.7, GOLD)
        pic.circle(x, top + 7.3, 0.9, GOLD)


def cuckoo(pic, cx, cy):
    """A cuckoo in flight heading left: long pointed wings raised, a long tail streaming behind."""
    dark, grey, belly = (38, 38, 50), (96, 98, 116), (236, 232, 214)
    pic.leaf(cx + 1, cy - 0.5, cx - 5, cy - 11, 3.6, dark, bend=-1.5)          # far wing
    pic.leaf(cx + 4, cy + 0.5, cx + 14, cy + 2.5, 2.6, dark, bend=0.3)          # tail
    pic.ellipse(cx, cy + 0.6, 6.2, 2.5, dark, angle=0.08)
    pic.ellipse(cx - 0.6, cy + 1.6, 4.6, 1.2, belly, angle=0.08)
    for i in range(4):
        pic.line((cx - 3.5 + i * 1.5, cy + 1.1), (cx - 3 + i * 1.5, cy + 2.4), 0.35, grey, caps=False)
    pic.leaf(cx + 1.5, cy, cx + 9, cy - 12, 4.4, INK, bend=1.8)                 # near wing
    pic.leaf(cx + 1.8, cy - 0.3, cx + 8.6, cy - 11, 3.4, dark, bend=1.8)
    pic.stroke(bezier((cx + 2.5, cy - 1.5), (cx + 5.5, cy - 5), (cx + 7.8, cy - 9.5)), 0.5, 0.2, grey)
    pic.circle(cx - 6.0, cy - 0.2, 2.0, dark)
    pic.poly([(cx - 7.6, cy - 0.8), (cx - 10.2, cy + 0.1), (cx - 7.6, cy + 0.6)], (230, 180, 40))
    pic.circle(cx - 6.5, cy - 0.6, 0.55, YELLOW)


def crescent(pic, cx, cy, r, col=YELLOW, ground=(0, 0, 0)):
    pic.circle(cx, cy, r, col)
    pic.circle(cx + r * 0.45, cy - r * 0.25, r * 0.85, ground)


def plank_bridge(pic):
    """The eight-plank bridge: boards laid in a zigzag across the marsh."""
    wood, dark = (150, 96, 52), (76, 46, 26)
    boards = [((-2, 44), (16, 36)), ((12, 36.5), (30, 45)), ((26, 44.5), (42, 37))]
    for (x0, y0), (x1, y1) in boards:
        for off, col in ((2.4, dark), (1.8, wood)):
            pic.poly([(x0, y0 - off), (x1, y1 - off), (x1, y1 + off), (x0, y0 + off)], col)
        pic.line((x0, y0), (x1, y1), 0.35, dark, caps=False)
        for t in (0.2, 0.5, 0.8):
            px, py = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            pic.line((px, py + 1.8), (px, py + 5.5), 0.9, dark)


def butterfly(pic, cx, cy, s, col_a, col_b, angle=0.0):
    ca, sa = math.cos(angle), math.sin(angle)

    def at(x, y):
        return (cx + (x * ca - y * sa) * s, cy + (x * sa + y * ca) * s)

    for side in (-1, 1):
        upper = [at(0, 0), at(side * 4.5, -4.5), at(side * 5.5, -2.5), at(side * 3.5, 0.5)]
        lower = [at(0, 0.5), at(side * 3.6, 1.0), at(side * 3.4, 4.2), at(side * 1.2, 3.4)]
        pic.poly(upper, INK)
        pic.poly([at(side * 0.4, -0.4), at(side * 4.2, -3.9), at(side * 4.9, -2.4), at(side * 3.2, 0.1)], col_a)
        pic.poly(lower, INK)
        pic.poly([at(side * 0.4, 0.9), at(side * 3.1, 1.3), at(side * 3.0, 3.6), at(side * 1.3, 2.9)], col_b)
        pic.circle(*at(side * 3.4, -2.0), 0.55 * s, WHITE)
    pic.line(at(0, -1.5), at(0, 3.4), 0.8 * s, INK)
    pic.line(at(0, -1.5), at(-1.0, -3.5), 0.3 * s, INK)
    pic.line(at(0, -1.5), at(1.0, -3.5), 0.3 * s, INK)


def boar(pic, cx, cy):
    """A wild boar running left."""
    hide, dark, light = (130, 74, 44), (60, 34, 22), (176, 118, 70)
    for (lx, ly, ex, ey) in ((-5, 3, -8, 8), (-2, 3, -1, 8.5), (5, 3, 3, 8.5), (8, 2, 11, 7.5)):
        pic.line((cx + lx, cy + ly), (cx + ex, cy + ey), 1.5, dark)
    body = [(cx - 11, cy - 1), (cx - 7, cy - 5.5), (cx + 2, cy - 7), (cx + 9, cy - 5), (cx + 12, cy - 1),
            (cx + 10, cy + 3.5), (cx + 2, cy + 5), (cx - 6, cy + 4.4), (cx - 11, cy + 2)]
    pic.poly([(x, y + 0.6) for x, y in body], dark)
    pic.poly(body, hide)
    pic.poly([(cx - 6, cy - 4.8), (cx + 2, cy - 6.4), (cx + 9, cy - 4.4), (cx + 2, cy - 3.5)], dark)  # bristles
    pic.ellipse(cx + 1, cy + 2.4, 6, 1.4, light)
    # snout and head
    pic.poly([(cx - 11, cy - 1), (cx - 15.5, cy + 0.5), (cx - 15.5, cy + 2.5), (cx - 11, cy + 2.4)], hide)
    pic.rect(cx - 16, cy + 0.2, cx - 15.2, cy + 2.8, dark)
    pic.line((cx - 13, cy + 2), (cx - 14.4, cy + 0.2), 0.6, WHITE)
    pic.circle(cx - 10.2, cy - 1.2, 0.65, INK)
    pic.poly([(cx - 8.5, cy - 3.8), (cx - 7.6, cy - 7), (cx - 6.4, cy - 4.4)], dark)
    pic.line((cx + 11.5, cy - 1.5), (cx + 13.5, cy - 3), 0.6, dark)


def full_moon(pic, cx, cy, r):
    pic.circle(cx, cy, r + 0.7, (236, 196, 150))
    pic.circle(cx, cy, r, (252, 246, 226))
    pic.circle(cx + r * 0.3, cy + r * 0.25, r * 0.22, (242, 234, 206))
    pic.circle(cx - r * 0.35, cy - r * 0.1, r * 0.14, (242, 234, 206))


def goose(pic, cx, cy, s=1.0):
    """A wild goose in flight, seen from the side, heading left."""
    dark = (36, 30, 34)
    pic.ellipse(cx, cy, 3.2 * s, 1.2 * s, dark)
    pic.stroke([(cx - 2.5 * s, cy - 0.2 * s), (cx - 5.6 * s, cy - 1.4 * s)], 0.9 * s, 0.7 * s, dark)
    pic.circle(cx - 5.8 * s, cy - 1.5 * s, 0.8 * s, dark)
    pic.poly([(cx - 6.4 * s, cy - 1.7 * s), (cx - 7.8 * s, cy - 1.2 * s), (cx - 6.4 * s, cy - 1.1 * s)], dark)
    pic.poly([(cx - 0.5 * s, cy - 0.5 * s), (cx + 2.5 * s, cy - 6 * s), (cx + 3.8 * s, cy - 5.4 * s),
              (cx + 1.8 * s, cy)], dark)
    pic.poly([(cx + 0.5 * s, cy + 0.3 * s), (cx + 4.6 * s, cy + 3.6 * s), (cx + 2.2 * s, cy + 0.6 * s)], dark)
    pic.poly([(cx + 2.8 * s, cy - 0.4 * s), (cx + 5 * s, cy - 1 * s), (cx + 4.4 * s, cy + 0.6 * s)], dark)


def sake_cup(pic, cx, cy, font_glyph):
    """A red lacquer cup on its foot, the character 寿 in gold inside."""
    lacquer, dark, inside = (196, 30, 34), (110, 14, 18), (226, 62, 56)
    pic.poly([(cx - 4, cy + 6), (cx + 4, cy + 6), (cx + 5.5, cy + 9), (cx - 5.5, cy + 9)], dark)
    pic.poly([(cx - 3.4, cy + 6.2), (cx + 3.4, cy + 6.2), (cx + 4.6, cy + 8.4), (cx - 4.6, cy + 8.4)], lacquer)
    pic.poly(paint.arc_pts(cx, cy, 11, 7, 0, math.pi), dark)
    pic.poly(paint.arc_pts(cx, cy, 10.3, 6.3, 0, math.pi), lacquer)
    pic.ellipse(cx, cy, 11, 4.2, dark)
    pic.ellipse(cx, cy, 10.2, 3.6, inside)
    pic.ellipse(cx - 2, cy - 1.0, 5, 1.2, (240, 110, 96))
    pic.line((cx - 8, cy + 3), (cx - 3, cy + 5.5), 0.6, (236, 90, 80))
    size = 0.6
    pic.glyph(cx - 6 * size, cy - 6 * size * 0.55 - 0.2, [r for r in font_glyph], size, GOLD)


def deer(pic, cx, cy):
    """A stag standing, body to the right, head turned back over its shoulder."""
    hide, dark, spot = (160, 98, 48), (84, 48, 24), (238, 214, 170)
    for (x0, x1) in ((-5, -6), (-3, -2.5), (5, 4.5), (7, 8)):
        pic.line((cx + x0, cy + 2), (cx + x1, cy + 11), 1.1, dark)
        pic.rect(cx + x1 - 0.7, cy + 10.6, cx + x1 + 0.7, cy + 11.6, INK)
    body = [(cx - 7, cy - 2.5), (cx + 7, cy - 3), (cx + 9.5, cy - 0.5), (cx + 8.5, cy + 3.5), (cx - 6, cy + 4),
            (cx - 8, cy + 1)]
    pic.poly([(x, y + 0.5) for x, y in body], dark)
    pic.poly(body, hide)
    for (sx, sy) in ((-3, -1), (0, -1.5), (3, -1), (6, -1), (-1, 1.2), (2, 1.5), (5, 1.2)):
        pic.circle(cx + sx, cy + sy, 0.6, spot)
    pic.poly([(cx + 9, cy - 2), (cx + 11.5, cy - 4), (cx + 10.4, cy - 1)], spot)  # white tail
    # neck and head turned back (to the right)
    pic.stroke([(cx - 6, cy - 1), (cx - 6.5, cy - 7), (cx - 4, cy - 10.5)], 3.4, 2.4, hide)
    pic.ellipse(cx - 2, cy - 11.2, 3.2, 1.9, hide, angle=0.2)
    pic.ellipse(cx + 0.9, cy - 10.6, 0.7, 0.6, INK)
    pic.circle(cx - 2.2, cy - 12, 0.5, INK)
    pic.leaf(cx - 4.5, cy - 12, cx - 7.5, cy - 14.2, 1.4, hide)
    for side in (-1, 1):   # antlers
        base = (cx - 3.6 + side * 0.8, cy - 12.8)
        tip = (cx - 3.6 + side * 3.0, cy - 18.5)
        pic.line(base, tip, 0.7, dark)
        pic.line(((base[0] + tip[0]) / 2, (base[1] + tip[1]) / 2),
                 ((base[0] + tip[0]) / 2 + side * 2.2, (base[1] + tip[1]) / 2 - 1.5), 0.6, dark)


def rain_man(pic):
    """A nobleman in court robes under a yellow umbrella, walking through the rain."""
    robe, robe_dark, skin = (196, 40, 40), (110, 20, 26), (246, 220, 190)
    umb, umb_dark = (244, 200, 60), (170, 120, 30)
    # umbrella canopy and ribs
    pic.poly(paint.arc_pts(27, 21, 13, 9, math.pi, 2 * math.pi) + [(40, 21.5), (14, 21.5)], umb_dark)
    pic.poly(paint.arc_pts(27, 21, 12.2, 8.2, math.pi, 2 * math.pi), umb)
    for i in range(1, 6):
        a = math.pi + math.pi * i / 6
        pic.line((27, 13.2), (27 + 12.2 * math.cos(a), 21 + 8.2 * math.sin(a)), 0.4, umb_dark, caps=False)
    pic.line((27, 21), (26, 36), 0.7, DBROWN)
    # body: wide robe
    pic.poly([(22, 27), (32, 27), (36, 52), (19, 52)], robe_dark)
    pic.poly([(22.6, 27.6), (31.4, 27.6), (35.2, 51.4), (19.8, 51.4)], robe)
    pic.poly([(25, 28), (29, 28), (28, 40), (26, 40)], (240, 236, 224))  # white under-robe
    pic.line((21, 52), (36, 52), 1.2, INK, caps=False)
    # sleeve holding the umbrella
    pic.poly([(22, 30), (18, 37), (25, 37), (27, 33)], robe_dark)
    pic.circle(25.8, 35.6, 1.2, skin)
    # head with black court cap
    pic.circle(27, 25, 2.8, skin)
    pic.poly([(24.4, 24), (29.6, 24), (29.2, 21), (24.8, 21)], INK)
    pic.circle(26, 25.2, 0.35, INK)
    # feet
    pic.ellipse(23, 53, 2, 0.9, INK)
    pic.ellipse(32, 53, 2, 0.9, INK)


def frog(pic, cx, cy):
    """A green frog leaping up towards the willow."""
    body, dark = (80, 170, 60), (30, 80, 30)
    pic.line((cx + 2, cy + 1), (cx + 5.5, cy + 4), 1.0, dark)
    pic.line((cx - 2, cy + 1), (cx - 4.5, cy + 4.5), 1.0, dark)
    pic.ellipse(cx, cy, 3.2, 2.3, dark, angle=-0.6)
    pic.ellipse(cx, cy - 0.1, 2.7, 1.8, body, angle=-0.6)
    pic.line((cx - 1.5, cy - 1.5), (cx - 3.5, cy - 4), 0.8, dark)
    pic.line((cx + 1.2, cy - 1.8), (cx + 2.2, cy - 4.5), 0.8, dark)
    pic.circle(cx - 0.8, cy - 1.6, 0.8, WHITE)
    pic.circle(cx - 0.8, cy - 1.6, 0.4, INK)


def swallow(pic, cx, cy):
    """A swallow swooping down to the left, forked tail behind."""
    dark, throat, belly = (24, 26, 44), (200, 50, 40), (240, 236, 226)
    pic.poly([(cx + 2, cy - 1), (cx + 11, cy - 9), (cx + 9, cy - 6), (cx + 4, cy + 0.5)], dark)  # far wing
    pic.poly([(cx + 3, cy + 1), (cx + 10, cy + 7.5), (cx + 8.5, cy + 3.6), (cx + 11.5, cy + 5.6),
              (cx + 5, cy - 0.5)], dark)  # forked tail
    pic.ellipse(cx, cy, 4.8, 2.2, dark, angle=0.5)
    pic.ellipse(cx + 0.2, cy + 0.8, 3.4, 1.0, belly, angle=0.5)
    pic.poly([(cx - 1, cy + 0.5), (cx - 4, cy + 10), (cx - 1, cy + 7.5), (cx + 2, cy + 1)], dark)  # near wing
    pic.circle(cx - 4, cy - 2.2, 1.8, dark)
    pic.circle(cx - 4.8, cy - 1.2, 0.8, throat)
    pic.poly([(cx - 5.5, cy - 2.8), (cx - 7.2, cy - 2.6), (cx - 5.6, cy - 1.9)], INK)
    pic.circle(cx - 4.4, cy - 2.6, 0.35, WHITE)


def thunder(pic):
    """The storm: a black cloud carrying the thunder drum, lightning striking down."""
    cloud = (26, 20, 30)
    pts = []
    for i in range(61):
        t = i / 60
        x = 40 * t
        y = 30 + 4.5 * abs(math.sin(t * math.pi * 4.5)) + 3 * math.sin(t * 5)
        pts.append((x, y))
    pic.poly([(0, 0), (40, 0)] + pts[::-1], cloud)
    # rain streaks falling from the cloud
    for i in range(9):
        x = 2 + i * 4.4
        pic.line((x, 36), (x - 3, 61), 0.7, (120, 20, 40), caps=False)
    # the drum: a ring of small drums, one large drum with a comma crest
    pic.circle(15, 16, 8.4, (120, 80, 40))
    pic.circle(15, 16, 7.6, (230, 180, 60))
    pic.circle(15, 16, 6.4, (196, 40, 40))
    for i in range(3):
        a = 2 * math.pi * i / 3 - math.pi / 2
        hx, hy = 15 + 2.6 * math.cos(a), 16 + 2.6 * math.sin(a)
        pic.circle(hx, hy, 1.7, YELLOW)
        pic.stroke(bezier((hx + 1.6 * math.cos(a + 1.6), hy + 1.6 * math.sin(a + 1.6)),
                          (15 + 4.5 * math.cos(a + 0.9), 16 + 4.5 * math.sin(a + 0.9)),
                          (15 + 4.8 * math.cos(a + 1.9), 16 + 4.8 * math.sin(a + 1.9))), 1.4, 0.2, YELLOW)
    for i in range(8):
        a = 2 * math.pi * i / 8
        pic.circle(15 + 8 * math.cos(a), 16 + 8 * math.sin(a), 0.7, INK)
    # lightning bolt
    bolt = [(30, 4), (35.5, 4), (31.5, 15), (36, 15), (26, 38), (29, 22), (24.5, 22)]
    pic.poly([(x + 0.7, y + 0.7) for x, y in bolt], (120, 90, 20))
    pic.poly(bolt, (255, 236, 120))


def phoenix(pic):
    """The phoenix: head high on the left, wings spread up to the right, tail plumes cascading down."""
    red, gold, green, blue = (214, 36, 40), (246, 196, 40), (40, 140, 80), (50, 90, 190)
    # the tail plumes, behind everything, each ending in an eye
    for k, col in enumerate((blue, green, red)):
        p = bezier((21, 27), (25 + 3 * k, 34), (20 + 5 * k, 42), (29 + 3 * k, 47 - 2 * k), n=20)
        pic.stroke(p, 3.0, 1.2, mix(col, INK, 0.45))
        pic.stroke(p, 2.2, 0.7, col)
        ex, ey = p[-1]
        pic.circle(ex, ey, 2.1, mix(col, INK, 0.45))
        pic.circle(ex, ey, 1.6, gold)
        pic.circle(ex, ey, 0.8, col)
    # far wing, up behind the head
    far = [(17, 22), (7, 14), (6, 8), (10, 10), (9, 5), (14, 9), (15, 4), (19, 11), (22, 20)]
    pic.poly([(x, y + 0.7) for x, y in far], INK)
    pic.poly(far, mix(red, INK, 0.15))
    # near wing: a fan of feathers, red at the root, green then gold at the tips
    root = (21, 23)
    tips = [(37, 4), (38.5, 10), (38, 16), (35.5, 21)]
    for i, tip in enumerate(tips):
        for w, col in ((4.4, INK), (3.6, red)):
            pic.leaf(root[0], root[1], tip[0], tip[1], w, col, bend=-1.0)
        mid = (root[0] + (tip[0] - root[0]) * 0.72, root[1] + (tip[1] - root[1]) * 0.72)
        pic.leaf(mid[0], mid[1], tip[0], tip[1], 2.6, green if i % 2 else gold, bend=-0.3)
    pic.leaf(root[0], root[1], 31, 12, 5.0, gold, bend=-0.8)
    # body and neck up to the head
    pic.ellipse(20.5, 25, 4.2, 5.2, INK, angle=0.5)
    pic.ellipse(20.5, 25, 3.5, 4.5, green, angle=0.5)
    pic.ellipse(19.6, 26.5, 1.8, 2.6, gold, angle=0.5)
    pic.stroke(bezier((19, 21), (15, 18), (17, 13), (12.5, 10)), 3.0, 2.2, INK)
    pic.stroke(bezier((19, 21), (15, 18), (17, 13), (12.5, 10)), 2.3, 1.6, red)
    pic.circle(12, 9.5, 2.4, INK)
    pic.circle(12, 9.5, 1.9, red)
    pic.poly([(10.2, 9.0), (7.4, 10.4), (10.3, 10.6)], gold)
    pic.circle(11.6, 9.0, 0.6, WHITE)
    pic.circle(11.5, 9.0, 0.3, INK)
    for i in range(3):
        tip = (13 + i * 1.8, 4.5 + i * 0.6)
        pic.line((12.8, 8), tip, 0.5, gold)
        pic.circle(tip[0], tip[1], 0.7, green)

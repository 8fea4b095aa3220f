"""The pieces the card faces are made of: colours, the card frame, ribbons and plant elements."""
import math
import paint
from paint import bezier, flower_pts, mix

CARD_W, CARD_H = 40, 62

CREAM = (246, 238, 216)
INK = (30, 24, 26)
BORDER = (36, 22, 20)
RED = (206, 34, 40)
DEEP_RED = (160, 22, 30)
SKY_RED = (214, 58, 44)
WHITE = (252, 250, 244)
YELLOW = (246, 206, 40)
GOLD = (222, 164, 40)
DGREEN = (26, 74, 46)
GREEN = (58, 128, 60)
LGREEN = (120, 176, 80)
BROWN = (112, 70, 40)
DBROWN = (66, 40, 28)
PINK = (246, 178, 196)
PALE_PINK = (252, 222, 230)
PURPLE = (118, 64, 166)
DPURPLE = (70, 36, 110)
BLUE = (36, 62, 168)
WATER = (70, 120, 200)


def new_card(ground=CREAM):
    pic = paint.Pic(CARD_W, CARD_H, ground)
    pic.set_clip(1, 1, CARD_W - 1, CARD_H - 1)
    return pic


def finish_card(pic):
    """The thin dark border of the card and its slightly rounded corners."""
    pic.no_clip()
    w, h = CARD_W, CARD_H
    pic.poly(None, BORDER, rings=[[(0, 0), (w, 0), (w, h), (0, h)],
                                  [(1, 1), (w - 1, 1), (w - 1, h - 1), (1, h - 1)]])
    for (x, y) in ((1, 1), (w - 2, 1), (1, h - 2), (w - 2, h - 2)):
        pic.rect(x, y, x + 1, y + 1, BORDER, 0.6)
    return pic


def mirror(pixels):
    return [list(reversed(row)) for row in pixels]


# ---- skies and grounds --------------------------------------------------------------

def haze(pic, y, x0, x1, h, col, op=1.0):
    """A band of stylised mist: a rounded bar."""
    r = h / 2
    pts = paint.arc_pts(x0 + r, y + r, r, r, math.pi / 2, 3 * math.pi / 2) + \
        paint.arc_pts(x1 - r, y + r, r, r, -math.pi / 2, math.pi / 2)
    pic.poly(pts, col, op)


def sky(pic, y1, col, wavy=0.0, phase=0.0):
    """Fills the top of the card down to y1, its lower edge a gentle wave."""
    pts = [(0, 0), (CARD_W, 0)]
    for i in range(21):
        x = CARD_W - i * CARD_W / 20
        pts.append((x, y1 + wavy * math.sin(x / 6.0 + phase)))
    pic.poly(pts, col)


# ---- ribbons ----------------------------------------------------------------------------

_kana_font = None


def _font():
    global _kana_font
    if _kana_font is None:
        import bitmapfont
        _kana_font = bitmapfont.PcfFont("/usr/share/fonts/X11/misc/shnmk12.pcf.gz")
    return _kana_font


def ribbon(pic, x, y, length, angle, col, writing=None, width=7.0):
    """A tanzaku ribbon hanging from (x, y), tilted by angle (degrees, clockwise from down)."""
    a = math.radians(angle)
    dx, dy = math.sin(a), math.cos(a)       # along the ribbon
    nx, ny = dy, -dx                        # across it
    hw = width / 2

    def at(u, v):  # u along, v across
        return (x + dx * u + nx * v, y + dy * u + ny * v)

    edge = mix(col, INK, 0.45)
    pic.poly([at(-0.6, -hw - 0.6), at(-0.6, hw + 0.6), at(length + 0.6, hw + 0.6),
              at(length + 0.6, -hw - 0.6)], edge)
    pic.poly([at(0, -hw), at(0, hw), at(length, hw), at(length, -hw)], col)
    pic.poly([at(0, -hw), at(0, -hw + 1.2), at(length, -hw + 1.2), at(length, -hw)],
             mix(col, WHITE, 0.35))
    # the fold where it hangs from the branch
    pic.poly([at(1.5, -hw), at(1.5, hw), at(3.2, hw), at(3.2, -hw)], mix(col, INK, 0.3))
    if writing:
        font = _font()
        import bitmapfont
        glyphs = bitmapfont.text_glyphs(font, writing)
        size = (length - 6) / (12 * len(glyphs))
        size = min(size, (width - 1.6) / 10)
        u0 = 4.6 + (length - 5 - 12 * size * len(glyphs)) / 2
        for gi, g in enumerate(glyphs):
            for j, row in enumerate(g):
                for i, bit in enumerate(row):
                    if not bit:
                        continue
                    u = u0 + (gi * 12 + j) * size - size * 0.3
                    v = (i - 6) * size - size * 0.3
                    d = size * 1.6  # a little bolder than the font, so the brush writing shows
                    pic.poly([at(u, v), at(u, v + d), at(u + d, v + d), at(u + d, v)], INK)
    return at


# ---- plants -------------------------------------------------------------------------

def pine_cluster(pic, cx, cy, w, dark=DGREEN, light=GREEN):
    """A cloud of pine needles: a dome with needles fanning out from its foot."""
    h = w * 0.42
    dome = paint.arc_pts(cx, cy, w / 2, h, math.pi, 2 * math.pi, 24)
    dome += [(cx + w / 2 - w * 0.08 * i, cy + 0.9 * math.sin(i * 1.3)) for i in range(1, 12)]
    pic.poly([(x, y + 0.6) for (x, y) in dome], INK)
    pic.poly(dome, dark)
    foot = (cx, cy + h * 0.2)
    for i in range(11):
        t = math.pi + math.pi * (i + 0.5) / 11
        tip = (cx + (w / 2 - 0.8) * math.cos(t), cy + (h - 0.8) * math.sin(t))
        pic.line(foot, tip, 0.45, light, caps=False)


def branch(pic, pts, w0, w1, col=DBROWN):
    pic.stroke(pts, w0, w1, col)


def plum_blossom(pic, cx, cy, r, col=RED, angle=0.0):
    pic.poly(flower_pts(cx, cy, r + 0.45, 5, 0.28, angle), mix(col, INK, 0.5))
    pic.poly(flower_pts(cx, cy, r, 5, 0.28, angle), col)
    pic.circle(cx, cy, r * 0.38, YELLOW)
    pic.circle(cx, cy, r * 0.16, DEEP_RED)


def cherry_blossom(pic, cx, cy, r, col=PALE_PINK, angle=0.0):
    pts = []
    n = 60
    for i in range(n):
        t = 2 * math.pi * i / n
        ph = (t - angle) * 5 / (2 * math.pi) % 1.0      # position within a petal
        k = math.sin(math.pi * ph) ** 0.6
        notch = 0.22 * math.exp(-((ph - 0.5) / 0.08) ** 2)
        rr = r * (0.55 + 0.45 * k - notch)
        pts.append((cx + rr * math.cos(t), cy + rr * math.sin(t)))
    pic.poly([(cx + (x - cx) * 1.12, cy + (y - cy) * 1.12) for x, y in pts], (210, 90, 120))
    pic.poly(pts, col)
    pic.circle(cx, cy, r * 0.3, (230, 80, 110))


def wisteria_raceme(pic, x, y, length, sway=0.0):
    """A hanging string of wisteria flowers, widest at the top."""
    pic.stroke(bezier((x, y), (x + sway * 0.5, y + length * 0.5), (x + sway, y + length), n=8),
               0.6, 0.3, DPURPLE)
    n = int(length / 1.7)
    for i in range(n):
        t = i / max(1, n - 1)
        px = x + sway * t * t + (0.9 if i % 2 else -0.9) * (1 - t)
        py = y + length * t
        r = 1.55 * (1 - t) + 0.55
        pic.ellipse(px, py, r, r * 0.8, DPURPLE)
        pic.ellipse(px - 0.2, py - 0.2, r * 0.75, r * 0.6, PURPLE if i % 3 else (156, 110, 200))


def sword_leaf(pic, x0, y0, x1, y1, w, col=GREEN, bend=0.0):
    pic.leaf(x0, y0, x1, y1, w, mix(col, INK, 0.35), bend=bend)
    pic.leaf(x0, y0, x1, y1, w * 0.7, col, bend=bend)


def iris_flower(pic, cx, cy, s=1.0):
    """An iris: three falls hanging out and down, standards upright."""
    dark, mid, light = (52, 28, 104), (96, 58, 170), (150, 120, 220)
    for ang in (-55, 0, 55):
        a = math.radians(ang)
        ex, ey = cx + 4.2 * s * math.sin(a), cy + 3.4 * s * math.cos(a) + 0.6
        pic.leaf(cx, cy, ex, ey, 3.4 * s, dark)
        pic.leaf(cx, cy, ex, ey, 2.4 * s, mid)
        pic.line((cx, cy + 0.4), ((cx + ex) / 2, (cy + ey) / 2 + 0.3), 0.5 * s, YELLOW)
    for ang in (-20, 20):
        a = math.radians(ang)
        pic.leaf(cx, cy + 0.5, cx + 2.6 * s * math.sin(a), cy - 4.2 * s, 2.2 * s, dark)
        pic.leaf(cx, cy + 0.5, cx + 2.6 * s * math.sin(a), cy - 4.0 * s, 1.4 * s, light)


def peony(pic, cx, cy, r, col=(214, 32, 48)):
    dark = mix(col, INK, 0.45)
    light = mix(col, WHITE, 0.3)
    pic.poly(flower_pts(cx, cy, r + 0.5, 9, 0.16), dark)
    pic.poly(flower_pts(cx, cy, r, 9, 0.16), col)
    pic.poly(flower_pts(cx, cy - r * 0.1, r * 0.68, 7, 0.2, 0.4), light)
    pic.poly(flower_pts(cx, cy - r * 0.1, r * 0.48, 6, 0.25, 0.2), col)
    pic.circle(cx, cy - r * 0.15, r * 0.2, (250, 214, 80))


def peony_leaf(pic, cx, cy, s, angle, col=(30, 92, 78)):
    """A peony leaf: three pointed lobes with pale veins."""
    a = math.radians(angle)
    dark = mix(col, INK, 0.45)
    vein = mix(col, (200, 220, 160), 0.45)
    for da, ln in ((-38, 0.8), (38, 0.8), (0, 1.0)):
        b = a + math.radians(da)
        ex, ey = cx + s * ln * math.sin(b), cy - s * ln * math.cos(b)
        pic.leaf(cx, cy, ex, ey, s * 0.42, dark)
        pic.leaf(cx, cy, ex, ey, s * 0.32, col)
        pic.line((cx, cy), ((cx + ex * 2) / 3, (cy + ey * 2) / 3), 0.35, vein, caps=False)


def clover_spray(pic, pts, flowers=True, leaf_col=(40, 60, 40)):
    """An arching bush-clover stem with little leaves and red flowers along it."""
    pic.stroke(pts, 0.9, 0.4, INK)
    n = len(pts)
    for i in range(1, n):
        x, y = pts[i]
        px, py = pts[i - 1]
        dx, dy = x - px, y - py
        d = math.hypot(dx, dy) or 1
        nx, ny = -dy / d, dx / d
        side = 1 if i % 2 else -1
        lx, ly = x + nx * 1.9 * side, y + ny * 1.9 * side
        pic.ellipse(lx, ly, 1.25, 0.8, leaf_col, angle=math.atan2(ny, nx))
        if flowers and i % 2 == 0:
            fx, fy = x - nx * 1.5 * side, y - ny * 1.5 * side
            pic.circle(fx, fy, 1.05, (196, 30, 60))
            pic.circle(fx - 0.3, fy - 0.3, 0.45, (240, 110, 130))


def _hill_y(x, top, phase):
    return top + 9 * ((x - 20) / 20.0) ** 2 - 2 + 0.8 * math.sin(x / 2.3 + phase)


def grass_hill(pic, top, col=INK, phase=0.0):
    """The dark hill of pampas grass under the sky, its pale blades sweeping up over the crest."""
    pts = [(0, CARD_H)] + [(x, _hill_y(x, top, phase)) for x in range(41)] + [(CARD_W, CARD_H)]
    pic.poly(pts, col)
    blade = (236, 226, 196)
    for i in range(10):
        x0 = i * 4.6 - 6 + phase
        tx = x0 + 9
        ty = _hill_y(min(40, max(0, tx)), top, phase) + 1.5
        p = bezier((x0, CARD_H + 1), (x0 - 1, ty + 4), (x0 + 2, ty - 5), (tx, ty))
        pic.stroke(p, 1.2, 0.3, blade)


def chrysanthemum(pic, cx, cy, r, col=YELLOW, centre=(214, 110, 30)):
    petals = 18
    edge = mix(col, INK, 0.55)
    pic.circle(cx, cy, r + 0.4, edge)
    for layer, (rr, shade) in enumerate(((r, col), (r * 0.7, mix(col, WHITE, 0.25)))):
        for i in range(petals):
            a = 2 * math.pi * (i + layer * 0.5) / petals
            pic.leaf(cx, cy, cx + rr * math.cos(a), cy + rr * math.sin(a), 2.3 * rr / 5, edge)
            pic.leaf(cx, cy, cx + (rr - 0.3) * math.cos(a), cy + (rr - 0.3) * math.sin(a), 1.7 * rr / 5, shade)
    pic.circle(cx, cy, r * 0.28, centre)


def chrys_leaf(pic, cx, cy, s, angle, col=(40, 96, 50)):
    a = math.radians(angle)
    ex, ey = cx + s * math.sin(a), cy - s * math.cos(a)
    pic.leaf(cx, cy, ex, ey, s * 0.7, mix(col, INK, 0.4))
    pic.leaf(cx, cy, ex, ey, s * 0.55, col)


def maple_leaf(pic, cx, cy, r, col=(214, 44, 30), angle=0.0):
    pts = []
    n = 70
    for i in range(n):
        t = 2 * math.pi * i / n
        ph = (t - angle - math.pi / 2) * 7 / (2 * math.pi) % 1.0
        k = 1 - abs(ph - 0.5) * 2          # 1 at a lobe tip, 0 between lobes
        rr = r * (0.42 + 0.58 * k ** 1.6)
        rel = (t - angle - math.pi / 2) % (2 * math.pi)
        if rel < 0.55 or rel > 2 * math.pi - 0.55:   # gap at the stalk
            rr *= 0.55
        pts.append((cx + rr * math.cos(t), cy + rr * math.sin(t)))
    pic.poly([(cx + (x - cx) * 1.12, cy + (y - cy) * 1.12) for x, y in pts], mix(col, INK, 0.5))
    pic.poly(pts, col)
    sx, sy = cx + r * 0.9 * math.cos(angle + math.pi / 2), cy + r * 0.9 * math.sin(angle + math.pi / 2)
    pic.line((cx, cy), (sx, sy), 0.5, mix(col, INK, 0.5))


def willow(pic, x, y, length, sway, col=(96, 160, 60)):
    """A hanging willow twig with small leaves along it."""
    pts = bezier((x, y), (x + sway * 0.3, y + length * 0.5), (x + sway, y + length), n=12)
    pic.stroke(pts, 0.9, 0.45, mix(col, INK, 0.5))
    for i in range(2, len(pts)):
        px, py = pts[i]
        side = 1 if i % 2 else -1
        pic.leaf(px, py, px + 1.5 * side, py + 3.0, 1.3, mix(col, INK, 0.25) if i % 3 else col)


def paulownia_leaf(pic, cx, cy, s, angle, col=(30, 70, 40)):
    """A broad heart-shaped leaf with its veins."""
    a = math.radians(angle)
    ux, uy = math.sin(a), -math.cos(a)
    vx, vy = -uy, ux
    pts = []
    for i in range(41):
        t = 2 * math.pi * i / 40
        # heart curve in leaf coordinates (u along the leaf, v across)
        v = 16 * math.sin(t) ** 3 / 16
        u = (13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)) / 16
        pts.append((cx + (u * ux + v * vx) * s * 0.55 + ux * s * 0.2, cy + (u * uy + v * vy) * s * 0.55 + uy * s * 0.2))
    pic.poly([(cx + (x - cx) * 1.08, cy + (y - cy) * 1.08) for x, y in pts], INK)
    pic.poly(pts, col)
    tip = (cx + ux * s * 0.85, cy + uy * s * 0.85)
    pic.line((cx - ux * s * 0.25, cy - uy * s * 0.25), tip, 0.5, mix(col, YELLOW, 0.35))
    for k in (-1, 1):
        pic.line((cx, cy), (cx + (ux * 0.35 + vx * 0.4 * k) * s, cy + (uy * 0.35 + vy * 0.4 * k) * s), 0.4,
                 mix(col, YELLOW, 0.35))


def paulownia_flowers(pic, x, y, h, col=(150, 106, 190)):
    """An upright cone of paulownia flowers on its stalk, widest at the foot."""
    pic.line((x, y), (x, y - h * 0.4), 1.0, DGREEN)
    dark = mix(col, INK, 0.4)
    rows = 7
    for i in range(rows):
        t = i / (rows - 1)
        yy = y - h * (0.35 + 0.62 * t)
        half = 3.4 * (1 - t) + 0.6
        n = max(1, int(half * 2 / 1.6))
        for j in range(n + 1):
            fx = x - half + 2 * half * j / max(1, n)
            pic.circle(fx, yy, 1.1, dark)
            pic.circle(fx - 0.25, yy - 0.3, 0.75, col if (i + j) % 2 else mix(col, WHITE, 0.35))

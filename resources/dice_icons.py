"""The six dice faces, the program icon and the mouse pointer: 32 x 32 with transparency."""
import math
import paint
from card_parts import INK, RED, WHITE, CREAM, BORDER, SKY_RED

SIZE = 32
# The pointer's hot spot: the tip of the arrow.
CURSOR_HOT_X, CURSOR_HOT_Y = 1, 1   # also in resources/resource.h

PIPS = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
        4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
        6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}


def binary_alpha(pixels):
    """Edges become either fully shown or fully transparent (the blits do not blend)."""
    return [[(r, g, b, 255) if a >= 128 else (0, 0, 0, 0) for (r, g, b, a) in row] for row in pixels]


def rounded_square(x0, y0, x1, y1, rad):
    pts = []
    for (cx, cy, a0) in ((x1 - rad, y0 + rad, -math.pi / 2), (x1 - rad, y1 - rad, 0),
                         (x0 + rad, y1 - rad, math.pi / 2), (x0 + rad, y0 + rad, math.pi)):
        pts += paint.arc_pts(cx, cy, rad, rad, a0, a0 + math.pi / 2, 8)
    return pts


def die_pixels(value):
    pic = paint.Pic(SIZE, SIZE, (0, 0, 0), opaque=False)
    pic.poly(rounded_square(1, 1, 31, 31, 6), (60, 56, 56))
    pic.poly(rounded_square(2, 2, 30, 30, 5.2), (206, 200, 190))
    pic.poly(rounded_square(2, 2, 29, 29, 5.0), (250, 248, 242))
    pic.ellipse(10, 8, 5, 2.2, WHITE)
    for (i, j) in PIPS[value]:
        cx, cy = 16 + i * 7.5, 16 + j * 7.5
        if value == 1:
            pic.circle(cx, cy, 5.6, (150, 10, 20))
            pic.circle(cx, cy, 5.0, RED)
            pic.circle(cx - 1.4, cy - 1.4, 1.4, (240, 110, 110))
        else:
            pic.circle(cx, cy, 2.7, INK)
            pic.circle(cx - 0.6, cy - 0.6, 0.8, (90, 90, 96))
    return binary_alpha(pic.pixels())


def icon_art(size):
    """Two cards fanned: a dark-red back behind, the crane-and-sun face in front. Drawn at any
    size from the 32 x 32 design, edges anti-aliased."""
    pic = paint.Pic(size, size, (0, 0, 0), opaque=False)
    s = size / SIZE

    def card(cx, cy, ang, w, h):
        ca, sa = math.cos(ang), math.sin(ang)
        return lambda x, y: ((cx + (x - w / 2) * ca - (y - h / 2) * sa) * s,
                             (cy + (x - w / 2) * sa + (y - h / 2) * ca) * s)

    back = card(12, 15, -0.30, 17, 26)
    pic.poly([back(0, 0), back(17, 0), back(17, 26), back(0, 26)], BORDER)
    pic.poly([back(1.2, 1.2), back(15.8, 1.2), back(15.8, 24.8), back(1.2, 24.8)], (124, 22, 28))
    for k in range(4):
        pic.line(back(3, 4 + k * 6), back(14, 4 + k * 6), 0.8 * s, (190, 140, 60), caps=False)
    f = card(20, 17, 0.18, 18, 28)
    pic.poly([f(0, 0), f(18, 0), f(18, 28), f(0, 28)], BORDER)
    pic.poly([f(1.2, 1.2), f(16.8, 1.2), f(16.8, 26.8), f(1.2, 26.8)], CREAM)
    pic.circle(*f(11, 8), 5.0 * s, (214, 40, 40))
    pic.ellipse(*f(9, 19), 6.5 * s, 3.2 * s, (26, 74, 46))
    pic.ellipse(*f(6, 23), 5 * s, 2.6 * s, (26, 74, 46))
    pic.line(f(4, 18), f(8, 12), 1.2 * s, INK)
    pic.circle(*f(8, 11.5), 1.2 * s, INK)
    pic.circle(*f(8.3, 11), 0.6 * s, RED)
    return pic.pixels()


def icon_pixels():
    """The program icon at 32 x 32, with hard edges for the blits."""
    return binary_alpha(icon_art(SIZE))


# The desktop's icon sizes (the hicolor theme's usual ones).
DESKTOP_ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)


def cursor_pixels():
    """An arrow pointer, white with a dark edge, a cherry petal at its tail."""
    pic = paint.Pic(SIZE, SIZE, (0, 0, 0), opaque=False)
    arrow = [(0.3, 0.3), (0.3, 19.5), (5.5, 15), (9, 23), (12, 21.8), (8.6, 14), (14.5, 14)]
    pic.poly([(x, y) for x, y in arrow], INK)
    inner = [(2.3, 4), (2.3, 16.2), (5.9, 13), (9.6, 21), (10.4, 20.6), (7, 12.6), (11.4, 12.6)]
    pic.poly(inner, WHITE)
    pic.poly(paint.flower_pts(21, 22, 5.2, 5, 0.3, 0.3), (200, 60, 100))
    pic.poly(paint.flower_pts(21, 22, 4.4, 5, 0.3, 0.3), (246, 178, 196))
    pic.circle(21, 22, 1.4, (220, 70, 110))
    return binary_alpha(pic.pixels())

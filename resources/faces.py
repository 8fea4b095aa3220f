"""The characters' faces: for each a normal, a talking and a losing face, and the player's own."""
import math
import paint
from paint import bezier, mix, arc_pts
from card_parts import CARD_W, CARD_H, INK, WHITE, RED, finish_card

SKIN = (248, 218, 188)
SKIN_DARK = (214, 170, 136)
NORMAL, TALKING, LOSING = 0, 1, 2

# Who each character is, in drawing terms.
CHARACTERS = [
    # 親戚の緑: a young woman of the family, long black hair with a green ribbon, green kimono
    dict(bg=(206, 232, 200), hair=(34, 30, 36), style="long", clothes=(60, 140, 80), collar=(236, 230, 210),
         ribbon=(80, 180, 90), lips=(220, 90, 100), eyes="round"),
    # 太鼓の松: a round-faced merchant, all smiles, topknot, brown jacket with a crest
    dict(bg=(244, 222, 180), hair=(40, 36, 36), style="topknot", clothes=(120, 80, 44), collar=(60, 50, 60),
         crest=True, eyes="smile", cheeks=True, chubby=True),
    # 作者の岩城: the programmer who wrote the game: glasses, untidy hair, stubble, blue shirt
    dict(bg=(196, 212, 236), hair=(50, 40, 34), style="messy", clothes=(70, 100, 170), collar=(230, 230, 236),
         glasses=True, stubble=True, eyes="dot"),
    # 従妹の西野: a sporty cousin in kimono, karate third dan: ponytail, headband, fierce brows
    dict(bg=(246, 206, 206), hair=(60, 36, 28), style="ponytail", clothes=(200, 50, 60), collar=(250, 246, 236),
         headband=True, lips=(214, 96, 96), eyes="round", brows="fierce"),
    # 永観導師: a Buddhist priest: shaven head, long white brows, black robe with a gold stole, beads
    dict(bg=(220, 210, 232), hair=None, style="bald", clothes=(40, 36, 44), collar=(220, 170, 60),
         beads=True, eyes="closed", white_brows=True, old=True),
    # 姉貴の白石: a worldly elder sister who loves to gamble: wavy auburn hair, red lips, earrings
    dict(bg=(150, 60, 90), hair=(120, 50, 30), style="wavy", clothes=(110, 50, 140), collar=(250, 200, 210),
         earrings=True, lips=(200, 20, 40), eyes="lidded", mole=True),
    # 後輩の天野: a playful junior: short bob with a cowlick, big eyes, sailor collar
    dict(bg=(250, 240, 176), hair=(90, 60, 40), style="bob", clothes=(40, 60, 120), collar=(250, 250, 250),
         sailor=True, lips=(230, 110, 110), eyes="big", freckles=True, wink=True),
    # 札士の白田: a professional card player: swept-back grey hair, dark glasses, scar, dark suit
    dict(bg=(96, 100, 104), hair=(180, 180, 184), style="swept", clothes=(30, 30, 36), collar=(200, 30, 40),
         shades=True, scar=True, eyes="dot", tie=True),
]
PLAYER = dict(bg=(214, 222, 214), hair=(46, 40, 40), style="short", clothes=(90, 110, 100), collar=(240, 240, 236),
              eyes="dot")


def draw_hair_back(pic, c, cx, cy):
    h, s = c["hair"], c["style"]
    if s == "long":
        pic.poly([(cx - 11, cy - 4), (cx + 11, cy - 4), (cx + 13, cy + 24), (cx - 13, cy + 24)], h)
    elif s == "wavy":
        pts = [(cx - 11, cy - 6), (cx + 11, cy - 6)]
        for i in range(13):
            y = cy - 2 + i * 2.2
            pts.append((cx + 13 + 1.6 * math.sin(i * 1.4), y))
        for i in range(12, -1, -1):
            y = cy - 2 + i * 2.2
            pts.append((cx - 13 - 1.6 * math.sin(i * 1.4), y))
        pic.poly(pts, h)
    elif s == "ponytail":
        pic.stroke(bezier((cx + 8, cy - 10), (cx + 18, cy - 8), (cx + 15, cy + 6), (cx + 17, cy + 14)), 5, 1.5, h)
    elif s == "bob":
        pic.ellipse(cx, cy + 1, 12.2, 12.5, h)


def draw_hair_front(pic, c, cx, cy):
    h, s = c["hair"], c["style"]
    if s is None or h is None:
        return
    top = arc_pts(cx, cy - 1, 10.6, 12.2, math.pi * 1.02, math.pi * 1.98, 24)
    if s in ("long", "wavy", "bob", "short"):
        fringe = [(cx + 10, cy - 3), (cx + 5, cy - 6), (cx + 1, cy - 4.5), (cx - 3, cy - 6.5), (cx - 7, cy - 4),
                  (cx - 10.5, cy - 1)]
        if s == "wavy":
            fringe = [(cx + 10.5, cy + 2), (cx + 6, cy - 5), (cx - 2, cy - 8), (cx - 8, cy - 3), (cx - 10.5, cy + 3)]
        pic.poly(top + fringe, h)
        if s in ("long", "bob"):
            pic.poly([(cx - 10.6, cy - 2), (cx - 8.8, cy - 2), (cx - 9, cy + 10), (cx - 11.6, cy + 10)], h)
            pic.poly([(cx + 10.6, cy - 2), (cx + 8.8, cy - 2), (cx + 9, cy + 10), (cx + 11.6, cy + 10)], h)
        if s == "bob":
            pic.stroke(bezier((cx - 1, cy - 13), (cx - 2, cy - 17), (cx + 3, cy - 17)), 1.2, 0.4, h)
    elif s == "ponytail":
        pic.poly(top + [(cx + 10, cy - 4), (cx + 4, cy - 7), (cx - 2, cy - 7), (cx - 10, cy - 3)], h)
    elif s == "messy":
        pts = top + [(cx + 10.5, cy - 2)]
        for i in range(9):
            x = cx + 10 - i * 2.5
            pts.append((x, cy - 4 - (2.5 if i % 2 else 0)))
        pic.poly(pts, h)
        for (x0, y0, x1, y1) in ((cx - 6, cy - 12, cx - 9, cy - 15), (cx + 2, cy - 13, cx + 3, cy - 16.5),
                                 (cx + 7, cy - 10, cx + 11, cy - 12)):
            pic.leaf(x0, y0, x1, y1, 2.0, h)
    elif s == "topknot":
        pic.poly(arc_pts(cx, cy - 1, 10.8, 11.6, math.pi * 1.0, math.pi * 1.25, 8) + [(cx - 6, cy - 6)], h)
        pic.poly(arc_pts(cx, cy - 1, 10.8, 11.6, math.pi * 1.75, math.pi * 2.0, 8) + [(cx + 6, cy - 6)], h)
        pic.rect(cx - 2, cy - 15, cx + 2, cy - 11.6, h)
        pic.stroke([(cx - 1, cy - 14), (cx + 1, cy - 18), (cx + 0.5, cy - 20)], 2.2, 1.6, h)
    elif s == "swept":
        pic.poly(top + [(cx + 10.6, cy - 4), (cx - 10.6, cy - 4)], h)
        for i in range(5):
            pic.stroke(bezier((cx - 9 + i * 3, cy - 5), (cx - 7 + i * 3, cy - 11), (cx - 2 + i * 3, cy - 13)),
                       0.4, 0.2, mix(h, INK, 0.45))


def draw_eyes(pic, c, cx, cy, mood):
    kind = c["eyes"]
    for side in (-1, 1):
        ex, ey = cx + side * 4.4, cy + 1.5
        if mood == LOSING:
            pic.stroke(bezier((ex - 1.8, ey), (ex, ey - 1.2 if side < 0 else ey + 0.2), (ex + 1.8, ey + (0.2 if side < 0 else -1.2))), 0.7, 0.7, INK)
            pic.circle(ex, ey + 0.9, 0.7, INK)
            continue
        if c.get("wink") and mood == NORMAL and side > 0:
            pic.stroke(arc_pts(ex, ey + 0.6, 1.9, 1.4, math.pi * 1.1, math.pi * 1.9, 8), 0.8, 0.8, INK)
            continue
        if kind == "smile" or kind == "closed":
            pic.stroke(arc_pts(ex, ey + 0.8, 1.9, 1.6, math.pi * 1.1, math.pi * 1.9, 8), 0.7, 0.7, INK)
        elif kind == "lidded":
            pic.ellipse(ex, ey + 0.4, 1.8, 1.0, WHITE)
            pic.circle(ex, ey + 0.4, 0.9, (60, 40, 40))
            pic.line((ex - 2.2, ey - 0.4), (ex + 2.2, ey - 0.4), 0.8, INK)
            pic.line((ex + side * 2.0, ey - 0.4), (ex + side * 2.8, ey - 1.2), 0.4, INK)
        elif kind in ("round", "big"):
            r = 1.9 if kind == "big" else 1.5
            pic.ellipse(ex, ey, r, r * 1.2, WHITE)
            pic.ellipse(ex, ey + 0.2, r * 0.75, r * 1.0, (50, 34, 30))
            pic.circle(ex - 0.4, ey - 0.4, r * 0.3, WHITE)
            pic.line((ex - r - 0.3, ey - r * 1.2), (ex + r + 0.3, ey - r * 1.2), 0.6, INK)
        else:
            pic.ellipse(ex, ey, 0.9, 1.1, INK)


def draw_brows(pic, c, cx, cy, mood):
    col = (236, 236, 236) if c.get("white_brows") else mix(c["hair"] or INK, INK, 0.4)
    w = 1.3 if c.get("white_brows") else 0.7
    for side in (-1, 1):
        bx, by = cx + side * 4.4, cy - 2.2
        if mood == LOSING:
            inner, outer = (bx - side * 2, by - 1.2), (bx + side * 2, by + 0.6)
        elif c.get("brows") == "fierce":
            inner, outer = (bx - side * 2, by + 0.6), (bx + side * 2.2, by - 1.0)
        else:
            inner, outer = (bx - side * 2, by), (bx + side * 2, by - 0.4)
        pic.line(inner, outer, w, col)
        if c.get("white_brows"):
            pic.stroke([outer, (outer[0] + side * 1.5, outer[1] + 2.5)], 1.0, 0.3, col)


def draw_mouth(pic, c, cx, cy, mood):
    my = cy + 7.2
    lips = c.get("lips", (170, 80, 70))
    if mood == TALKING:
        pic.ellipse(cx, my + 0.6, 3.0, 2.5, (96, 22, 34))
        pic.ellipse(cx, my + 1.7, 1.9, 1.0, (224, 100, 110))
        pic.poly(arc_pts(cx, my + 0.6, 3.0, 2.5, math.pi * 1.18, math.pi * 1.82, 8), WHITE)
    elif mood == LOSING:
        pic.stroke(arc_pts(cx, my + 1.8, 2.4, 1.6, math.pi * 1.15, math.pi * 1.85, 8), 0.8, 0.8, mix(lips, INK, 0.3))
    else:
        if c["eyes"] == "smile":
            pic.poly(arc_pts(cx, my - 0.6, 3.0, 2.6, 0, math.pi, 10), (110, 30, 40))
            pic.rect(cx - 2.6, my - 0.6, cx + 2.6, my + 0.2, WHITE)
        else:
            pic.stroke(arc_pts(cx, my - 1.0, 2.2, 1.5, math.pi * 0.2, math.pi * 0.8, 8), 0.8, 0.8, lips)


def draw_body(pic, c, cx):
    clothes, collar = c["clothes"], c["collar"]
    pic.rect(cx - 3, 30, cx + 3, 42, SKIN_DARK)
    pic.poly(bezier((cx - 20, 62), (cx - 19, 44), (cx - 10, 40), (cx, 40)) +
             bezier((cx, 40), (cx + 10, 40), (cx + 19, 44), (cx + 20, 62)), clothes)
    if c.get("sailor"):
        pic.poly([(cx - 12, 41), (cx + 12, 41), (cx + 14, 50), (cx, 47), (cx - 14, 50)], collar)
        pic.poly([(cx - 4, 41), (cx + 4, 41), (cx, 50)], clothes)
        pic.poly([(cx - 2.5, 49), (cx + 2.5, 49), (cx + 4, 54), (cx, 52), (cx - 4, 54)], RED)
        pic.line((cx - 11, 44), (cx - 5, 48), 0.6, clothes)
        pic.line((cx + 11, 44), (cx + 5, 48), 0.6, clothes)
    elif c.get("tie"):
        pic.poly([(cx - 5, 40), (cx + 5, 40), (cx, 56)], (236, 236, 236))
        pic.poly([(cx - 1.4, 41), (cx + 1.4, 41), (cx + 2, 54), (cx, 57), (cx - 2, 54)], collar)
        pic.poly([(cx - 5, 40), (cx - 8, 41), (cx - 1.5, 58)], (60, 60, 68))
        pic.poly([(cx + 5, 40), (cx + 8, 41), (cx + 1.5, 58)], (60, 60, 68))
    elif c.get("style") in ("messy", "short"):
        pic.poly([(cx - 6, 40), (cx - 2, 40), (cx, 46), (cx - 4, 47)], collar)
        pic.poly([(cx + 6, 40), (cx + 2, 40), (cx, 46), (cx + 4, 47)], collar)
    else:   # kimono: crossed collar, left over right
        pic.poly([(cx - 6, 40), (cx - 3, 40), (cx + 5, 62), (cx + 1, 62)], collar)
        pic.poly([(cx + 6, 40), (cx + 3, 40), (cx - 2, 52), (cx - 4, 50)], collar)
    if c.get("crest"):
        for side in (-1, 1):
            pic.circle(cx + side * 12, 50, 2.4, (240, 236, 220))
            pic.circle(cx + side * 12, 50, 1.2, c["clothes"])
    if c.get("beads"):
        pts = bezier((cx - 9, 42), (cx - 6, 60), (cx + 6, 60), (cx + 9, 42), n=18)
        for (x, y) in pts:
            pic.circle(x, y, 0.9, (120, 60, 30))
            pic.circle(x - 0.25, y - 0.25, 0.35, (200, 140, 90))
        pic.poly([(cx - 20, 62), (cx - 14, 44), (cx - 9, 46), (cx - 12, 62)], c["collar"])


def draw_face(pic, c, mood):
    cx, cy = 20, 22
    chubby = c.get("chubby")
    draw_hair_back(pic, c, cx, cy)
    draw_body(pic, c, cx)
    skin = SKIN if mood != LOSING else mix(SKIN, (200, 210, 230), 0.35)
    rx, ry = (10.8, 11.4) if chubby else (9.6, 11.6)
    pic.ellipse(cx, cy + 0.5, rx + 0.6, ry + 0.6, SKIN_DARK)
    pic.ellipse(cx, cy + 0.5, rx, ry, skin)
    for side in (-1, 1):      # ears
        pic.ellipse(cx + side * (rx + 0.3), cy + 2, 1.4, 2.4, SKIN_DARK)
        pic.ellipse(cx + side * (rx + 0.1), cy + 2, 1.0, 1.9, skin)
        if c.get("earrings"):
            pic.circle(cx + side * (rx + 0.2), cy + 5.2, 1.0, (240, 200, 60))
    if c["style"] == "bald":
        pic.ellipse(cx - 3.5, cy - 6.5, 3.2, 2.0, mix(skin, WHITE, 0.5))
    draw_hair_front(pic, c, cx, cy)
    if c.get("headband"):
        pic.poly([(cx - 10.5, cy - 6.5), (cx + 10.5, cy - 6.5), (cx + 10.6, cy - 4), (cx - 10.6, cy - 4)], WHITE)
        pic.circle(cx, cy - 5.2, 1.2, RED)
        pic.stroke([(cx + 10, cy - 5.5), (cx + 15, cy - 2), (cx + 16, cy + 3)], 1.6, 0.8, WHITE)
    if c.get("ribbon"):
        pic.ellipse(cx + 8.5, cy - 9, 2.8, 1.8, c["ribbon"], angle=0.7)
        pic.ellipse(cx + 11.5, cy - 6.5, 2.8, 1.8, c["ribbon"], angle=0.7)
        pic.circle(cx + 10, cy - 7.8, 1.2, mix(c["ribbon"], INK, 0.3))
    draw_brows(pic, c, cx, cy, mood)
    if c.get("shades"):
        for side in (-1, 1):
            pic.ellipse(cx + side * 4.4, cy + 1.5, 3.3, 2.2, (20, 20, 26))
            pic.ellipse(cx + side * 4.4 - 1, cy + 0.8, 1.0, 0.5, (110, 110, 130))
        pic.line((cx - 1.2, cy + 1), (cx + 1.2, cy + 1), 0.6, INK)
        if mood == LOSING:
            pic.line((cx - 7, cy - 2), (cx - 3, cy - 3.4), 0.7, INK)
            pic.line((cx + 7, cy - 2), (cx + 3, cy - 3.4), 0.7, INK)
    else:
        draw_eyes(pic, c, cx, cy, mood)
    if c.get("glasses"):
        for side in (-1, 1):
            pic.ring(cx + side * 4.4, cy + 1.5, 3.2, 2.6, (40, 40, 50))
        pic.line((cx - 1.4, cy + 1.2), (cx + 1.4, cy + 1.2), 0.5, (40, 40, 50))
    # nose
    pic.stroke([(cx + 0.3, cy + 2.6), (cx - 0.8, cy + 4.8), (cx + 0.6, cy + 5.0)], 0.5, 0.5, SKIN_DARK)
    if c.get("cheeks") or c.get("freckles"):
        for side in (-1, 1):
            if c.get("cheeks"):
                pic.ellipse(cx + side * 6, cy + 5, 1.8, 1.0, (244, 150, 140))
            else:
                for d in (-1, 0, 1):
                    pic.circle(cx + side * 6 + d * 1.1, cy + 4.6 + abs(d) * 0.4, 0.3, (190, 120, 90))
    if c.get("stubble"):
        for i in range(14):
            a = math.pi * (0.15 + 0.7 * i / 13)
            pic.circle(cx + 7 * math.cos(a), cy + 7 + 4 * math.sin(a), 0.25, (120, 100, 90))
    if c.get("mole"):
        pic.circle(cx + 4, cy + 8.3, 0.45, INK)
    if c.get("scar"):
        pic.line((cx - 7.5, cy + 2), (cx - 4.5, cy + 7), 0.5, (170, 80, 80))
        for t in (0.3, 0.6):
            px, py = cx - 7.5 + 3 * t, cy + 2 + 5 * t
            pic.line((px - 0.8, py + 0.3), (px + 0.8, py - 0.3), 0.35, (170, 80, 80))
    if c.get("old"):
        for side in (-1, 1):
            pic.line((cx + side * 6.8, cy + 4), (cx + side * 5.5, cy + 7.5), 0.35, SKIN_DARK)
    draw_mouth(pic, c, cx, cy, mood)
    if mood == LOSING:    # a drop of cold sweat
        pic.poly([(cx + 11, cy - 7), (cx + 9.5, cy - 3.5), (cx + 12.5, cy - 3.5)], (120, 170, 240))
        pic.circle(cx + 11, cy - 3.4, 1.5, (120, 170, 240))
        pic.circle(cx + 10.6, cy - 3.8, 0.5, WHITE)
        for i in range(3):
            pic.line((cx - 8 + i * 2.5, cy - 9), (cx - 8 + i * 2.5, cy - 5), 0.4, (110, 120, 170), caps=False)


def face_pixels(index):
    """Face index: 0..7 normal, 8..15 talking, 16..23 losing, 24 the player."""
    c = PLAYER if index == 24 else CHARACTERS[index % 8]
    mood = NORMAL if index == 24 else index // 8
    pic = paint.Pic(CARD_W, CARD_H, c["bg"])
    pic.set_clip(1, 1, CARD_W - 1, CARD_H - 1)
    draw_face(pic, c, mood)
    return finish_card(pic).pixels()

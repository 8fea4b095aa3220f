"""The two-colour title pictures: 花札 in large brush letters with 八八・馬鹿っ花 beneath, and the
English one, Hanafuda in large brush letters with the three games beneath in plain Latin letters."""
import paint
import bitmapfont

WIDTH, HEIGHT = 256, 150
FONT = "/usr/share/fonts/X11/misc/shnmk16.pcf.gz"
# Terminus (xfonts-terminus): a bold 16 × 32 for the large letters, a bold 6 × 12 drawn as it is
LATIN_LARGE = "/usr/share/fonts/X11/misc/ter-u32b_unicode.pcf.gz"
LATIN_SMALL = "/usr/share/fonts/X11/misc/ter-u12b_unicode.pcf.gz"
RULE_TOP = 93


def title_bits():
    """Rows of 0 (black: the lettering) and 1 (white: the rest)."""
    font = bitmapfont.PcfFont(FONT)
    pic = paint.Pic(WIDTH, HEIGHT, (255, 255, 255))
    big = bitmapfont.text_glyphs(font, "花札")
    size = 5.0
    x = (WIDTH - 2 * 16 * size - 8) / 2
    for g in big:
        pic.brush_glyph(x, 9, g, size, (0, 0, 0), weight=1.8)
        x += 16 * size + 8
    small = bitmapfont.text_glyphs(font, "八八・馬鹿っ花")
    size = 1.9
    x = (WIDTH - len(small) * 16 * size) / 2
    for g in small:
        pic.brush_glyph(x, 101, g, size, (0, 0, 0), weight=1.7)
        x += 16 * size
    pic.rect(12, RULE_TOP, WIDTH - 12, RULE_TOP + 2, (0, 0, 0))
    return finished(pic)


def finished(pic):
    """The picture with its double frame, as rows of 0 and 1."""
    for inset, w in ((2, 2), (6, 1)):
        pic.poly(None, (0, 0, 0), rings=[[(inset, inset), (WIDTH - inset, inset), (WIDTH - inset, HEIGHT - inset),
                                          (inset, HEIGHT - inset)],
                                         [(inset + w, inset + w), (WIDTH - inset - w, inset + w),
                                          (WIDTH - inset - w, HEIGHT - inset - w), (inset + w, HEIGHT - inset - w)]])
    return [[0 if r < 128 else 1 for (r, g, b, a) in row] for row in pic.pixels()]


def ink_rows(glyphs):
    """The first and last row holding a dot in any of the glyphs."""
    rows = [j for g in glyphs for j, r in enumerate(g) if any(r)]
    return min(rows), max(rows)


def english_title_bits():
    """The same picture in English: Hanafuda above the rule, the three games below it, each
    line centred in its part of the frame by the dots it draws."""
    large = bitmapfont.PcfFont(LATIN_LARGE)
    small = bitmapfont.PcfFont(LATIN_SMALL)
    pic = paint.Pic(WIDTH, HEIGHT, (255, 255, 255))
    inside_top, inside_bottom = 8, HEIGHT - 8
    big = [large.glyph(ord(ch)) for ch in "Hanafuda"]
    size = 1.75
    top, bottom = ink_rows(big)
    y = (inside_top + RULE_TOP) / 2 - (top + bottom + 1) * size / 2
    x = (WIDTH - sum(len(g[0]) for g in big) * size) / 2
    for g in big:
        pic.brush_glyph(x, y, g, size, (0, 0, 0), weight=1.4)
        x += len(g[0]) * size
    pic.rect(12, RULE_TOP, WIDTH - 12, RULE_TOP + 2, (0, 0, 0))
    line = [small.glyph(ord(ch)) for ch in "Hachi-hachi \u00b7 Bakappana \u00b7 Koi-koi"]
    top, bottom = ink_rows([small.glyph(ord("H"))])  # the line is centred on its capitals
    y = round((RULE_TOP + 2 + inside_bottom) / 2 - (top + bottom + 1) / 2)
    x = (WIDTH - sum(len(g[0]) for g in line)) // 2
    for g in line:
        pic.glyph(x, y, g, 1, (0, 0, 0))
        x += len(g[0])
    return finished(pic)

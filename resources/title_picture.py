"""The two-colour title picture: 花札 in large brush letters, 八八・馬鹿っ花 beneath."""
import paint
import bitmapfont

WIDTH, HEIGHT = 256, 150
FONT = "/usr/share/fonts/X11/misc/shnmk16.pcf.gz"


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
    pic.rect(12, 93, WIDTH - 12, 95, (0, 0, 0))
    # a double frame round the whole picture
    for inset, w in ((2, 2), (6, 1)):
        pic.poly(None, (0, 0, 0), rings=[[(inset, inset), (WIDTH - inset, inset), (WIDTH - inset, HEIGHT - inset),
                                          (inset, HEIGHT - inset)],
                                         [(inset + w, inset + w), (WIDTH - inset - w, inset + w),
                                          (WIDTH - inset - w, HEIGHT - inset - w), (inset + w, HEIGHT - inset - w)]])
    return [[0 if r < 128 else 1 for (r, g, b, a) in row] for row in pic.pixels()]

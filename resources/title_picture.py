"""The two-colour title picture: 花札 in large brush letters, 八八・馬鹿っ花 beneath."""
import paint
import bitmapfont

WIDTH, HEIGHT = 256, 150
FONT = "/usr/share/fonts/X11/misc/shnmk16b.pcf.gz"


def title_bits():
    """Rows of 0 (black: the lettering) and 1 (white: the rest)."""
    font = bitmapfont.PcfFont(FONT)
    pic = paint.Pic(WIDTH, HEIGHT, (255, 255, 255))
    big = bitmapfont.text_glyphs(font, "花札")
    size = 5.0
    x = (WIDTH - 2 * 16 * size - 8) / 2
    for g in big:
        pic.brush_glyph(x, 6, g, size, (0, 0, 0), weight=1.15)
        x += 16 * size + 8
    small = bitmapfont.text_glyphs(font, "八八・馬鹿っ花")
    size = 1.9
    x = (WIDTH - len(small) * 16 * size) / 2
    for g in small:
        pic.brush_glyph(x, 100, g, size, (0, 0, 0), weight=1.1)
        x += 16 * size
    pic.rect(12, 93, WIDTH - 12, 95, (0, 0, 0))
    return [[0 if r < 128 else 1 for (r, g, b, a) in row] for row in pic.pixels()]

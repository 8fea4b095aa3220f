"""A review sheet of every picture, once at 1:1 and once at twice the size, each with its name."""
import bitmapfont

GROUND = (120, 124, 120)      # transparent pixels show as this grey
LABEL = (255, 255, 255)
GAP = 6
LABEL_H = 13


class Sheet:
    def __init__(self):
        self.rows = []
        self.font = bitmapfont.PcfFont("/usr/share/fonts/X11/misc/shnm6x12r.pcf.gz")

    def add_row(self, items):
        self.rows.append(items)

    def _layout(self, scale):
        placed, y, width = [], GAP, 0
        for items in self.rows:
            x, tallest = GAP, 0
            for name, px in items:
                w = max(len(px[0]) * scale, len(name) * 6)
                placed.append((x, y, name, px))
                x += w + GAP
                tallest = max(tallest, len(px) * scale)
            width = max(width, x)
            y += tallest + LABEL_H + GAP
        return placed, width, y

    def render(self):
        parts = [self._layout(1), self._layout(2)]
        width = max(p[1] for p in parts)
        height = sum(p[2] for p in parts)
        out = [[GROUND] * width for _ in range(height)]
        top = 0
        for scale, (placed, _, h) in zip((1, 2), parts):
            for x, y, name, px in placed:
                self._blit(out, x, top + y, px, scale)
                self._label(out, x, top + y + len(px) * scale + 1, name)
            top += h
        return out

    @staticmethod
    def _blit(out, x0, y0, px, scale):
        for y, row in enumerate(px):
            for x, (r, g, b, a) in enumerate(row):
                col = (r, g, b) if a else GROUND
                for j in range(scale):
                    line = out[y0 + y * scale + j]
                    for i in range(scale):
                        line[x0 + x * scale + i] = col

    def _label(self, out, x, y, text):
        for ch in text:
            g = self.font.glyph(ord(ch))
            if g:
                for j, bits in enumerate(g):
                    for i, b in enumerate(bits):
                        if b and y + j < len(out) and x + i < len(out[0]):
                            out[y + j][x + i] = LABEL
            x += 6

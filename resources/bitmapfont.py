"""Reads glyphs from the X11 PCF bitmap fonts (the Shinonome kanji fonts are indexed by JIS X 0208)."""
import gzip
import struct

PCF_METRICS, PCF_BITMAPS, PCF_BDF_ENCODINGS = 1 << 2, 1 << 3, 1 << 5


class PcfFont:
    def __init__(self, path):
        with gzip.open(path, "rb") if path.endswith(".gz") else open(path, "rb") as f:
            self.data = f.read()
        d = self.data
        if d[:4] != b"\x01fcp":
            raise ValueError("not a PCF font: " + path)
        count = struct.unpack_from("<i", d, 4)[0]
        self.tables = {}
        for i in range(count):
            kind, fmt, size, offset = struct.unpack_from("<iiii", d, 8 + 16 * i)
            self.tables[kind] = (fmt, offset)
        self._read_metrics()
        self._read_bitmaps()
        self._read_encodings()

    def _fmt(self, kind):
        fmt, offset = self.tables[kind]
        fmt = struct.unpack_from("<i", self.data, offset)[0]
        order = ">" if fmt & 4 else "<"
        return fmt, offset + 4, order

    def _read_metrics(self):
        fmt, p, o = self._fmt(PCF_METRICS)
        d = self.data
        self.metrics = []
        if fmt & 0x100:
            n = struct.unpack_from(o + "h", d, p)[0]
            p += 2
            for i in range(n):
                l, r, w, a, de = (v - 0x80 for v in d[p + 5 * i:p + 5 * i + 5])
                self.metrics.append((l, r, w, a, de))
        else:
            n = struct.unpack_from(o + "i", d, p)[0]
            p += 4
            for i in range(n):
                self.metrics.append(struct.unpack_from(o + "hhhhh", d, p + 12 * i))

    def _read_bitmaps(self):
        fmt, p, o = self._fmt(PCF_BITMAPS)
        d = self.data
        n = struct.unpack_from(o + "i", d, p)[0]
        self.offsets = struct.unpack_from(o + "%di" % n, d, p + 4)
        sizes = struct.unpack_from(o + "4i", d, p + 4 + 4 * n)
        self.bits_start = p + 4 + 4 * n + 16
        self.pad = 1 << (fmt & 3)
        self.msbit = bool(fmt & 8)
        self.msbyte = bool(fmt & 4)
        self.unit = 1 << ((fmt >> 4) & 3)
        del sizes

    def _read_encodings(self):
        fmt, p, o = self._fmt(PCF_BDF_ENCODINGS)
        self.min2, self.max2, self.min1, self.max1, self.default = struct.unpack_from(o + "5h", self.data, p)
        count = (self.max2 - self.min2 + 1) * (self.max1 - self.min1 + 1)
        self.index = struct.unpack_from(o + "%dH" % count, self.data, p + 10)

    def glyph_index(self, code):
        b1, b2 = code >> 8, code & 0xFF
        if not (self.min1 <= b1 <= self.max1 and self.min2 <= b2 <= self.max2):
            return None
        i = self.index[(b1 - self.min1) * (self.max2 - self.min2 + 1) + (b2 - self.min2)]
        return None if i == 0xFFFF else i

    def glyph(self, code):
        """Rows of 0/1 for the glyph of an encoding value, the full advance width wide."""
        i = self.glyph_index(code)
        if i is None:
            return None
        l, r, w, a, de = self.metrics[i][:5]
        gw, gh = r - l, a + de
        stride = ((gw + 7) // 8 + self.pad - 1) // self.pad * self.pad
        base = self.bits_start + self.offsets[i]
        rows = []
        for y in range(gh):
            raw = bytearray(self.data[base + y * stride: base + (y + 1) * stride])
            if self.msbyte != self.msbit and self.unit > 1:
                for k in range(0, len(raw), self.unit):
                    raw[k:k + self.unit] = raw[k:k + self.unit][::-1]
            bits = []
            for x in range(gw):
                byte = raw[x >> 3]
                bit = (byte >> (7 - (x & 7))) & 1 if self.msbit else (byte >> (x & 7)) & 1
                bits.append(bit)
            rows.append([0] * max(0, l) + bits + [0] * max(0, w - r))
        return rows


def jis_code(ch):
    """The JIS X 0208 row/cell code (0x2121 ...) of a character."""
    e = ch.encode("euc_jp")
    if len(e) != 2:
        raise ValueError("not a JIS X 0208 character: " + ch)
    return ((e[0] - 0x80) << 8) | (e[1] - 0x80)


def text_glyphs(font, text):
    return [font.glyph(jis_code(ch)) for ch in text]

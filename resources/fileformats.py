"""Writers for the file formats the program reads: BMP, PNG, RIFF WAVE and standard MIDI."""
import struct
import zlib


def _bmp(width, height, bpp, palette, rows_bottom_up):
    """A BMP file with the 40-byte info header, uncompressed, rows bottom-up."""
    pal = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
    stride = (width * bpp + 31) // 32 * 4
    data = b"".join(r.ljust(stride, b"\0") for r in rows_bottom_up)
    offset = 14 + 40 + len(pal)
    head = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bpp, 0, len(data),
                       2835, 2835, len(palette), 0)
    return head + info + pal + data


def bmp24(pixels):
    """pixels: rows top-down of (r, g, b[, a])."""
    h, w = len(pixels), len(pixels[0])
    rows = [bytes(v for p in row for v in (p[2], p[1], p[0])) for row in reversed(pixels)]
    return _bmp(w, h, 24, [], rows)


def bmp32(pixels):
    """32-bit BMP whose fourth byte is the alpha: 0 outside the shape, 255 inside."""
    h, w = len(pixels), len(pixels[0])
    rows = [bytes(v for p in row for v in (p[2], p[1], p[0], p[3])) for row in reversed(pixels)]
    return _bmp(w, h, 32, [], rows)


def bmp8(indices, palette):
    """8-bit palette BMP: indices rows top-down, palette a list of up to 256 (r, g, b)."""
    h, w = len(indices), len(indices[0])
    rows = [bytes(row) for row in reversed(indices)]
    return _bmp(w, h, 8, palette, rows)


def bmp1(bits):
    """1-bit BMP: bits rows top-down of 0 (black) and 1 (white)."""
    h, w = len(bits), len(bits[0])
    rows = []
    for row in reversed(bits):
        out = bytearray((w + 7) // 8)
        for x, v in enumerate(row):
            if v:
                out[x >> 3] |= 0x80 >> (x & 7)
        rows.append(bytes(out))
    return _bmp(w, h, 1, [(0, 0, 0), (255, 255, 255)], rows)


def _png(pixels, channels, colour_type):
    h, w = len(pixels), len(pixels[0])
    raw = b"".join(b"\0" + bytes(v for p in row for v in p[:channels]) for row in pixels)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, colour_type, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def png(pixels):
    """An RGB PNG from rows top-down of (r, g, b[, a])."""
    return _png(pixels, 3, 2)


def png_rgba(pixels):
    """An RGBA PNG from rows top-down of (r, g, b, a), alpha not premultiplied."""
    return _png(pixels, 4, 6)


def wav16(samples, rate, channels=1):
    """Canonical RIFF/WAVE PCM, 16-bit signed: "fmt " then "data"."""
    body = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767))))) for s in samples)
    fmt = struct.pack("<HHIIHH", 1, channels, rate, rate * channels * 2, channels * 2, 16)
    data = b"data" + struct.pack("<I", len(body)) + body
    if len(body) % 2:
        data += b"\0"
    riff = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + data
    return b"RIFF" + struct.pack("<I", len(riff)) + riff


def _varlen(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def midi(tracks, division=480):
    """A format-1 standard MIDI file. tracks: lists of (tick, event bytes), any order."""
    chunks = [b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), division)]
    for events in tracks:
        events = sorted(events, key=lambda e: (e[0], 0 if (e[1][0] & 0xF0) == 0x80 else 1))
        body, now = b"", 0
        for tick, ev in events:
            body += _varlen(tick - now) + ev
            now = tick
        body += _varlen(0) + b"\xFF\x2F\x00"
        chunks.append(b"MTrk" + struct.pack(">I", len(body)) + body)
    return b"".join(chunks)

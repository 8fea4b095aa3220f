#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpora: small files of every kind each reader takes.

  fuzz/make_corpora.py OUTPUT-FOLDER

One folder per target under OUTPUT-FOLDER, made from the repository's own pictures, sounds,
scripts, help text and settings lines, and from small BMPs of every variant drawn here. Standard
library only."""
import glob
import os
import struct
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def bmp(width, height, bpp, compression=0, bits=None, palette=None, header=40, masks=None):
    """A BMP file: file header, info (or core) header, colour table, pixel data."""
    if palette is None:
        palette = [(k * 37 % 256, k * 71 % 256, k * 113 % 256) for k in range(1 << bpp)] if bpp <= 8 else []
    stride = (bpp * width + 31) // 32 * 4
    if bits is None:
        bits = bytes((x * 7 + y * 13) % 256 for y in range(height) for x in range(stride))
    if header == 12:
        info = struct.pack("<IHHHH", 12, width, height, 1, bpp)
        table = b"".join(bytes((b, g, r)) for r, g, b in palette)
    else:
        info = struct.pack("<IiiHHIIiiII", header, width, height, 1, bpp, compression, len(bits), 2835, 2835,
                           len(palette), 0)
        info += b"\0" * (header - 40)
        table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
        if masks:
            table = b"".join(struct.pack("<I", m) for m in masks) + table
    offset = 14 + len(info) + len(table)
    return b"BM" + struct.pack("<IHHI", offset + len(bits), 0, 0, offset) + info + table + bits


def rle8(width, height):
    out = b""
    for y in range(height):
        out += bytes((width, y % 256)) + b"\0\0"
    return out + b"\0\1"


def rle4(width, height):
    out = b""
    for y in range(height):
        out += bytes((width, 0x12)) + b"\0\3\x34\x56\0\0" if width >= 3 else bytes((width, 0x12)) + b"\0\0"
    return out + b"\0\1"


def pictures():
    files = {}
    for bpp in (1, 4, 8, 16, 24, 32):
        files["plain%d.bmp" % bpp] = bmp(5, 3, bpp)
        files["topdown%d.bmp" % bpp] = bmp(3, -2, bpp)
    files["core8.bmp"] = bmp(4, 2, 8, header=12)
    files["core24.bmp"] = bmp(4, 2, 24, header=12)
    files["rle8.bmp"] = bmp(6, 4, 8, compression=1, bits=rle8(6, 4))
    files["rle4.bmp"] = bmp(6, 4, 4, compression=2, bits=rle4(6, 4))
    files["fields16.bmp"] = bmp(4, 2, 16, compression=3, masks=[0xF800, 0x07E0, 0x001F])
    files["fields32.bmp"] = bmp(4, 2, 32, compression=3, masks=[0xFF0000, 0xFF00, 0xFF])
    files["v4.bmp"] = bmp(4, 2, 32, header=108)
    files["claims_huge.bmp"] = bmp(4, 2, 8)[:18] + struct.pack("<ii", 30000, 30000) + bmp(4, 2, 8)[26:]
    for path in sorted(glob.glob(os.path.join(ROOT, "resources", "generated", "*.BMP"))):
        data = open(path, "rb").read()
        if len(data) <= 16384:
            files[os.path.basename(path)] = data
    return files


def settings_lines():
    path = os.path.join(ROOT, "tests", "runner", "settings_lines.txt")
    lines = [l.rstrip("\n") for l in open(path, encoding="latin-1") if l.strip() and not l.startswith("#")]
    return [l.encode("latin-1") for l in lines]


def help_text():
    path = os.path.join(ROOT, "resources", "help", "hanafuda_help.txt")
    data = open(path, encoding="utf-8").read().encode("cp932", "replace")
    return [data[k:k + 3000] for k in range(0, min(len(data), 30000), 3000)]


def write(folder, name, data):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def main():
    out = sys.argv[1]
    for target in ("bmp_decode", "picture_bmp"):
        for name, data in pictures().items():
            write(os.path.join(out, target), name, data)
        write(os.path.join(out, "picture_bmp"), "noheader.bmp", bmp(4, 2, 8)[14:])
    ini = [b"[HANAFUDA_8B]\nNAME=\x8bM\x95\xfb\nSPEED=18\nBKWIN=0 0 0 0\n",
           b"; mine\r\n[OTHER]\r\nX=1\r\n[HANAFUDA_8B]\r\nSOUND=1\r\nWAV=0\r\n",
           b"\xef\xbb\xbf[S]\nK=1\n[S]\nK=2", b"[X]\r\r\nY=1\r\r\n", b"K=0\n[ hanafuda_8b ]\n  name = a b  \n"]
    for k, text in enumerate(ini):
        write(os.path.join(out, "ini"), "ini%d" % k, bytes((k, k * 3)) + text)
    for k, line in enumerate(settings_lines()):
        value = line.split(b"=", 1)[-1]
        write(os.path.join(out, "settings_values"), "value%d" % k, bytes((44, 33, k)) + value)
        write(os.path.join(out, "ini"), "line%d" % k, bytes((0, k)) + b"[HANAFUDA_8B]\n" + line + b"\n")
    for k, text in enumerate([b"/F15 /O", b"/T/F12", b"-f20 -o -t", b"/TF12", b"/F1", b"/F", b"x/F99/o"]):
        write(os.path.join(out, "command_line"), "args%d" % k, text)
    rules = [b"nplurals=2; plural=(n != 1);", b"nplurals=1; plural=0;", b"nplurals=2; plural=n>1",
             b"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
             b"nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5);",
             b"Language: pl\nPlural-Forms: nplurals=3; plural=!(n/0) ? (1) : 2 - n;\n"]
    for k, text in enumerate(rules):
        write(os.path.join(out, "plural_forms"), "rule%d" % k, text)
    for k, piece in enumerate(help_text()):
        write(os.path.join(out, "help_text"), "help%d" % k, bytes((78,)) + piece)
        write(os.path.join(out, "cp932_text"), "text%d" % k, bytes((k * 17 % 256, 10)) + piece[:300])
    write(os.path.join(out, "cp932_text"), "nul", b"\x03\x0a" + b"a\0\x82\0b\x82\xa0")
    for path in sorted(glob.glob(os.path.join(ROOT, "resources", "generated", "HANA*.WAV"))):
        data = open(path, "rb").read()
        write(os.path.join(out, "wave"), os.path.basename(path), data[:8192])
    for path in sorted(glob.glob(os.path.join(ROOT, "resources", "generated", "HANA*.MID"))):
        write(os.path.join(out, "midi"), os.path.basename(path), open(path, "rb").read())
    track = b"\0\x90\x3c\x64\x60\x80\x3c\0\0\xff\x2f\0"
    write(os.path.join(out, "midi"), "one-note.mid",
          b"MThd" + struct.pack(">IHHH", 6, 0, 1, 96) + b"MTrk" + struct.pack(">I", len(track)) + track)
    fmt = struct.pack("<HHIIHH", 1, 1, 11025, 11025, 1, 8)
    tiny = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", 4) + b"\x80\x81\x7f\x80"
    write(os.path.join(out, "wave"), "tiny.wav", b"RIFF" + struct.pack("<I", len(tiny)) + tiny)
    melodies = [b"T110O5L32ECECECECECECECECECECECL16DEF", b"T110L16GAGEG12>C8", b"T120L16FFGGAABB>C6",
                b"T120C64", b"T120E32C32", b"T110L8G4EFG4C4D16E16F16G16F8E8D4", b"T140L4CF4.F8FAG4.F8GAFFA>CD2",
                b"T0L0C", b"T999999L99999C#.D-.>>>>>>>>C<<<<<<<<<<C", b"O9C", b"L1C1.."]
    for k, m in enumerate(melodies):
        write(os.path.join(out, "melody"), "melody%d" % k, bytes((64,)) + m)
    for path in sorted(glob.glob(os.path.join(ROOT, "tests", "runner", "scripts", "*.script"))):
        write(os.path.join(out, "script"), os.path.basename(path), open(path, "rb").read())


if __name__ == "__main__":
    main()

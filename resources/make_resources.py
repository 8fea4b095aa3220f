#!/usr/bin/python3
"""Regenerates every picture and sound of the program into resources/generated/.

Run from anywhere: /usr/bin/python3 resources/make_resources.py
Everything is drawn and synthesised here; nothing is read but the Shinonome bitmap fonts and, for
the English title, Terminus (xfonts-terminus)."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import fileformats            # noqa: E402
import cards_deck             # noqa: E402
import card_backs             # noqa: E402
import faces                  # noqa: E402
import dice_icons             # noqa: E402
import title_picture          # noqa: E402
import table_background       # noqa: E402
import sounds                 # noqa: E402
import music                  # noqa: E402
import contact_sheet          # noqa: E402

OUT = os.path.join(HERE, "generated")


def write(name, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def main():
    os.makedirs(OUT, exist_ok=True)
    sheet = contact_sheet.Sheet()

    row = []
    for card in range(48):
        px = cards_deck.card_pixels(card)
        write(cards_deck.resource_name(card) + ".BMP", fileformats.bmp24(px))
        row.append((cards_deck.resource_name(card), px))
    # months across, ranks down, as a player lays out a deck
    for k in range(4):
        sheet.add_row([row[m * 4 + k] for m in range(12)])

    row = []
    for n in range(8):
        px = card_backs.back_pixels(n)
        write("GARA%03d.BMP" % n, fileformats.bmp24(px))
        row.append(("GARA%03d" % n, px))
    sheet.add_row(row)

    row = []
    for n in range(25):
        px = faces.face_pixels(n)
        write("FACE%03d.BMP" % n, fileformats.bmp24(px))
        row.append(("FACE%03d" % n, px))
    sheet.add_row(row[0:8])
    sheet.add_row(row[8:16])
    sheet.add_row(row[16:25])

    row = []
    for v in range(1, 7):
        px = dice_icons.die_pixels(v)
        write("SAI%03d.BMP" % v, fileformats.bmp32(px))
        row.append(("SAI%03d" % v, px))
    px = dice_icons.icon_pixels()
    write("HanaIcon.BMP", fileformats.bmp32(px))
    row.append(("HanaIcon", px))
    px = dice_icons.cursor_pixels()
    write("Hanacur.BMP", fileformats.bmp32(px))
    row.append(("Hanacur", px))
    sheet.add_row(row)

    bits = title_picture.title_bits()
    write("TITLE.BMP", fileformats.bmp1(bits))
    english_bits = title_picture.english_title_bits()
    write("TITLE_EN.BMP", fileformats.bmp1(english_bits))
    # shown as the game paints them: lettering yellow on red
    def painted(title):
        return [[(255, 255, 0, 255) if b == 0 else (255, 0, 0, 255) for b in r] for r in title]
    title_px, english_px = painted(bits), painted(english_bits)
    indices, palette = table_background.tatami()
    write("DE_BACK.BMP", fileformats.bmp8(indices, palette))
    back_px = [[palette[i] + (255,) for i in r] for r in indices]
    tiled = [r + r for r in back_px + back_px]
    sheet.add_row([("TITLE", title_px), ("TITLE_EN", english_px), ("DE_BACK x4", tiled)])

    for name, make in sounds.WAVES.items():
        write(name, fileformats.wav16(make(), sounds.RATE))
    for name, make in music.PIECES.items():
        write(name, fileformats.midi(make(), music.DIV))

    write("contact_sheet.png", fileformats.png(sheet.render()))

    # The launcher's icons, in the layout of the hicolor theme.
    for size in dice_icons.DESKTOP_ICON_SIZES:
        folder = os.path.join(OUT, "icons", "%dx%d" % (size, size), "apps")
        os.makedirs(folder, exist_ok=True)
        write(os.path.join(folder, "hanafuda.png"), fileformats.png_rgba(dice_icons.icon_art(size)))


if __name__ == "__main__":
    main()

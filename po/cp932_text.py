# Text of the catalogues and help files as the program holds it: CP932, with the letters CP932
# lacks that romanised Japanese takes (the macron vowels) in the first codes of its user-defined
# area, which the program's text edges (the font, the logs) read back as those letters.
PRIVATE_LETTERS = 'āīūēōĀĪŪĒŌ'


def private_code(ch):
    """The two bytes of a macron letter, or None."""
    i = PRIVATE_LETTERS.find(ch)
    return None if i < 0 else bytes([0xF0, 0x40 + i])


def to_cp932(text):
    out = bytearray()
    for ch in text:
        code = private_code(ch)
        out += code if code else ch.encode('cp932')
    return bytes(out)

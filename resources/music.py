"""The four MIDI pieces, in the miyako-bushi scale on koto and shakuhachi."""
import struct

DIV = 480
KOTO, SHAKUHACHI, TAIKO = 107, 77, 116     # General MIDI programs, counted from 0
Q, E8, S16 = DIV, DIV // 2, DIV // 4
# The scale on E: E F A B C.
N = {"A2": 45, "B2": 47, "E3": 52, "F3": 53, "A3": 57, "B3": 59, "C4": 60, "E4": 64, "F4": 65, "A4": 69,
     "B4": 71, "C5": 72, "E5": 76, "F5": 77, "A5": 81, "B5": 83, "C6": 84, "E6": 88}


def _tempo_track(bpm, name):
    us = int(60_000_000 / bpm)
    title = name.encode("ascii")
    return [(0, b"\xFF\x03" + bytes([len(title)]) + title),
            (0, b"\xFF\x51\x03" + struct.pack(">I", us)[1:]),
            (0, b"\xFF\x58\x04\x04\x02\x18\x08")]


def _voice(ch, program, notes, volume=100, reverb=50, start=0):
    """notes: (name or None for a rest, length in ticks, velocity) played one after another.
    A name may be a list for a strummed chord."""
    ev = [(0, bytes([0xC0 | ch, program])), (0, bytes([0xB0 | ch, 7, volume])),
          (0, bytes([0xB0 | ch, 91, reverb]))]
    t = start
    for name, length, vel in notes:
        if name is not None:
            names = name if isinstance(name, list) else [name]
            for i, nm in enumerate(names):
                on = t + i * 30
                ev.append((on, bytes([0x90 | ch, N[nm], vel])))
                ev.append((t + length, bytes([0x80 | ch, N[nm], 0])))
        t += length
    return ev


def _drums(ch, hits, program=TAIKO):
    """hits: (tick, velocity) of a low taiko stroke."""
    ev = [(0, bytes([0xC0 | ch, program])), (0, bytes([0xB0 | ch, 7, 90]))]
    for t, vel in hits:
        ev.append((t, bytes([0x90 | ch, 45, vel])))
        ev.append((t + E8, bytes([0x80 | ch, 45, 0])))
    return ev


def your_combination():
    """A quick bright run up the koto, ending on a ringing chord."""
    koto = [("E4", S16, 90), ("F4", S16, 84), ("A4", S16, 90), ("B4", S16, 92), ("C5", S16, 96), ("B4", S16, 84),
            ("C5", S16, 90), ("E5", S16, 100), ("F5", E8, 100), ("E5", E8, 90), ("C5", E8, 86), ("B4", E8, 86),
            ("A4", S16, 84), ("B4", S16, 88), ("E5", E8 + Q, 104), (["E4", "B4", "E5"], 2 * Q, 96)]
    return [_tempo_track(126, "your combination"), _voice(0, KOTO, koto)]


def their_combination():
    """A short, wry shakuhachi phrase over two koto plucks."""
    flute = [(None, E8, 0), ("B4", Q, 86), ("A4", E8, 80), ("F4", E8, 80), ("E4", 3 * Q, 84)]
    koto = [(["E3", "B3"], Q, 80), (None, Q, 0), ("F3", Q, 70), (["E3", "B3", "E4"], 2 * Q, 80)]
    return [_tempo_track(100, "their combination"), _voice(1, SHAKUHACHI, flute, 96, 70), _voice(0, KOTO, koto, 90)]


def match_won():
    """A festive tune: koto melody, shakuhachi on the long notes, taiko on the beat."""
    koto = [("E5", E8, 100), ("F5", E8, 96), ("E5", E8, 96), ("C5", E8, 92), ("B4", Q, 96), ("A4", Q, 92),
            ("B4", E8, 92), ("C5", E8, 96), ("E5", E8, 100), ("F5", E8, 100), ("A5", Q, 104), ("B5", Q, 104),
            (["E4", "B4", "E5", "A5", "B5"], 3 * Q, 104)]
    flute = [(None, 4 * Q, 0), ("A5", 2 * Q, 78), ("B5", 2 * Q, 84), ("E5", 3 * Q, 80)]
    drums = [(i * Q, 110 if i % 4 == 0 else 80) for i in range(8)] + [(8 * Q, 120), (8 * Q + E8, 100)]
    return [_tempo_track(132, "match won"), _voice(0, KOTO, koto), _voice(1, SHAKUHACHI, flute, 88, 70),
            _drums(2, drums)]


def match_lost():
    """A slow falling shakuhachi line with sparse low koto notes."""
    flute = [("B4", 2 * Q, 80), ("A4", Q, 74), ("F4", Q, 72), ("E4", 2 * Q, 76), ("B3", 3 * Q, 70)]
    koto = [("E3", 2 * Q, 70), ("F3", 2 * Q, 64), ("C4", 2 * Q, 60), (["E3", "B3"], 3 * Q, 70)]
    return [_tempo_track(80, "match lost"), _voice(1, SHAKUHACHI, flute, 96, 80), _voice(0, KOTO, koto, 86, 70)]


PIECES = {"HANA1.MID": your_combination, "HANA2.MID": their_combination, "HANA3.MID": match_won,
          "HANA4.MID": match_lost}

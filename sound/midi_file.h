// The look the game takes at a MIDI file before the synthesiser gets it: a standard MIDI file
// whose chunks lie within the file and whose tracks are well made, as the synthesiser plays it.
#pragma once
#include <cstddef>
#include <cstdint>

// The most a MIDI file may hold; the pieces are a few hundred bytes.
inline constexpr size_t MidiMaxBytes = 1024 * 1024;

// A standard MIDI file starts with its "MThd" chunk of 6 bytes: format 0, 1 or 2, at least
// one track (format 0: exactly one) and a time division in ticks a quarter note (the
// synthesiser plays no division in frames). Then come as many "MTrk" chunks as the header
// counts; other chunks among them, with names of seven-bit characters, are skipped. Every
// chunk lies wholly within the file; what follows the last track is not looked at. Each
// track is a run of well-made events ending with its end-of-track event.
bool IsStandardMidiFile(const uint8_t* data, size_t size);

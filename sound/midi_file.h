// The look the game takes at a MIDI file before the synthesiser gets it: a standard MIDI file
// whose chunks all lie within the file.
#pragma once
#include <cstddef>
#include <cstdint>

// The most a MIDI file may hold; the pieces are a few hundred bytes.
inline constexpr size_t MidiMaxBytes = 1024 * 1024;

// A standard MIDI file starts with its "MThd" chunk, at least 6 bytes long, of format 0, 1 or
// 2, with at least one track (format 0: exactly one) and a time division other than 0. Then
// come as many "MTrk" chunks as the header counts, other chunks among them skipped. Every
// chunk lies wholly within the file; what follows the last track is not looked at.
bool IsStandardMidiFile(const uint8_t* data, size_t size);

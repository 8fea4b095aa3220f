// The structure of a standard MIDI file: chunks of a 4-byte type and a 32-bit big-endian
// length, the header chunk first.
#include "sound/midi_file.h"
#include <cstring>

namespace {

constexpr size_t ChunkHeaderBytes = 8, HeaderFieldBytes = 6;

uint32_t Big16(const uint8_t* p) { return uint32_t(p[0]) << 8 | p[1]; }
uint32_t Big32(const uint8_t* p) { return Big16(p) << 16 | Big16(p + 2); }

// The chunk at `at`: false when its header or its body runs past the end.
bool ChunkAt(const uint8_t* data, size_t size, size_t at, const char** type, size_t* length) {
    if (size - at < ChunkHeaderBytes) return false;
    *type = reinterpret_cast<const char*>(data + at);
    *length = Big32(data + at + 4);
    return *length <= size - at - ChunkHeaderBytes;
}

}  // namespace

bool IsStandardMidiFile(const uint8_t* data, size_t size) {
    if (!data || size > MidiMaxBytes) return false;
    const char* type;
    size_t length;
    if (!ChunkAt(data, size, 0, &type, &length) || std::memcmp(type, "MThd", 4) != 0 || length < HeaderFieldBytes)
        return false;
    const uint8_t* fields = data + ChunkHeaderBytes;
    uint32_t format = Big16(fields), tracks = Big16(fields + 2), division = Big16(fields + 4);
    if (format > 2 || tracks == 0 || (format == 0 && tracks != 1) || division == 0) return false;
    size_t at = ChunkHeaderBytes + length;
    for (uint32_t found = 0; found < tracks; at += ChunkHeaderBytes + length) {
        if (!ChunkAt(data, size, at, &type, &length)) return false;
        if (std::memcmp(type, "MTrk", 4) == 0) found++;
    }
    return true;
}

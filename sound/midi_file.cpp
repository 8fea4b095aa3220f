// The structure of a standard MIDI file: chunks of a 4-byte type and a 32-bit big-endian
// length, the header chunk first; each track chunk a run of events, each after its delta time.
#include "sound/midi_file.h"
#include <cstring>

namespace {

constexpr size_t ChunkHeaderBytes = 8, HeaderFieldBytes = 6;
constexpr uint8_t MetaEvent = 0xFF, SysEx = 0xF0, SysExContinued = 0xF7, EndOfTrack = 0x2F;

uint32_t Big16(const uint8_t* p) { return uint32_t(p[0]) << 8 | p[1]; }
uint32_t Big32(const uint8_t* p) { return Big16(p) << 16 | Big16(p + 2); }

// The chunk at `at`: false when its header or its body runs past the end.
bool ChunkAt(const uint8_t* data, size_t size, size_t at, const char** type, size_t* length) {
    if (size - at < ChunkHeaderBytes) return false;
    *type = reinterpret_cast<const char*>(data + at);
    *length = Big32(data + at + 4);
    return *length <= size - at - ChunkHeaderBytes;
}

bool SevenBitName(const char* type) {
    for (int k = 0; k < 4; k++)
        if (uint8_t(type[k]) > 0x7F) return false;
    return true;
}

// The bytes of a track, read from the front.
struct Track {
    const uint8_t* p;
    size_t length, at = 0;
    bool Byte(uint8_t* b) {
        if (at >= length) return false;
        *b = p[at++];
        return true;
    }
    // A variable-length number: seven bits a byte, the high bit set on all but the last of
    // at most four bytes.
    bool Number(uint32_t* value) {
        *value = 0;
        for (int k = 0; k < 4; k++) {
            uint8_t b;
            if (!Byte(&b)) return false;
            *value = *value << 7 | (b & 0x7F);
            if (!(b & 0x80)) return true;
        }
        return false;
    }
    bool Skip(uint32_t count) {
        if (count > length - at) return false;
        at += count;
        return true;
    }
};

// The length a meta event of this type must have, or -1 when any will do.
int MetaLength(uint8_t type) {
    switch (type) {
    case EndOfTrack: return 0;
    case 0x51: return 3;  // tempo
    case 0x54: return 5;  // SMPTE offset
    case 0x58: return 4;  // time signature
    case 0x59: return 2;  // key signature
    default: return -1;
    }
}

// A channel message has one data byte (program, channel pressure) or two, each below 128; a
// data byte in place of a status repeats the status of the channel message before it. The
// track ends with its end-of-track event at its last byte.
bool WellMadeTrack(const uint8_t* p, size_t length) {
    Track t{p, length};
    uint8_t running = 0;  // the status a data byte repeats; 0 after anything but a channel message
    for (;;) {
        uint32_t delta, size;
        uint8_t status, b;
        if (!t.Number(&delta) || !t.Byte(&status)) return false;
        if (status == MetaEvent) {
            uint8_t type;
            if (!t.Byte(&type) || !t.Number(&size)) return false;
            if (MetaLength(type) >= 0 && size != uint32_t(MetaLength(type))) return false;
            if (!t.Skip(size)) return false;
            if (type == EndOfTrack) return t.at == length;
            running = 0;
        } else if (status == SysEx || status == SysExContinued) {
            // One of no bytes the synthesiser takes for an unknown event, and plays nothing.
            if (!t.Number(&size) || size == 0 || !t.Skip(size)) return false;
            running = 0;
        } else if (status >= 0xF0) {
            return false;  // system common and real-time messages have no place in a file
        } else {
            bool repeated = status < 0x80;  // the byte read is the first data byte
            if (repeated && !running) return false;
            if (!repeated) running = status;
            int data = (running & 0xF0) == 0xC0 || (running & 0xF0) == 0xD0 ? 1 : 2;
            for (int k = repeated ? 1 : 0; k < data; k++)
                if (!t.Byte(&b) || b > 0x7F) return false;
        }
    }
}

}  // namespace

bool IsStandardMidiFile(const uint8_t* data, size_t size) {
    if (!data || size > MidiMaxBytes) return false;
    const char* type;
    size_t length;
    if (!ChunkAt(data, size, 0, &type, &length) || std::memcmp(type, "MThd", 4) != 0 || length != HeaderFieldBytes)
        return false;
    const uint8_t* fields = data + ChunkHeaderBytes;
    uint32_t format = Big16(fields), tracks = Big16(fields + 2), division = Big16(fields + 4);
    if (format > 2 || tracks == 0 || (format == 0 && tracks != 1) || division == 0 || division & 0x8000) return false;
    size_t at = ChunkHeaderBytes + length;
    for (uint32_t found = 0; found < tracks; at += ChunkHeaderBytes + length) {
        if (!ChunkAt(data, size, at, &type, &length)) return false;
        if (std::memcmp(type, "MTrk", 4) == 0) {
            if (!WellMadeTrack(data + at + ChunkHeaderBytes, length)) return false;
            found++;
        } else if (!SevenBitName(type)) {
            return false;
        }
    }
    return true;
}

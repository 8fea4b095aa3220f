// RIFF files read chunk by chunk: a file read through a buffer, or bytes in memory. Chunks are
// found by searching forward from the current position, entered, and left again.
#pragma once
#include <cstddef>
#include <cstdint>

struct RiffFile;
// Null when the file cannot be opened (or no memory is left for the reader).
RiffFile* OpenRiffFile(const char* path);
RiffFile* OpenRiffBytes(const uint8_t* bytes, size_t size);
void CloseRiff(RiffFile* f);

// The four characters of a chunk identifier, first character in the lowest byte.
constexpr uint32_t FourCc(const char (&s)[5]) {
    return uint32_t(uint8_t(s[0])) | uint32_t(uint8_t(s[1])) << 8 | uint32_t(uint8_t(s[2])) << 16 |
        uint32_t(uint8_t(s[3])) << 24;
}

struct RiffChunk {
    uint32_t id = 0;
    uint32_t size = 0;       // of the data, the form type of a "RIFF" chunk included
    uint32_t formType = 0;   // "RIFF" chunks only
    uint64_t dataStart = 0;  // where the data begins (after the form type for "RIFF")
};
// Searches forward from the current position for a "RIFF" chunk of the form type and enters
// it: the position is then just after the form type.
bool FindRiffForm(RiffFile* f, uint32_t formType, RiffChunk* found);
// Searches forward from the current position, inside the parent, for a chunk with the
// identifier and enters it: the position is then at the start of its data.
bool FindRiffChunk(RiffFile* f, uint32_t id, const RiffChunk& parent, RiffChunk* found);
// Moves past the end of the chunk (and its pad byte).
void LeaveRiffChunk(RiffFile* f, const RiffChunk& chunk);
// Reads up to `size` bytes from the current position; returns how many were read.
size_t ReadRiff(RiffFile* f, void* buffer, size_t size);
// Bytes from the current position to the end of the file.
uint64_t RiffBytesLeft(RiffFile* f);

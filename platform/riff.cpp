// The RIFF reader: chunk headers read at the current position, over a buffered file or memory.
#include "platform/riff.h"
#include "platform/system.h"
#include <cstdio>
#include <cstring>
#include <new>

// Keeps one read position over an open file or a caller's bytes; each successful read starts there
// and moves it on. A search goes forward from that position, header by header, and on a match
// stops at the chunk's data. A caller finds the form, then a chunk inside it, reads, and leaves
// that chunk before seeking the next.
struct RiffFile {
    FILE* file = nullptr;
    const uint8_t* bytes = nullptr;
    uint64_t size = 0;
    uint64_t position = 0;
};

RiffFile* OpenRiffFile(const char* path) {
    FILE* file = OpenRegularFile(path);
    if (!file) return nullptr;
    long end = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) end = std::ftell(file);
    // A size that cannot be told leaves `end` at -1, so no reader is made and the file is closed
    // here.
    RiffFile* f = end >= 0 ? new (std::nothrow) RiffFile : nullptr;
    if (!f) {
        std::fclose(file);
        return nullptr;
    }
    f->file = file;
    f->size = uint64_t(end);
    return f;
}

// The bytes are not copied and must outlive the reader; null bytes read as empty.
RiffFile* OpenRiffBytes(const uint8_t* bytes, size_t size) {
    RiffFile* f = new (std::nothrow) RiffFile;
    if (!f) return nullptr;
    f->bytes = bytes;
    f->size = bytes ? size : 0;
    return f;
}

void CloseRiff(RiffFile* f) {
    if (!f) return;
    if (f->file) std::fclose(f->file);
    delete f;
}

size_t ReadRiff(RiffFile* f, void* buffer, size_t size) {
    if (!f || f->position >= f->size) return 0;
    uint64_t left = f->size - f->position;
    size_t n = size < left ? size : size_t(left);
    if (f->file) {
        // Seeking before each read keeps `position` the one authority, so searches can move it
        // without touching the file.
        if (std::fseek(f->file, long(f->position), SEEK_SET) != 0) return 0;
        n = std::fread(buffer, 1, n, f->file);
    } else {
        std::memcpy(buffer, f->bytes + f->position, n);
    }
    f->position += n;
    return n;
}

uint64_t RiffBytesLeft(RiffFile* f) { return f && f->position < f->size ? f->size - f->position : 0; }

static bool Read32(RiffFile* f, uint32_t* v) {
    uint8_t b[4];
    if (ReadRiff(f, b, 4) != 4) return false;
    *v = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    return true;
}

// Walks the chunk headers from the current position up to `end`, passing over the others.
static bool Search(RiffFile* f, uint32_t id, uint32_t formType, bool form, uint64_t end, RiffChunk* found) {
    while (f->position + 8 <= end) {
        RiffChunk c;
        uint64_t start = f->position;
        if (!Read32(f, &c.id) || !Read32(f, &c.size)) return false;
        c.dataStart = start + 8;
        if (c.id == id && (!form || (c.size >= 4 && Read32(f, &c.formType) && c.formType == formType))) {
            if (form) c.dataStart += 4;
            f->position = c.dataStart;
            *found = c;
            return true;
        }
        // Counted from `start`, since a form type may have been read; data is padded to even
        // length: size 5 at 20 leads to 34.
        f->position = start + 8 + uint64_t(c.size) + (c.size & 1);
    }
    return false;
}

bool FindRiffForm(RiffFile* f, uint32_t formType, RiffChunk* found) {
    return f && found && Search(f, FourCc("RIFF"), formType, true, f->size, found);
}

bool FindRiffChunk(RiffFile* f, uint32_t id, const RiffChunk& parent, RiffChunk* found) {
    if (!f || !found) return false;
    // A "RIFF" size counts the form type: dataStart 12 and size 36 end at 44.
    uint64_t end = parent.dataStart - (parent.id == FourCc("RIFF") ? 4 : 0) + parent.size;
    return Search(f, id, 0, false, end, found);
}

// Works from the chunk's record, however much of its data was read.
void LeaveRiffChunk(RiffFile* f, const RiffChunk& chunk) {
    if (!f) return;
    uint64_t start = chunk.dataStart - (chunk.id == FourCc("RIFF") ? 4 : 0);
    f->position = start + chunk.size + (chunk.size & 1);
}

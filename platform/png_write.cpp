// Bitmaps written as RGBA PNG files, compressed with zlib.
#include "platform/canvas.h"
#include <zlib.h>
#include <cstdio>
#include <string>
#include <vector>

namespace {
// Builds the complete PNG image in memory before touching the disk. Pixels are copied row by row
// into a raw buffer, which is compressed as a whole and wrapped in chunks after the signature. A
// bitmap that is refused or fails to compress therefore leaves the path as it was.
void PutBigEndian(std::vector<unsigned char>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back((unsigned char)(v >> shift));
}

// A chunk: length, type, data, and the CRC of type and data.
void PutChunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
    PutBigEndian(out, uint32_t(data.size()));
    // An offset rather than a pointer, since the inserts below may move the vector's storage.
    size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, out.data() + typeAt, uInt(out.size() - typeAt));
    PutBigEndian(out, uint32_t(crc));
}
}  // namespace

bool SaveBitmapPng(const Bitmap* b, const char* path) {
    if (!b || !b->pixels || b->width <= 0 || b->height <= 0 || !path) return false;
    // Every row: filter type 0, then red, green, blue, alpha of each pixel.
    size_t rowBytes = 1 + size_t(b->width) * 4;
    std::vector<unsigned char> raw(rowBytes * size_t(b->height));
    for (int y = 0; y < b->height; y++) {
        unsigned char* out = raw.data() + size_t(y) * rowBytes;
        *out++ = 0;
        const uint32_t* in = b->pixels + size_t(y) * b->width;
        for (int x = 0; x < b->width; x++) {
            // Alpha sits in the top byte, then red, green and blue: 0x80FF2010 goes out as FF 20
            // 10 80.
            uint32_t p = in[x];
            *out++ = (unsigned char)(p >> 16);
            *out++ = (unsigned char)(p >> 8);
            *out++ = (unsigned char)p;
            *out++ = (unsigned char)(p >> 24);
        }
    }
    // The worst-case length. compress2 takes it as the room available and replaces it with the
    // length used, to which the buffer is then cut.
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), 6) != Z_OK) return false;
    packed.resize(packedSize);

    std::vector<unsigned char> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> header;
    PutBigEndian(header, uint32_t(b->width));
    PutBigEndian(header, uint32_t(b->height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", packed);
    PutChunk(file, "IEND", {});

    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    // Closes even after a short write. Buffered bytes may go out only here, so a failed close
    // fails the save.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) std::remove(path);
    return ok;
}

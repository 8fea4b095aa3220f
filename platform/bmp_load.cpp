// BMP files and device-independent bitmaps read into bitmaps, every size checked first.
#include "platform/dib_decode.h"
#include <algorithm>
#include <cstdint>

namespace {
// Turns a BMP file, or header fields with separate bits, into a DibLayout that DecodeDib makes a
// bitmap from. For a file, ReadHeader first brings the header variants into one BmpHeader; LoadBmp
// then checks that the colour table and the start of the pixels lie inside the data before it
// points the layout at them. BitmapFromDib fills the same layout straight from its arguments.
// Numbers are put together byte by byte, lowest first, so neither alignment nor the machine's byte
// order matters.
uint32_t U16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t U32(const uint8_t* p) { return U16(p) | U16(p + 2) << 16; }

constexpr size_t FileHeaderSize = 14, CoreHeaderSize = 12, InfoHeaderSize = 40;

// The header fields every variant gives: the 12-byte core header, and the info header of 40
// bytes (shorter OS/2 ones have their missing fields 0, longer ones carry masks).
struct BmpHeader {
    long long width = 0, height = 0;
    int bitsPerPixel = 0, compression = 0;
    uint32_t coloursUsed = 0, imageSize = 0;
    uint32_t masks[4] = {};
    int paletteEntryBytes = 4;
    size_t paletteAt = 0;  // file offset of the colour table
};

bool ReadHeader(const uint8_t* p, size_t size, BmpHeader* h) {
    // The four bytes after the file header give the size that selects the variant, so they must be
    // present first.
    if (size < FileHeaderSize + 4) return false;
    size_t headerSize = U32(p + FileHeaderSize);
    const uint8_t* q = p + FileHeaderSize;
    if (headerSize == CoreHeaderSize) {
        if (size < FileHeaderSize + CoreHeaderSize) return false;
        h->width = U16(q + 4);
        h->height = U16(q + 6);
        h->bitsPerPixel = int(U16(q + 10));
        h->paletteEntryBytes = 3;
        h->paletteAt = FileHeaderSize + CoreHeaderSize;
        return true;
    }
    // Sixteen bytes are the least that reach past the bit count at offset 14. The subtraction
    // cannot wrap, as size is at least 18 here.
    if (headerSize < 16 || headerSize > size - FileHeaderSize) return false;
    uint8_t info[InfoHeaderSize] = {};
    std::copy(q, q + std::min(headerSize, InfoHeaderSize), info);
    h->width = int32_t(U32(info + 4));
    // The signed reading keeps top-down pictures apart: 0xFFFFFFFE becomes a height of -2.
    h->height = int32_t(U32(info + 8));
    h->bitsPerPixel = int(U16(info + 14));
    h->compression = int(U32(info + 16));
    h->imageSize = U32(info + 20);
    h->coloursUsed = U32(info + 32);
    h->paletteAt = FileHeaderSize + headerSize;
    // Masks: inside the longer headers, or after the 40-byte one for bit fields.
    if (h->compression == DibBitFields || h->compression == 6) {
        // From 52 bytes on, the header itself holds the masks, at file offset 54. A shorter one
        // has them right behind it, which pushes the colour table back by 12 or 16 bytes.
        size_t masksAt = headerSize >= 52 ? FileHeaderSize + InfoHeaderSize : h->paletteAt;
        int count = headerSize >= 56 || h->compression == 6 ? 4 : 3;
        if (masksAt + 4 * size_t(count) > size) return false;
        for (int k = 0; k < count; k++) h->masks[k] = U32(p + masksAt + 4 * k);
        if (headerSize < 52) h->paletteAt += 4 * size_t(count);
        h->compression = DibBitFields;
    }
    return true;
}
}  // namespace

Bitmap* LoadBmp(const void* data, size_t size) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    if (!p || size < FileHeaderSize || p[0] != 'B' || p[1] != 'M') return nullptr;
    BmpHeader h;
    if (!ReadHeader(p, size, &h)) return nullptr;
    // The lowest 32-bit height is refused because its positive counterpart does not fit an int.
    if (h.width <= 0 || h.height == 0 || h.width > INT32_MAX || h.height < INT32_MIN + 1) return nullptr;
    DibLayout dib;
    dib.width = int(h.width);
    dib.height = int(h.height);
    dib.bitsPerPixel = h.bitsPerPixel;
    dib.compression = h.compression;
    std::copy(h.masks, h.masks + 4, dib.masks);

    // A count of 0 stands for the full table, 16 colours at 4 bits. A larger claim is cut to what
    // the depth can index, so 1000 at 8 bits becomes 256.
    long long colours = h.coloursUsed ? h.coloursUsed : h.bitsPerPixel <= 8 ? 1LL << h.bitsPerPixel : 0;
    if (h.bitsPerPixel <= 8) colours = std::min(colours, 1LL << h.bitsPerPixel);
    size_t tableBytes = size_t(std::min(colours, 256LL)) * size_t(h.paletteEntryBytes);
    // The table is compared with the bytes left, after paletteAt is known to be within size, so
    // the subtraction cannot wrap.
    if (h.bitsPerPixel <= 8 && (h.paletteAt > size || tableBytes > size - h.paletteAt)) return nullptr;
    SetDibColours(dib, h.bitsPerPixel <= 8 ? p + h.paletteAt : nullptr, int(std::min(colours, 256LL)),
                  h.paletteEntryBytes);

    // The pixel data starts where the file header says; a zero offset means right after the table.
    size_t offset = U32(p + 10);
    // With a 40-byte header and 256 colours this gives 54 + 1024 = 1078.
    if (offset == 0) offset = h.paletteAt + (h.bitsPerPixel <= 8 ? tableBytes : 0);
    if (offset >= size) return nullptr;
    dib.bits = p + offset;
    dib.bitsSize = size - offset;
    // For run-length data the stated image size can only shorten the range, never extend it past
    // the file.
    if ((h.compression == DibRle8 || h.compression == DibRle4) && h.imageSize)
        dib.bitsSize = std::min<size_t>(dib.bitsSize, h.imageSize);
    return DecodeDib(dib);
}

// No byte size comes with the palette, so the caller must make sure it really holds paletteCount
// entries of 4 bytes.
Bitmap* BitmapFromDib(const DibInfo& info, const uint8_t* bits, size_t bitsSize) {
    if (!bits || info.paletteCount < 0) return nullptr;
    DibLayout dib;
    dib.width = info.width;
    dib.height = info.height;
    dib.bitsPerPixel = info.bitsPerPixel;
    dib.compression = info.compression;
    dib.bits = bits;
    dib.bitsSize = bitsSize;
    if (info.compression == DibBitFields) {
        // With fewer than three entries the masks stay as DibLayout initialises them.
        if (info.palette && info.paletteCount >= 3)
            for (int k = 0; k < 3; k++) dib.masks[k] = U32(info.palette + 4 * k);
        SetDibColours(dib, nullptr, 0, 4);
    } else {
        SetDibColours(dib, info.bitsPerPixel <= 8 ? info.palette : nullptr, info.paletteCount, 4);
    }
    return DecodeDib(dib);
}

// Inside the layer only: decoding the pixel data of a device-independent bitmap.
#pragma once
#include <cstddef>
#include <cstdint>
#include "platform/canvas.h"

enum DibCompression { DibPlain = 0, DibRle8 = 1, DibRle4 = 2, DibBitFields = 3 };

// Everything the decoder needs, already taken apart from its header.
struct DibLayout {
    int width = 0, height = 0;  // height < 0: rows top-down
    int bitsPerPixel = 0;
    int compression = DibPlain;
    uint32_t colours[256] = {};  // the palette as opaque 0xAARRGGBB; unused entries black
    uint32_t masks[4] = {};      // red, green, blue, alpha of bit fields; all 0: the defaults
    const uint8_t* bits = nullptr;
    size_t bitsSize = 0;
};
// A bitmap from the layout; null when the sizes are absurd or the bits are too short.
Bitmap* DecodeDib(const DibLayout& dib);
// Fills colours[] from `count` palette entries of `entryBytes` bytes each (blue, green, red).
void SetDibColours(DibLayout& dib, const uint8_t* palette, int count, int entryBytes);

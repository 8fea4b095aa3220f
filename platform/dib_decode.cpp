// The pixel data of device-independent bitmaps: palette indices, bit fields, true colour and
// run-length encoding, bottom-up or top-down, decoded into 32-bit pixels.
#include "platform/dib_decode.h"
#include <algorithm>
#include <vector>

namespace {
// The largest picture read from a file: far more than any background or face needs.
constexpr long long MaxDibPixels = 16LL * 1024 * 1024;
constexpr int MaxDibSide = 32768;

uint32_t Little32(const uint8_t* p) { return uint32_t(p[0]) | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }

// One channel of a bit-field pixel, scaled to 0-255: the mask's place and width are worked
// out once a picture.
struct Channel {
    uint32_t mask = 0, top = 0;
    int shift = 0, bits = 0;
    Channel() = default;
    explicit Channel(uint32_t m) : mask(m) {
        if (!m) return;
        shift = __builtin_ctz(m);
        top = m >> shift;
        bits = __builtin_popcount(top);
    }
    uint32_t operator()(uint32_t pixel) const {
        if (!mask) return 0;
        uint32_t value = (pixel & mask) >> shift;
        if (bits >= 8) return value >> (bits - 8);
        return (value * 255 + top / 2) / top;
    }
};

struct Fields {
    Channel channel[4];
    bool hasAlpha;
    bool argb;  // the masks of 32-bit ARGB: each pixel is already what it decodes to
};

Fields FieldsOf(const DibLayout& dib) {
    uint32_t mask[4] = {dib.masks[0], dib.masks[1], dib.masks[2], dib.masks[3]};
    if (!mask[0] && !mask[1] && !mask[2]) {
        if (dib.bitsPerPixel == 16) {
            bool fields = dib.compression == DibBitFields;
            mask[0] = fields ? 0xF800 : 0x7C00;
            mask[1] = fields ? 0x07E0 : 0x03E0;
            mask[2] = 0x001F;
        } else {
            mask[0] = 0xFF0000;
            mask[1] = 0x00FF00;
            mask[2] = 0x0000FF;
            if (dib.compression == DibPlain) mask[3] = 0xFF000000;
        }
    }
    Fields f{{Channel(mask[0]), Channel(mask[1]), Channel(mask[2]), Channel(mask[3])}, mask[3] != 0, false};
    f.argb = dib.bitsPerPixel == 32 && mask[0] == 0xFF0000 && mask[1] == 0x00FF00 && mask[2] == 0x0000FF &&
        mask[3] == 0xFF000000;
    return f;
}

uint32_t FromFields(uint32_t pixel, const Fields& f) {
    return f.channel[0](pixel) << 16 | f.channel[1](pixel) << 8 | f.channel[2](pixel) |
        (f.hasAlpha ? f.channel[3](pixel) << 24 : 0xFF000000u);
}

// Alpha counts only when some pixel has a non-zero alpha; otherwise the picture is opaque.
void SettleAlpha(Bitmap* b) {
    size_t count = size_t(b->width) * b->height;
    for (size_t i = 0; i < count; i++)
        if (b->pixels[i] >> 24) return;
    for (size_t i = 0; i < count; i++) b->pixels[i] |= 0xFF000000u;
}

bool DecodePlain(const DibLayout& dib, Bitmap* b) {
    int bpp = dib.bitsPerPixel;
    size_t stride = (size_t(bpp) * size_t(dib.width) + 31) / 32 * 4;
    int rows = b->height;
    if (dib.bitsSize / stride < size_t(rows)) return false;
    Fields fields = FieldsOf(dib);
    const int width = b->width;
    const uint32_t* colours = dib.colours;
    for (int row = 0; row < rows; row++) {
        const uint8_t* in = dib.bits + stride * size_t(row);
        int y = dib.height > 0 ? rows - 1 - row : row;
        uint32_t* out = b->pixels + size_t(y) * width;
        // One loop a depth, so the depth is not asked again at every pixel.
        // clang-format off
        switch (bpp) {
        case 1:
            for (int x = 0; x < width; x += 8) {
                unsigned byte = in[x >> 3];
                for (int k = 0, n = std::min(8, width - x); k < n; k++) out[x + k] = colours[(byte >> (7 - k)) & 1];
            }
            break;
        case 4: for (int x = 0; x < width; x++) out[x] = colours[(in[x >> 1] >> (x & 1 ? 0 : 4)) & 15]; break;
        case 8: for (int x = 0; x < width; x++) out[x] = colours[in[x]]; break;
        case 16: for (int x = 0; x < width; x++) out[x] = FromFields(uint32_t(in[2 * x]) | in[2 * x + 1] << 8, fields); break;
        case 24:
            // Blue, green and red are the low three bytes of a little-endian word; the row's last
            // pixel is read byte by byte, as its word would reach past the data.
            for (int x = 0; x < width - 1; x++) out[x] = 0xFF000000u | Little32(in + 3 * x);
            out[width - 1] = 0xFF000000u | uint32_t(in[3 * width - 1]) << 16 | in[3 * width - 2] << 8 | in[3 * width - 3];
            break;
        default:
            if (fields.argb) for (int x = 0; x < width; x++) out[x] = Little32(in + 4 * x);
            else for (int x = 0; x < width; x++) out[x] = FromFields(Little32(in + 4 * x), fields);
            break;
        }
        // clang-format on
    }
    if (fields.hasAlpha) SettleAlpha(b);
    return true;
}

// Run-length data: pairs (count, index) and escapes 0-0 end of line, 0-1 end of picture,
// 0-2 dx dy a jump, 0-n n literal indices padded to a 16-bit boundary. Pixels the data leaves
// out keep palette entry 0.
bool DecodeRle(const DibLayout& dib, Bitmap* b) {
    bool four = dib.compression == DibRle4;
    std::vector<uint8_t> index(size_t(b->width) * b->height, 0);
    int x = 0, y = 0;
    size_t i = 0;
    auto put = [&](int value) {
        if (x < b->width && y < b->height) index[size_t(y) * b->width + x] = uint8_t(value);
        x++;
    };
    bool ended = false;
    while (!ended && y < b->height) {
        if (i + 2 > dib.bitsSize) break;
        int count = dib.bits[i], value = dib.bits[i + 1];
        i += 2;
        if (count > 0) {
            for (int k = 0; k < count; k++) put(four ? (k & 1 ? value & 15 : value >> 4) : value);
        } else if (value == 0) {
            x = 0;
            y++;
        } else if (value == 1) {
            ended = true;
        } else if (value == 2) {
            if (i + 2 > dib.bitsSize) break;
            x += dib.bits[i];
            y += dib.bits[i + 1];
            i += 2;
        } else {
            size_t bytes = four ? (size_t(value) + 1) / 2 : size_t(value);
            if (i + bytes > dib.bitsSize) break;
            for (int k = 0; k < value; k++)
                put(four ? (k & 1 ? dib.bits[i + k / 2] & 15 : dib.bits[i + k / 2] >> 4) : dib.bits[i + k]);
            i += (bytes + 1) & ~size_t(1);
        }
    }
    // Data that stops short before the last row is a cut-off file.
    if (!ended && y < b->height - 1) return false;
    for (int row = 0; row < b->height; row++) {
        int target = dib.height > 0 ? b->height - 1 - row : row;
        for (int col = 0; col < b->width; col++)
            b->pixels[size_t(target) * b->width + col] = dib.colours[index[size_t(row) * b->width + col]];
    }
    return true;
}
}  // namespace

void SetDibColours(DibLayout& dib, const uint8_t* palette, int count, int entryBytes) {
    for (uint32_t& c : dib.colours) c = 0xFF000000u;
    if (!palette) return;
    count = std::min(count, 256);
    for (int k = 0; k < count; k++) {
        const uint8_t* e = palette + size_t(k) * entryBytes;
        dib.colours[k] = 0xFF000000u | uint32_t(e[2]) << 16 | e[1] << 8 | e[0];
    }
}

Bitmap* DecodeDib(const DibLayout& dib) {
    long long rows = dib.height < 0 ? -(long long)dib.height : dib.height;
    if (dib.width <= 0 || rows <= 0 || dib.width > MaxDibSide || rows > MaxDibSide || dib.width * rows > MaxDibPixels ||
        !dib.bits)
        return nullptr;
    bool rle = dib.compression == DibRle8 || dib.compression == DibRle4;
    int bpp = dib.bitsPerPixel;
    if (rle ? bpp != (dib.compression == DibRle8 ? 8 : 4)
            : dib.compression == DibBitFields
            ? bpp != 16 && bpp != 32
            : dib.compression != DibPlain || (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32))
        return nullptr;
    // The claimed size is held to what the data can fill before anything is allocated: every
    // row of a plain picture, and for run-length data 255 pixels at most for each byte (a run
    // of two bytes gives 255 pixels at the most).
    if (rle ? (long long)dib.width * rows > 255LL * (long long)std::min<size_t>(dib.bitsSize, MaxDibPixels)
            : dib.bitsSize / ((size_t(bpp) * size_t(dib.width) + 31) / 32 * 4) < size_t(rows))
        return nullptr;
    // Both decoders write every pixel.
    Bitmap* b = CreateUnsetBitmap(dib.width, int(rows));
    if (!b) return nullptr;
    if (!(rle ? DecodeRle(dib, b) : DecodePlain(dib, b))) {
        DestroyBitmap(b);
        return nullptr;
    }
    return b;
}

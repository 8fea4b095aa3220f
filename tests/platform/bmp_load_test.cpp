// BMP data read into bitmaps: the bit depths, both row orders, run-length data, alpha, and
// broken or lying files that must give null without reading outside the data.
#include <gtest/gtest.h>
#include <random>
#include <vector>
#include "gfx_test_bitmaps.h"

namespace {
using Bytes = std::vector<uint8_t>;

// Builds small BMP files in memory, decodes them and compares the resulting pixels, or expects
// null where the data contradicts itself. MakeBmp writes headers, palette and pixel bytes through
// Put16 and Put32; Load passes the bytes to LoadBmp and keeps the result in a BitmapPtr; Pixels
// copies it out for comparison. The list from Variants serves three tests: exact decoding,
// truncation and random damage. The last tests call BitmapFromDib directly, with the header fields
// and the pixel bytes given separately.
void Put16(Bytes& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
// BMP numbers are little-endian, so the low half goes first: 0x00FF0000 becomes the bytes 00 00 FF
// 00.
void Put32(Bytes& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// A BMP file with an info header (40 bytes plus `extraHeader` zero bytes), a palette of
// 0xRRGGBB colours and the given pixel bytes.
Bytes MakeBmp(int width, int height, int bpp, const std::vector<uint32_t>& palette, const Bytes& pixels,
              int compression = 0, uint32_t coloursUsed = 0, int extraHeader = 0) {
    Bytes b = {'B', 'M'};
    // File header, info header, extra header bytes and four bytes per palette entry come before
    // the pixels. With two colours and no extra bytes that is 14 + 40 + 8 = 62.
    size_t offset = 14 + 40 + extraHeader + 4 * palette.size();
    Put32(b, uint32_t(offset + pixels.size()));
    Put32(b, 0);
    Put32(b, uint32_t(offset));
    Put32(b, uint32_t(40 + extraHeader));
    Put32(b, uint32_t(width));
    // A negative height survives the cast as two's complement, -2 as 0xFFFFFFFE, and marks rows
    // stored from the top down.
    Put32(b, uint32_t(height));
    Put16(b, 1);
    Put16(b, uint32_t(bpp));
    // 0 is plain data, 1 RLE8, 2 RLE4 and 3 bit fields.
    Put32(b, uint32_t(compression));
    Put32(b, uint32_t(pixels.size()));
    Put32(b, 2835);
    Put32(b, 2835);
    // Written as given and not derived from palette.size(), so that a case can claim more colours
    // than it supplies.
    Put32(b, coloursUsed);
    Put32(b, 0);
    b.insert(b.end(), size_t(extraHeader), 0);
    // 0xRRGGBB comes out as blue, green, red, zero, the order of a BMP palette. With compression 3
    // the same place holds the three channel masks, which is why those cases pass masks as the
    // palette.
    for (uint32_t c : palette) Put32(b, c);
    // No padding is added here: each case has to fill its rows up to a multiple of four bytes
    // itself.
    b.insert(b.end(), pixels.begin(), pixels.end());
    return b;
}

BitmapPtr Load(const Bytes& file) { return BitmapPtr{LoadBmp(file.data(), file.size())}; }

// The pixels, row by row from the top.
std::vector<uint32_t> Pixels(const Bitmap* b) {
    // Relies on the rows lying next to each other, with no gap between them.
    return std::vector<uint32_t>(b->pixels, b->pixels + b->width * b->height);
}

// Expected pixels are 0xAARRGGBB, here fully opaque.
const uint32_t R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, W = 0xFFFFFFFF, K = 0xFF000000;

struct Variant {
    const char* name;
    Bytes file;
    int width, height;
    std::vector<uint32_t> pixels;
};

// Expected pixels start at the top row, though most files store the bottom row first. In "1 bit",
// 0x40 gives the bottom row K W and 0x80 the top row W K. In "RLE8 with a jump", one white pixel
// is set at the bottom left, then 0, 2, 1, 1 moves one right and one up, so the next lands at the
// top right; skipped pixels are black. For 32 bits, the fourth bytes count as alpha only if one of
// them is not zero; otherwise the picture is opaque.
std::vector<Variant> Variants() {
    // clang-format off
    return {
        // 2 × 2, rows stored bottom-up: the first stored row is the bottom one.
        {"1 bit", MakeBmp(2, 2, 1, {0x000000, 0xFFFFFF}, {0x40, 0, 0, 0, 0x80, 0, 0, 0}), 2, 2, {W, K, K, W}},
        {"1 bit over two bytes", MakeBmp(10, 1, 1, {0x000000, 0xFFFFFF}, {0xA5, 0xC0, 0, 0}), 10, 1, {W, K, W, K, K, W, K, W, W, W}},
        {"4 bits", MakeBmp(3, 1, 4, {0xFF0000, 0x00FF00, 0x0000FF}, {0x12, 0x00, 0, 0}, 0, 3), 3, 1, {G, B, R}},
        {"8 bits top-down", MakeBmp(2, -2, 8, {0xFF0000, 0x00FF00}, {0, 1, 0, 0, 1, 0, 0, 0}, 0, 2), 2, 2, {R, G, G, R}},
        {"8 bits index beyond the palette", MakeBmp(1, 1, 8, {0xFF0000}, {5, 0, 0, 0}, 0, 1), 1, 1, {K}},
        {"16 bits 5-5-5", MakeBmp(2, 1, 16, {}, {0x00, 0x7C, 0x1F, 0x00}), 2, 1, {R, B}},
        {"24 bits", MakeBmp(2, 2, 24, {}, {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0}), 2, 2, {B, W, R, G}},
        {"24 bits three wide", MakeBmp(3, 1, 24, {}, {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0}), 3, 1, {R, G, B}},
        {"24 bits top-down", MakeBmp(1, -2, 24, {}, {0, 0, 255, 0, 255, 0, 0, 0}), 1, 2, {R, B}},
        {"32 bits without alpha", MakeBmp(2, 1, 32, {}, {0, 0, 255, 0, 255, 0, 0, 0}), 2, 1, {R, B}},
        {"32 bits with alpha", MakeBmp(2, 1, 32, {}, {0, 0, 255, 0x80, 255, 0, 0, 0}), 2, 1, {0x80FF0000, 0x000000FF}},
        {"RLE8", MakeBmp(4, 2, 8, {0xFF0000, 0x00FF00}, {4, 1, 0, 0, 0, 4, 0, 1, 1, 0, 0, 1}, 1, 2), 4, 2, {R, G, G, R, G, G, G, G}},
        {"RLE8 with a jump", MakeBmp(3, 2, 8, {0x000000, 0xFFFFFF}, {1, 1, 0, 2, 1, 1, 1, 1, 0, 1}, 1, 2), 3, 2, {K, K, W, W, K, K}},
        {"RLE8 ending at once", MakeBmp(255, 2, 8, {0x000000}, {0, 1}, 1, 1), 255, 2, std::vector<uint32_t>(510, K)},
        {"RLE4", MakeBmp(5, 1, 4, {0xFF0000, 0x00FF00, 0x0000FF}, {5, 0x12, 0, 1}, 2, 3), 5, 1, {G, B, G, B, G}},
        {"info header of 124 bytes", MakeBmp(1, 1, 24, {}, {255, 0, 0, 0}, 0, 0, 84), 1, 1, {B}},
    };
    // clang-format on
}

TEST(LoadBmp, ReadsEveryVariant) {
    for (const Variant& v : Variants()) {
        BitmapPtr b = Load(v.file);
        // Has to be an ASSERT, since the lines below dereference the bitmap.
        ASSERT_TRUE(b) << v.name;
        EXPECT_EQ(b->width, v.width) << v.name;
        EXPECT_EQ(b->height, v.height < 0 ? -v.height : v.height) << v.name;
        EXPECT_EQ(Pixels(b.get()), v.pixels) << v.name;
    }
}

TEST(LoadBmp, BitFieldsAndCoreHeader) {
    // Masks for 5, 6 and 5 bits. The bytes 00 F8 form 0xF800, which fills the red mask, and a
    // filled mask must widen to 255 whatever its number of bits.
    Bytes fields = MakeBmp(2, 1, 16, {0xF800, 0x07E0, 0x001F}, {0x00, 0xF8, 0xE0, 0x07}, 3);
    BitmapPtr b = Load(fields);
    ASSERT_TRUE(b);
    EXPECT_EQ(Pixels(b.get()), (std::vector<uint32_t>{R, G}));
    // 32 bits with the channels in another order, and with ten bits each.
    b = Load(MakeBmp(2, 1, 32, {0x0000FF, 0x00FF00, 0xFF0000}, {0xFF, 0, 0, 0, 0, 0, 0xFF, 0}, 3));
    ASSERT_TRUE(b);
    // Red is the lowest byte here, so FF 00 00 00 is red and 00 00 FF 00 is blue.
    EXPECT_EQ(Pixels(b.get()), (std::vector<uint32_t>{R, B}));
    // Ten-bit channels must be scaled down: 0x3FF00000 is red at 1023 and has to come out as 255.
    b = Load(MakeBmp(2, 1, 32, {0x3FF00000, 0x000FFC00, 0x000003FF}, {0, 0, 0xF0, 0x3F, 0, 0xFC, 0x0F, 0}, 3));
    ASSERT_TRUE(b);
    EXPECT_EQ(Pixels(b.get()), (std::vector<uint32_t>{R, G}));

    // The 12-byte core header with a palette of 3-byte entries.
    Bytes core = {'B', 'M'};
    // 14 bytes of file header, 12 of core header, two palette entries of three bytes and one
    // padded row.
    Put32(core, 14 + 12 + 6 + 4);
    Put32(core, 0);
    Put32(core, 14 + 12 + 6);
    // The header's size is what tells this form from the 40-byte one; its width and height take 16
    // bits each.
    Put32(core, 12);
    Put16(core, 2);
    Put16(core, 1);
    Put16(core, 1);
    Put16(core, 1);
    // Entry 0 is red and entry 1 blue. The byte 0x80 starts with the bits 1 and 0, hence blue,
    // then red.
    core.insert(core.end(), {0, 0, 255, 255, 0, 0, 0x80, 0, 0, 0});
    b = Load(core);
    ASSERT_TRUE(b);
    EXPECT_EQ(Pixels(b.get()), (std::vector<uint32_t>{B, R}));
}

// The RLE claim of 4000 × 4000 is 16,000,000 pixels, below the 16,777,216 that the damage test
// allows, so its two data bytes must be the reason for refusal: they can give at most 510 pixels.
// "RLE8 ending at once" among the variants needs exactly those 510 and loads. "RLE stopping early"
// lacks the end mark 0, 1, and that alone separates it from a picture left partly black.
TEST(LoadBmp, LyingHeadersGiveNull) {
    // clang-format off
    struct Case {
        const char* name;
        Bytes file;
    } cases[] = {
        {"not BM", [] { Bytes f = MakeBmp(1, 1, 24, {}, {0, 0, 0, 0}); f[0] = 'X'; return f; }()},
        {"absurd size", MakeBmp(100000, 100000, 24, {}, {0, 0, 0, 0})},
        {"huge and small", MakeBmp(30000, 30000, 1, {0, 0}, {0, 0, 0, 0})},
        {"zero width", MakeBmp(0, 1, 24, {}, {0, 0, 0, 0})},
        {"negative width", MakeBmp(-4, 1, 24, {}, {0, 0, 0, 0})},
        {"zero height", MakeBmp(1, 0, 24, {}, {0, 0, 0, 0})},
        {"bit depth 7", MakeBmp(1, 1, 7, {}, {0, 0, 0, 0})},
        {"bit depth 0", MakeBmp(1, 1, 0, {}, {0, 0, 0, 0})},
        {"unknown compression", MakeBmp(1, 1, 24, {}, {0, 0, 0, 0}, 4)},
        {"RLE8 on 24 bits", MakeBmp(1, 1, 24, {}, {1, 0, 0, 1}, 1)},
        {"palette beyond the file", MakeBmp(1, 1, 8, {}, {0, 0, 0, 0}, 0, 200)},
        {"colour count overflowing", MakeBmp(1, 1, 8, {}, {0, 0, 0, 0}, 0, 0xFFFFFFFF)},
        {"header size beyond the file", [] { Bytes f = MakeBmp(1, 1, 24, {}, {0, 0, 0, 0}); f[14] = 0xFF; f[15] = 0xFF; return f; }()},
        {"pixel offset beyond the file", [] { Bytes f = MakeBmp(1, 1, 24, {}, {0, 0, 0, 0}); f[10] = 0xFF; f[11] = 0xFF; return f; }()},
        {"too few pixel bytes", MakeBmp(4, 4, 24, {}, {0, 0, 0, 0})},
        {"RLE stopping early", MakeBmp(2, 3, 8, {0, 0}, {2, 1, 0, 0}, 1, 2)},
        // Run-length data gives at most 255 pixels a byte: a claim beyond is refused before the
        // picture is made.
        {"RLE claiming more than its bytes can fill", MakeBmp(4000, 4000, 8, {0, 0}, {0, 1}, 1, 2)},
        {"only the file header", Bytes{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"empty", Bytes{}},
    };
    // clang-format on
    for (const Case& k : cases) EXPECT_EQ(Load(k.file), nullptr) << k.name;
    // The size says 100 bytes, so the pointer itself has to be checked.
    EXPECT_EQ(LoadBmp(nullptr, 100), nullptr);
}

// Cuts run from the empty file to one byte short. Padding at the end of the last row counts as
// needed too: a 1 × 1 picture of 24 bits is refused with three of its four pixel bytes.
TEST(LoadBmp, EveryTruncationOfAPlainFileGivesNull) {
    for (const Variant& v : Variants()) {
        if (std::string(v.name).find("RLE") != std::string::npos) continue;
        for (size_t n = 0; n < v.file.size(); n++) {
            // Copied so that the sanitizers see a read past the cut.
            Bytes cut(v.file.begin(), v.file.begin() + long(n));
            EXPECT_EQ(Load(cut), nullptr) << v.name << " cut at " << n;
        }
    }
}

TEST(LoadBmp, DamagedBytesNeverCrash) {
    // The fixed seed gives the same damage on each run, so a failure can be repeated.
    std::mt19937 random(12345);
    for (const Variant& v : Variants()) {
        for (int round = 0; round < 300; round++) {
            Bytes damaged = v.file;
            for (int k = 0; k < 3; k++) damaged[random() % damaged.size()] = uint8_t(random());
            // Drops none, one or two bytes at the end, on top of up to three overwritten ones.
            damaged.resize(damaged.size() - random() % 3);
            BitmapPtr b = Load(damaged);
            // Either outcome is accepted, since damage may hit only a colour. A bitmap that does
            // come back must keep to the pixel limit, whatever its header claimed.
            if (b) {
                EXPECT_LE(b->width * b->height, 16 * 1024 * 1024);
            }
        }
    }
}

TEST(BitmapFromDib, DecodesWhatTheGamesReaderHandsOver) {
    // Each entry is blue, green, red and an unused byte.
    const uint8_t palette[] = {0, 0, 255, 0, 0, 255, 0, 0};  // red, green
    // Two rows, each of two indices and two padding bytes. The first is the bottom row, so the top
    // one reads green, green.
    const uint8_t bits8[] = {0, 1, 0, 0, 1, 1, 0, 0};
    DibInfo info{2, 2, 8, palette, 2};
    BitmapPtr b{BitmapFromDib(info, bits8, sizeof bits8)};
    ASSERT_TRUE(b);
    EXPECT_EQ(Pixels(b.get()), (std::vector<uint32_t>{G, G, R, G}));
    // The same bytes read from the top down: the stored order becomes the picture's order, and red
    // moves to the top left.
    info.height = -2;
    b.reset(BitmapFromDib(info, bits8, sizeof bits8));
    ASSERT_TRUE(b);
    EXPECT_EQ(Pixels(b.get()), (std::vector<uint32_t>{R, G, G, G}));

    const uint8_t bits24[] = {255, 0, 0, 0};
    DibInfo trueColour{1, 1, 24, nullptr, 0};
    b.reset(BitmapFromDib(trueColour, bits24, sizeof bits24));
    ASSERT_TRUE(b);
    EXPECT_EQ(Pixels(b.get()), (std::vector<uint32_t>{B}));

    const uint8_t rle[] = {3, 1, 0, 1};
    // The sixth field is the compression, 1 for RLE8. The bytes 3, 1 make a run of three pixels of
    // colour 1, and 0, 1 ends the picture.
    DibInfo runs{3, 1, 8, palette, 2, 1};
    b.reset(BitmapFromDib(runs, rle, sizeof rle));
    ASSERT_TRUE(b);
    EXPECT_EQ(Pixels(b.get()), (std::vector<uint32_t>{G, G, G}));
}

TEST(BitmapFromDib, ChecksSizes) {
    const uint8_t palette[] = {0, 0, 255, 0};
    // Zero bytes are index 0, which the one-entry palette covers, so the pixel values give no
    // cause for refusal. The sizes passed below never exceed these eight bytes.
    const uint8_t bits[8] = {};
    struct Case {
        const char* name;
        DibInfo info;
        size_t size;
    } cases[] = {
        {"bits shorter than the rows", DibInfo{4, 2, 8, palette, 1}, 7},
        {"absurd width", DibInfo{1 << 30, 1, 8, palette, 1}, 8},
        {"absurd height", DibInfo{1, -(1 << 30), 8, palette, 1}, 8},
        {"no rows", DibInfo{1, 0, 8, palette, 1}, 8},
        {"bit depth 2", DibInfo{1, 1, 2, palette, 1}, 8},
        {"negative palette count", DibInfo{1, 1, 8, palette, -1}, 8},
    };
    // The first case needs two rows of four bytes and is given seven, one byte too few.
    for (const Case& k : cases) EXPECT_EQ(BitmapFromDib(k.info, bits, k.size), nullptr) << k.name;
    EXPECT_EQ(BitmapFromDib(DibInfo{1, 1, 8, palette, 1}, nullptr, 8), nullptr);
    // Without a palette entry for an index, the pixel is black.
    BitmapPtr b{BitmapFromDib(DibInfo{2, 1, 8, nullptr, 0}, bits, 8)};
    ASSERT_TRUE(b);
    EXPECT_EQ(Pixels(b.get()), (std::vector<uint32_t>{K, K}));
}
}  // namespace

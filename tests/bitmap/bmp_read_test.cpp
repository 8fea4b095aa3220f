// Both BMP readers over one table of files: the strict background reader's step and palette,
// and whether the lenient face reader takes the same file, with the pixels each one makes.
#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>
#include <vector>
#include "bitmap/bmp_read.h"
#include "bmp_file.h"
#include "platform/canvas.h"

namespace {

// The same colours in two forms: here as bitmap pixels, with 0xFF in the top byte, and on the next
// line as 0xRRGGBB entries for BmpFile::palette.
const uint32_t R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, W = 0xFFFFFFFF, K = 0xFF000000;
const uint32_t Red = 0xFF0000, Green = 0x00FF00, Blue = 0x0000FF, White = 0xFFFFFF, Black = 0;

// One file and what both readers must make of it. The pixels serve both tests, so a row can list
// them though one reader refuses the file: the core header stops the background reader, yet the
// face reader must give W K K W.
struct ReaderCase {
    const char* name;
    BmpFile file;
    BackgroundStep background;     // the step the background reader ends at
    int paletteEntries;            // of the background palette, when it reads the file
    bool face;                     // the face reader takes the file apart
    std::vector<uint32_t> pixels;  // rows from the top; empty: neither reader makes a picture
};
// GoogleTest finds this overload by argument lookup and prints the row's name for a failing case,
// in place of the struct's raw bytes.
void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }

// Width and height stay at BmpFile's default of 2. Pixels go into the file as given, so for
// uncompressed data the caller pads each row to four bytes.
BmpFile Two(int bpp, std::vector<uint32_t> palette, std::vector<uint8_t> pixels) {
    BmpFile f;
    f.bitsPerPixel = bpp;
    f.palette = std::move(palette);
    f.pixels = std::move(pixels);
    return f;
}
BmpFile With(BmpFile f, void (*change)(BmpFile&)) {
    change(f);
    return f;
}

// A 2 × 2 picture whose bottom row is stored first: black white, then white black on top.
BmpFile OneBit() { return Two(1, {Black, White}, {0x40, 0, 0, 0, 0x80, 0, 0, 0}); }
// Bottom row 0 1 with two bytes of padding, then top row 1 0: from the top, green red, red green.
BmpFile EightBits() { return Two(8, {Red, Green}, {0, 1, 0, 0, 1, 0, 0, 0}); }
BmpFile FourBits() {
    // Two pixels to a byte, high half first: 0x12 0x00 gives indices 1, 2, 0 and a spare half, and
    // two more bytes fill the row to four.
    BmpFile f = Two(4, {Red, Green, Blue}, {0x12, 0x00, 0, 0});
    f.width = 3;
    f.height = 1;
    return f;
}
BmpFile Rle8() {
    // A run of four pixels of index 1 and an end of line make the bottom row; four literal indices
    // 0 1 1 0 make the top row, and 0 1 ends the picture.
    BmpFile f = Two(8, {Red, Green}, {4, 1, 0, 0, 0, 4, 0, 1, 1, 0, 0, 1});
    f.width = 4;
    f.compression = 1;
    f.coloursUsed = 2;
    return f;
}

// The cut points add up the file header of 14 bytes, the info header of 40, two palette entries of
// 4 and some pixel bytes: with 2 of those left, only the bottom row's 0 1 survives. Where the
// colour count is 0, the background palette has 2^bits entries, 16 or 256, however few the file
// holds.
std::vector<ReaderCase> Cases() {
    // clang-format off
    return {
        {"1 bit", OneBit(), BackgroundRead, 2, true, {W, K, K, W}},
        {"1 bit, 2 colours used", With(OneBit(), [](BmpFile& f) { f.coloursUsed = 2; }), BackgroundRead, 2, true, {W, K, K, W}},
        {"4 bits", FourBits(), BackgroundRead, 16, true, {G, B, R}},
        {"4 bits, 3 colours used", With(FourBits(), [](BmpFile& f) { f.coloursUsed = 3; }), BackgroundRead, 3, true, {G, B, R}},
        {"8 bits", EightBits(), BackgroundRead, 256, true, {G, R, R, G}},
        {"8 bits, 2 colours used, top-down", With(EightBits(), [](BmpFile& f) { f.coloursUsed = 2; f.height = -2; }),
         BackgroundRead, 2, true, {R, G, G, R}},
        {"RLE8", Rle8(), BackgroundRead, 2, true, {R, G, G, R, G, G, G, G}},
        {"RLE4", With(Two(4, {Red, Green, Blue}, {5, 0x12, 0, 1}), [](BmpFile& f) { f.width = 5; f.height = 1; f.compression = 2; f.coloursUsed = 3; }),
         BackgroundRead, 3, true, {G, B, G, B, G}},
        {"32 bits", With(Two(32, {}, {0, 0, 255, 0, 255, 0, 0, 0}), [](BmpFile& f) { f.height = 1; }), BackgroundRead, 0, true, {R, B}},
        // Pixel data short of the picture are zeros, index 0 of the palette.
        {"8 bits cut in the first row", With(EightBits(), [](BmpFile& f) { f.coloursUsed = 2; f.cutAt = 14 + 40 + 8 + 2; }),
         BackgroundRead, 2, true, {R, R, R, G}},
        {"RLE8 cut after the first row", With(Rle8(), [](BmpFile& f) { f.cutAt = 14 + 40 + 8 + 4; }), BackgroundRead, 2, true,
         {R, R, R, R, G, G, G, G}},
        // ... but a picture has at most 255 pixels for each byte of pixel data in the file.
        {"RLE8 of one end, 510 pixels", With(Rle8(), [](BmpFile& f) { f.pixels = {0, 1}; f.width = 510; f.height = 1; }),
         BackgroundRead, 2, true, std::vector<uint32_t>(510, R)},
        {"RLE8 of one end, 511 pixels", With(Rle8(), [](BmpFile& f) { f.pixels = {0, 1}; f.width = 511; f.height = 1; }),
         BackgroundNoBitmap, 0, true, {}},
        {"16384 x 4096 from 8 bytes", With(EightBits(), [](BmpFile& f) { f.width = 16384; f.height = 4096; }),
         BackgroundNoBitmap, 0, true, {}},
        {"core header", With(OneBit(), [](BmpFile& f) { f.core = true; }), BackgroundCore, 0, true, {W, K, K, W}},
        {"24 bits", With(Two(24, {}, {0, 0, 255, 0, 255, 0, 0, 0}), [](BmpFile& f) { f.width = 1; }), BackgroundTrueColour, 0, true, {B, R}},
        {"no file header", With(EightBits(), [](BmpFile& f) { f.fileHeader = false; f.coloursUsed = 2; }), BackgroundNotBmp, 0, true,
         {G, R, R, G}},
        {"header of 108 bytes", With(EightBits(), [](BmpFile& f) { f.headerSize = 108; f.coloursUsed = 2; }), BackgroundRead, 2, false,
         {G, R, R, G}},
        {"a file size of 65 MiB", With(OneBit(), [](BmpFile& f) { f.fileSizeField = 65 << 20; }), BackgroundNoBuffer, 0, true, {W, K, K, W}},
        {"20000 pixels wide", With(OneBit(), [](BmpFile& f) { f.width = 20000; }), BackgroundNoBitmap, 0, false, {}},
        {"no width", With(OneBit(), [](BmpFile& f) { f.width = 0; }), BackgroundNoBitmap, 0, true, {}},
        {"an unknown compression", With(EightBits(), [](BmpFile& f) { f.compression = 7; }), BackgroundNoBitmap, 0, true, {}},
        {"4 billion colours used", With(EightBits(), [](BmpFile& f) { f.coloursUsed = 0xFFFFFFFF; }), BackgroundRead, 0xFFFF, false,
         {G, R, R, G}},
        {"only the file header", With(OneBit(), [](BmpFile& f) { f.cutAt = 14; }), BackgroundNoBitmap, 0, false, {}},
        {"not even the file header", With(OneBit(), [](BmpFile& f) { f.cutAt = 10; }), BackgroundNotBmp, 0, false, {}},
    };
    // clang-format on
}

// Copies width × height values in one stretch, so rows must lie without gaps; b must not be null,
// which the tests assert first.
std::vector<uint32_t> Pixels(const Bitmap* b) {
    return std::vector<uint32_t>(b->pixels, b->pixels + b->width * b->height);
}

class BmpReaders : public testing::TestWithParam<ReaderCase> {};

TEST_P(BmpReaders, BackgroundStepPaletteAndPixels) {
    const ReaderCase& c = GetParam();
    std::vector<uint8_t> bytes = c.file.Bytes();
    BmpPicture picture;
    ASSERT_EQ(ReadBackgroundBmp(bytes.data(), bytes.size(), &picture), c.background);
    // Frees the bitmap on every way out from here, also when a later ASSERT returns early.
    std::unique_ptr<Bitmap, void (*)(Bitmap*)> owned(picture.bitmap, DestroyBitmap);
    if (c.background != BackgroundRead) {
        EXPECT_EQ(picture.bitmap, nullptr);
        return;
    }
    ASSERT_TRUE(picture.bitmap);
    EXPECT_EQ(int(picture.palette.colours.size()), c.paletteEntries);
    EXPECT_EQ(picture.width, c.file.width);
    // A top-down file stores a negative height, -2 in the table; this reader reports 2, while the
    // face reader below keeps the sign.
    EXPECT_EQ(picture.height, std::abs(c.file.height));
    EXPECT_EQ(Pixels(picture.bitmap), c.pixels);
}

TEST_P(BmpReaders, FaceReadsWhatItCan) {
    const ReaderCase& c = GetParam();
    std::vector<uint8_t> bytes = c.file.Bytes();
    BmpPicture picture;
    ASSERT_EQ(ReadFaceBmp(bytes.data(), bytes.size(), &picture), c.face);
    std::unique_ptr<Bitmap, void (*)(Bitmap*)> owned(picture.bitmap, DestroyBitmap);
    if (!c.face) return;
    EXPECT_EQ(picture.width, c.file.width);
    EXPECT_EQ(picture.height, c.file.height);
    // Taking the file apart and making a bitmap are separate results: for a width of 0 the reader
    // returns true, yet the bitmap stays null.
    if (c.pixels.empty()) {
        EXPECT_EQ(picture.bitmap, nullptr);
        return;
    }
    ASSERT_TRUE(picture.bitmap);
    EXPECT_EQ(Pixels(picture.bitmap), c.pixels);
}

// Test names may hold only letters, digits and underscores, so the index stands in for the row's
// name. A row put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Files, BmpReaders, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<ReaderCase>& i) { return "case" + std::to_string(i.index); });

// The palette takes the colours of the table, in order; entries past the 256 held are black.
TEST(BackgroundPalette, ComesFromTheColourTable) {
    BmpFile f = Two(8, {Red, Green, Blue}, {0, 1, 2, 0, 0, 1, 2, 0});
    f.width = 3;
    // The header claims 300 colours though the table holds three; the palette must still get 300
    // entries, or index 299 below could not be read.
    f.coloursUsed = 300;
    std::vector<uint8_t> bytes = f.Bytes();
    BmpPicture picture;
    ASSERT_EQ(ReadBackgroundBmp(bytes.data(), bytes.size(), &picture), BackgroundRead);
    std::unique_ptr<Bitmap, void (*)(Bitmap*)> owned(picture.bitmap, DestroyBitmap);
    ASSERT_EQ(picture.palette.colours.size(), 300u);
    // The inner parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(picture.palette.colours[0], (Rgb{255, 0, 0}));
    EXPECT_EQ(picture.palette.colours[2], (Rgb{0, 0, 255}));
    EXPECT_EQ(picture.palette.colours[299], (Rgb{0, 0, 0}));
}

TEST(BmpReaders, NothingOrTooLittleIsNoPicture) {
    // Sixteen bytes are more than a file header's 14, so the background reader is tested on the
    // signature, not the length; the size of 1 below ends inside the signature.
    const uint8_t gif[] = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    BmpPicture picture;
    EXPECT_EQ(ReadBackgroundBmp(nullptr, 0, &picture), BackgroundNotBmp);
    EXPECT_EQ(ReadBackgroundBmp(gif, sizeof gif, &picture), BackgroundNotBmp);
    EXPECT_EQ(ReadBackgroundBmp(gif, 1, &picture), BackgroundNotBmp);
    EXPECT_FALSE(ReadFaceBmp(nullptr, 0, &picture));
    EXPECT_FALSE(ReadFaceBmp(gif, sizeof gif, &picture));
}

}  // namespace

// PNG files written from bitmaps, read back with zlib.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "gfx_test_bitmaps.h"
#include "platform/system.h"

namespace {
// Saves small bitmaps as PNG and takes the file apart by hand: fixed header fields first, then
// chunk by chunk, until the unpacked image data can be compared with the bytes the pixels should
// give. BigEndian reads the numbers, which PNG stores high byte first. A second test covers saves
// that must report failure.
uint32_t BigEndian(const unsigned char* p) { return uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }

TEST(PngWrite, PixelsComeBackWithAlpha) {
    BitmapPtr b{CreateBitmap(3, 2)};
    // Alpha is the top byte here but comes last in the file: 0x80405060 is stored as 40 50 60 80,
    // its colours not scaled by alpha.
    uint32_t pixels[6] = {0xFF102030, 0x80405060, 0x00000000, 0xFFFFFFFF, 0xFF000000, 0x7F010203};
    std::copy(pixels, pixels + 6, b->pixels);
    std::string path = testing::TempDir() + "gfx_png_write_" + std::to_string(getpid()) + ".png";
    ASSERT_TRUE(SaveBitmapPng(b.get(), path.c_str()));
    std::vector<unsigned char> file;
    ASSERT_TRUE(ReadWholeFile(path.c_str(), &file));
    std::remove(path.c_str());
    // 8 bytes of signature and 25 of header chunk, so the fixed offsets below are in range.
    ASSERT_GT(file.size(), 33u);
    EXPECT_EQ(0, std::memcmp(file.data(), "\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(0, std::memcmp(file.data() + 12, "IHDR", 4));
    EXPECT_EQ(BigEndian(file.data() + 16), 3u);
    EXPECT_EQ(BigEndian(file.data() + 20), 2u);
    // 8 bits per channel, then colour type 6, which is RGB with alpha.
    EXPECT_EQ(file[24], 8);
    EXPECT_EQ(file[25], 6);
    // Walk the chunks, checking each CRC, gathering the image data.
    std::vector<unsigned char> packed;
    size_t at = 8;
    bool ended = false;
    while (at + 12 <= file.size()) {
        uint32_t length = BigEndian(file.data() + at);
        ASSERT_LE(at + 12 + length, file.size());
        // The CRC covers the type and the data but not the length field.
        uLong crc = crc32(0, file.data() + at + 4, length + 4);
        EXPECT_EQ(crc, BigEndian(file.data() + at + 8 + length));
        std::string type(reinterpret_cast<const char*>(file.data() + at + 4), 4);
        // Image data may be split over several chunks that form one zlib stream.
        if (type == "IDAT") packed.insert(packed.end(), file.data() + at + 8, file.data() + at + 8 + length);
        if (type == "IEND") ended = true;
        at += 12 + length;
    }
    EXPECT_TRUE(ended);
    // Each row starts with a filter byte: 2 × (1 + 12) = 26 bytes.
    std::vector<unsigned char> raw(2 * (1 + 3 * 4));
    uLongf rawSize = raw.size();
    ASSERT_EQ(uncompress(raw.data(), &rawSize, packed.data(), packed.size()), Z_OK);
    ASSERT_EQ(rawSize, raw.size());
    // clang-format off
    const unsigned char expected[] = {0, 0x10, 0x20, 0x30, 0xFF, 0x40, 0x50, 0x60, 0x80, 0, 0, 0, 0,
                                      0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0xFF, 1, 2, 3, 0x7F};
    // clang-format on
    EXPECT_EQ(std::vector<unsigned char>(expected, expected + sizeof expected), raw);
}

TEST(PngWrite, RefusesWhatCannotBeWritten) {
    BitmapPtr b{CreateBitmap(2, 2)};
    BitmapPtr empty{CreateBitmap(0, 3)};
    EXPECT_FALSE(SaveBitmapPng(b.get(), "/nonexistent-directory/x.png"));
    EXPECT_FALSE(SaveBitmapPng(empty.get(), (testing::TempDir() + "gfx_empty.png").c_str()));
    EXPECT_FALSE(SaveBitmapPng(nullptr, (testing::TempDir() + "gfx_null.png").c_str()));
}
}  // namespace

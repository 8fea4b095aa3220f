// The built-in pictures: every name the game loads is found and is a BMP of the right shape.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>
#include "resources/resource.h"

namespace {

// Builds the value byte by byte, lowest first, so neither alignment nor the host's byte order
// matters. The top byte is made unsigned before its shift, since a byte of 0x80 or more shifted by
// 24 does not fit a signed int.
uint32_t U32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t U16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

// The fields fill up as ParseBmp goes along, so they mean something only once ok is true. The data
// pointer borrows the caller's bytes and must not outlive them.
struct BmpInfo {
    bool ok = false;
    int width = 0, height = 0, bits = 0;
    uint32_t pixelOffset = 0, colours = 0;
    const unsigned char* data = nullptr;
};

// Reads the headers of an uncompressed BMP, checking that every part lies inside the data.
BmpInfo ParseBmp(const unsigned char* d, size_t size) {
    BmpInfo b;
    // The size test has to come first: it stops the header reads here and below from running past
    // the 54 bytes of the two headers. The length stored in the file must equal the resource's
    // size exactly, so trailing bytes are refused too.
    if (size < 54 || d[0] != 'B' || d[1] != 'M' || U32(d + 2) != size || U32(d + 14) != 40) return b;
    b.width = int(U32(d + 18));
    b.height = int(U32(d + 22));
    b.bits = U16(d + 28);
    b.pixelOffset = U32(d + 10);
    b.colours = U32(d + 46);
    // A negative height marks a BMP stored top row first. Refusing it here is what lets AlphaAt
    // count on bottom-up rows.
    if (U16(d + 26) != 1 || U32(d + 30) != 0 || b.width <= 0 || b.height <= 0) return b;
    // A colour count of zero stands for the full palette of that depth, 256 entries at 8 bits.
    // Depths above 8 carry no palette.
    uint32_t palette = b.bits <= 8 ? (b.colours ? b.colours : 1u << b.bits) : 0;
    // Rows are padded to whole 4-byte words: 41 pixels at 8 bits are 328 bits, which round up to
    // 11 words, or 44 bytes.
    size_t stride = (size_t(b.width) * b.bits + 31) / 32 * 4;
    if (b.pixelOffset < 54 + 4 * palette || b.pixelOffset + stride * b.height > size) return b;
    b.data = d;
    b.ok = true;
    return b;
}

// The alpha byte of pixel (x, y), counted from the top, of a 32-bit bottom-up BMP.
int AlphaAt(const BmpInfo& b, int x, int y) {
    // The last stored row is the top one, so y = 0 in a 32 by 32 picture starts 31 * 128 = 3968
    // bytes into the pixels. The row length needs no padding term because 32-bit pixels already
    // fill whole words.
    const unsigned char* row = b.data + b.pixelOffset + size_t(b.height - 1 - y) * b.width * 4;
    return row[x * 4 + 3];
}

// The first entry of bits has a second use: the bitmap reader test takes 32 there to mean a
// picture with transparency.
struct Expected {
    std::string name;
    int width, height;
    std::vector<int> bits;  // the depths allowed
};

std::vector<Expected> EveryBuiltInPicture() {
    std::vector<Expected> all;
    char name[16];
    for (int month = 1; month <= 12; ++month) {
        for (int rank = 0; rank < 4; ++rank) {
            // Month and rank share the three digits, so the names run from HANA010 for month 1,
            // rank 0 to HANA123 for month 12, rank 3.
            std::snprintf(name, sizeof name, "HANA%03d", month * 10 + rank);
            all.push_back({name, 40, 62, {8, 24}});
        }
    }
    for (int i = 0; i < 25; ++i) {
        std::snprintf(name, sizeof name, "FACE%03d", i);
        all.push_back({name, 40, 62, {8, 24}});
    }
    for (int i = 0; i < 8; ++i) {
        std::snprintf(name, sizeof name, "GARA%03d", i);
        all.push_back({name, 40, 62, {8, 24}});
    }
    for (int i = 1; i <= 6; ++i) {
        std::snprintf(name, sizeof name, "SAI%03d", i);
        all.push_back({name, 32, 32, {32}});
    }
    all.push_back({"HanaIcon", 32, 32, {32}});
    all.push_back({"Hanacur", 32, 32, {32}});
    all.push_back({"TITLE", 256, 150, {1}});
    all.push_back({"TITLE_EN", 256, 150, {1}});
    return all;
}

TEST(BuiltInPictures, EveryNameIsAReadableBmpOfItsSize) {
    for (const Expected& e : EveryBuiltInPicture()) {
        SCOPED_TRACE(e.name);
        const Resource* r = FindResource(e.name.c_str());
        ASSERT_NE(r, nullptr);
        BmpInfo b = ParseBmp(r->data, r->size);
        ASSERT_TRUE(b.ok);
        EXPECT_EQ(b.width, e.width);
        EXPECT_EQ(b.height, e.height);
        EXPECT_NE(std::find(e.bits.begin(), e.bits.end(), b.bits), e.bits.end()) << b.bits << " bits";
    }
}

TEST(BuiltInPictures, LookupIgnoresCaseAndRefusesOtherNames) {
    const Resource* upper = FindResource("HANA010");
    ASSERT_NE(upper, nullptr);
    // The pointers themselves are compared: both spellings must lead to the same entry, not merely
    // to equal bytes.
    EXPECT_EQ(FindResource("hana010"), upper);
    EXPECT_EQ(FindResource("HANAICON"), FindResource("HanaIcon"));
    // Mostly names just outside the valid ranges, such as rank 4 of month 1, month 13, month 0 and
    // the number after the last face, followed by names a digit too short or too long.
    for (const char* name : {"HANA014", "HANA130", "HANA000", "FACE025", "GARA008", "SAI000", "SAI007", "DE_BACK",
                             "HANA01", "HANA0100", ""}) {
        EXPECT_EQ(FindResource(name), nullptr) << name;
    }
    EXPECT_EQ(FindResource(nullptr), nullptr);
}

TEST(BuiltInPictures, DiceIconAndPointerAreTransparentOutsideTheirShape) {
    for (const char* name : {"SAI001", "SAI002", "SAI003", "SAI004", "SAI005", "SAI006", "HanaIcon", "Hanacur"}) {
        SCOPED_TRACE(name);
        const Resource* r = FindResource(name);
        ASSERT_NE(r, nullptr);
        BmpInfo b = ParseBmp(r->data, r->size);
        ASSERT_TRUE(b.ok);
        ASSERT_EQ(b.bits, 32);
        int clear = 0, solid = 0;
        // Only a fully transparent pixel counts as clear; a partly transparent edge pixel counts
        // as solid.
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x) (AlphaAt(b, x, y) == 0 ? clear : solid) += 1;
        EXPECT_GT(clear, 0);
        EXPECT_GT(solid, 100);
    }
    // dice are square: their corners are cut away, their middle is solid
    BmpInfo die = ParseBmp(FindResource("SAI003")->data, FindResource("SAI003")->size);
    EXPECT_EQ(AlphaAt(die, 0, 0), 0);
    EXPECT_EQ(AlphaAt(die, 31, 31), 0);
    EXPECT_EQ(AlphaAt(die, 16, 16), 255);
    // the pointer's hot spot lies on the arrow itself
    BmpInfo cur = ParseBmp(FindResource("Hanacur")->data, FindResource("Hanacur")->size);
    EXPECT_EQ(AlphaAt(cur, HanacurHotX, HanacurHotY), 255);
    EXPECT_EQ(AlphaAt(cur, 31, 0), 0);
}

// The Japanese title and the one in Latin letters: black lettering on white, each its own.
TEST(BuiltInPictures, TitlesAreTwoColourWithTheirOwnLettering) {
    std::vector<std::vector<bool>> lettering;
    for (const char* name : {"TITLE", "TITLE_EN"}) {
        SCOPED_TRACE(name);
        const Resource* r = FindResource(name);
        ASSERT_NE(r, nullptr);
        BmpInfo b = ParseBmp(r->data, r->size);
        ASSERT_TRUE(b.ok);
        ASSERT_EQ(b.bits, 1);
        // With a 40-byte info header the palette starts right after byte 54, four bytes an entry.
        // The masks below drop each entry's fourth byte, which is no part of the colour.
        const unsigned char* pal = r->data + 54;
        EXPECT_EQ(U32(pal) & 0xFFFFFF, 0u);             // entry 0 black: the lettering
        EXPECT_EQ(U32(pal + 4) & 0xFFFFFF, 0xFFFFFFu);  // entry 1 white: the rest
        size_t stride = (256 + 31) / 32 * 4;
        std::vector<bool> black;
        // Eight pixels share a byte, the leftmost in the highest bit: x = 10 is read from byte 1
        // after a shift of 5. A clear bit selects palette entry 0 and so counts as black. Rows are
        // taken in stored order, which suits both the count and the comparison because both titles
        // are read alike.
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 256; ++x)
                black.push_back(!((r->data[b.pixelOffset + y * stride + x / 8] >> (7 - x % 8)) & 1));
        const long count = std::count(black.begin(), black.end(), true);
        // Of the 38400 pixels, more than 1920 and fewer than 19200 must be black, which rules out
        // a blank picture and an inverted one.
        EXPECT_GT(count, 256 * 150 / 20);
        EXPECT_LT(count, 256 * 150 / 2);
        lettering.push_back(black);
    }
    ASSERT_EQ(lettering.size(), 2u);
    EXPECT_NE(lettering[0], lettering[1]);
}

}  // namespace

#include "platform/canvas.h"

namespace {

// The pictures as the game sees them: through the layer's BMP reader.
TEST(BuiltInPictures, TheBitmapReaderDecodesEveryOneWithItsTransparency) {
    for (const Expected& e : EveryBuiltInPicture()) {
        SCOPED_TRACE(e.name);
        const Resource* r = FindResource(e.name.c_str());
        ASSERT_NE(r, nullptr);
        Bitmap* b = LoadBmp(r->data, r->size);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->width, e.width);
        EXPECT_EQ(b->height, e.height);
        // a point inside the shape: the middle, or for the pointer its hot spot
        int x = e.name == "Hanacur" ? HanacurHotX : e.width / 2, y = e.name == "Hanacur" ? HanacurHotY : e.height / 2;
        // Decoded pixels hold alpha in their top byte, and rows follow each other without padding,
        // so y * width + x finds the point.
        uint32_t corner = b->pixels[0] >> 24, middle = b->pixels[y * e.width + x] >> 24;
        // Pictures stored without an alpha channel must come out of the reader fully opaque, even
        // in the corner.
        if (e.bits[0] == 32) EXPECT_EQ(corner, 0u) << "transparent outside the shape";
        else EXPECT_EQ(corner, 255u);
        EXPECT_EQ(middle, 255u);
        // The bitmap belongs to the caller, so each pass releases its own.
        DestroyBitmap(b);
    }
}

}  // namespace

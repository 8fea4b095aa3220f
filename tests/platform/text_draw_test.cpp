// Text on a canvas: font metrics, glyph cells, colours, missing characters, clipping.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "gfx_test_bitmaps.h"
#include "platform/canvas_state.h"
#include "platform/cp932.h"
#include "platform/font_glyphs.h"

namespace {
// Each test draws CP932 text onto a 64 by 20 bitmap and reads the result back, as a count of ink
// pixels, as a picture made of characters, or straight from the rows of single glyphs. The loaded
// font is shared by the whole program and outlives a test, while bitmap and canvas are made anew
// for each one. The later tests load other font files, so their fixture must load the usual font
// again before the next test draws. Tests whose font packages are not installed are skipped.
const Rgb Ink{255, 255, 0}, Paper{0, 0, 128};

// The canvas is built on the bitmap, so the bitmap has to be declared first: members are made in
// order of declaration and destroyed in reverse.
struct TextFixture : ::testing::Test {
    BitmapPtr bitmap{CreateBitmap(64, 20)};
    CanvasPtr canvas{CanvasOnBitmap(bitmap.get())};
    static void SetUpTestSuite() { ASSERT_TRUE(LoadFont()) << "no Japanese font installed"; }
    // Right and bottom edges are exclusive, so neighbouring cells share no pixel. Only the exact
    // ink colour counts; paper and black do not.
    int InkIn(Rect r) {
        int n = 0;
        for (int y = r.top; y < r.bottom; y++)
            for (int x = r.left; x < r.right; x++) n += PixelAt(bitmap.get(), x, y) == Argb(Ink);
        return n;
    }
};

TEST_F(TextFixture, ShinonomeGivesEightBySixteenGlyphsOnEighteenPixelLines) {
    EXPECT_STREQ(FontName(), "Shinonome");
    EXPECT_EQ(FontCharWidth(), 8);
    EXPECT_EQ(FontLineHeight(), 18);
    EXPECT_EQ(FontLeading(), 2);
}

TEST_F(TextFixture, EveryByteIsOneCell) {
    SetTextColour(canvas.get(), Ink);
    // "A", then the double-byte "花" over two cells, then the half-width "ｶ".
    DrawText(canvas.get(), 0, 0, "A花ｶ");
    EXPECT_GT(InkIn(Rect{0, 0, 8, 16}), 5);
    // The kanji fills columns 8 to 23; each half is checked by itself, so a glyph cut to one cell
    // would fail here or on the next line.
    EXPECT_GT(InkIn(Rect{8, 0, 16, 16}), 5);
    EXPECT_GT(InkIn(Rect{16, 0, 24, 16}), 5);
    EXPECT_GT(InkIn(Rect{24, 0, 32, 16}), 3);
    // The text is 1 + 2 + 1 = 4 bytes, and 4 cells of 8 pixels end at column 32.
    EXPECT_EQ(InkIn(Rect{32, 0, 64, 20}), 0);
    EXPECT_EQ(InkIn(Rect{0, 16, 64, 20}), 0);
}

TEST_F(TextFixture, OpaqueBackgroundFillsTheCellsTransparentLeavesThem) {
    SetTextColour(canvas.get(), Ink);
    SetTextBackground(canvas.get(), Paper, true);
    DrawText(canvas.get(), 8, 2, "a ", 2);
    int paper = 0;
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 64; x++) paper += PixelAt(bitmap.get(), x, y) == Argb(Paper);
    // Two cells of 8 columns by 18 rows make 288 pixels, each either paper or ink. Starting at row
    // 2 the cells end exactly at the bitmap's row 20, so nothing is lost to clipping.
    EXPECT_EQ(paper + InkIn(Rect{0, 0, 64, 20}), 16 * FontLineHeight());  // the leading too
    EXPECT_EQ(PixelAt(bitmap.get(), 7, 2), 0xFF000000u);
    SetTextBackground(canvas.get(), Paper, false);
    // Clears the paper of the first half, which would otherwise still lie under the blank drawn
    // next.
    FillRect(canvas.get(), Rect{0, 0, 64, 20}, Rgb{});
    DrawText(canvas.get(), 0, 0, " ");
    EXPECT_EQ(PixelAt(bitmap.get(), 3, 8), 0xFF000000u);
}

// Bit x of a glyph row is pixel x from the left: the L's stem stands left, its foot runs right;
// the ｱ's top bar reaches the cell's left edge.
TEST_F(TextFixture, GlyphsStandTheRightWayRound) {
    const Glyph& l = GlyphOf('L');
    // Bit 1 is column 1. A mirrored glyph would give 0b01000000 here, whereas the foot in row 13
    // reads the same both ways and could not show the mistake.
    EXPECT_EQ(l.rows[1], 0b00000010u);
    EXPECT_EQ(l.rows[12], 0b00000010u);
    EXPECT_EQ(l.rows[13], 0b01111110u);
    EXPECT_EQ(l.rows[14], 0u);
    const Glyph& a = GlyphOf(0xB1);
    EXPECT_EQ(a.rows[2], 0b01111111u);
    EXPECT_EQ(a.rows[13], 0b00000001u);
}

TEST_F(TextFixture, WaveDashAndSymbolsHaveGlyphs) {
    // ～ (0x8160) through JIS row 1; ① (0x8740, NEC row 13) and the IBM kanji 0xFA40 from the
    // Unicode font; the user-defined area has no glyph and shows the empty box.
    const Glyph& box = GlyphOf(0xF040);
    for (unsigned code : {0x8160u, 0x8740u, 0xFA40u, 0x82A0u}) {
        const Glyph& g = GlyphOf(code);
        int bits = 0;
        for (uint32_t row : g.rows) bits += __builtin_popcount(row);
        EXPECT_GT(bits, 4) << std::hex << code;
        // The box has more than four bits itself and would pass the count above, so the glyph must
        // also differ from it.
        EXPECT_NE(std::equal(g.rows, g.rows + 16, box.rows), true) << std::hex << code;
    }
}

TEST_F(TextFixture, MissingCharacterIsAnEmptyBox) {
    SetTextColour(canvas.get(), Ink);
    DrawText(canvas.get(), 0, 0, "\xF0\x80");  // user-defined character: no font has it
    std::string box = Picture(bitmap.get(), Rect{0, 0, 16, 16}, Argb(Ink));
    // A picture row is 16 characters and a line break, 17 in all; this takes rows 0 to 2, and the
    // check below takes row 8, where only the box's sides show.
    EXPECT_EQ(box.substr(0, 17 * 3),
              "................\n"
              "................\n"
              ".##############.\n");
    EXPECT_EQ(box.substr(17 * 8, 17), ".#............#.\n");
}

TEST_F(TextFixture, CutLeadByteAndLengthAreRespected) {
    SetTextColour(canvas.get(), Ink);
    DrawText(canvas.get(), 0, 0, "AB", 1);
    EXPECT_EQ(InkIn(Rect{8, 0, 16, 16}), 0);
    DrawText(canvas.get(), 16, 0, "\x89", -1);  // a lead byte with nothing after it: a box
    EXPECT_GT(InkIn(Rect{16, 0, 24, 16}), 10);
    EXPECT_EQ(InkIn(Rect{24, 0, 32, 16}), 0);
    EXPECT_EQ(CharBytes("\x89\xd4"), 2);
    // A lead byte before the terminating zero counts as one byte, so stepping through a string by
    // this value does not jump over its end.
    EXPECT_EQ(CharBytes("\x89"), 1);
    EXPECT_EQ(CharBytes("\xb6"), 1);
}

TEST_F(TextFixture, ClippedToTheCanvas) {
    SetTextColour(canvas.get(), Ink);
    // The first M fills columns 4 to 11, so the clip ends just where the second begins and the
    // other three must leave no ink.
    canvas->clip = Rect{0, 0, 12, 20};
    DrawText(canvas.get(), 4, 0, "MMMM");
    EXPECT_EQ(InkIn(Rect{12, 0, 64, 20}), 0);
    EXPECT_GT(InkIn(Rect{4, 0, 12, 16}), 0);
    // These three calls have no expectation of their own; they only have to return.
    DrawText(canvas.get(), -100000, -100000, "text");
    DrawText(nullptr, 0, 0, "x");
    DrawText(canvas.get(), 0, 0, nullptr);
}
// The second choice and the last resort; each test puts the usual font back.
struct FontChoiceFixture : TextFixture {
    // Runs after a skipped or failed test body too, so a replaced font does not reach the next
    // test.
    void TearDown() override { ASSERT_TRUE(LoadFont()); }
};

TEST_F(FontChoiceFixture, UnifontWhenShinonomeIsMissing) {
    FontFiles unifontOnly = {"/nonexistent/shnmk16.pcf.gz", nullptr, nullptr,
                             "/usr/share/fonts/opentype/unifont/unifont_jp.otf"};
    // Held by value, so that loading another font cannot change what is compared below.
    const Glyph shinonome = GlyphOf(0x89D4);  // 花, drawn before the font changes
    if (!LoadFontFiles(unifontOnly)) GTEST_SKIP() << "fonts-unifont is not installed";
    EXPECT_STREQ(FontName(), "Unifont");
    EXPECT_NE(std::memcmp(GlyphOf(0x89D4).rows, shinonome.rows, sizeof shinonome.rows), 0) << "drawn anew";
    EXPECT_EQ(FontCharWidth(), 8);
    EXPECT_EQ(FontLineHeight(), 18);
    SetTextColour(canvas.get(), Ink);
    DrawText(canvas.get(), 0, 0, "花～ｶ");
    EXPECT_GT(InkIn(Rect{0, 0, 16, 16}), 20);
    EXPECT_GT(InkIn(Rect{16, 0, 32, 16}), 4);
    EXPECT_GT(InkIn(Rect{32, 0, 40, 16}), 4);
}

TEST_F(FontChoiceFixture, NoFontAtAllIsReportedAndDrawsBoxes) {
    FontFiles none = {"/nonexistent/a", "/nonexistent/b", nullptr, "/nonexistent/c"};
    EXPECT_FALSE(LoadFontFiles(none));
    EXPECT_STREQ(FontName(), "none");
    EXPECT_EQ(FontCharWidth(), 8);
    EXPECT_EQ(FontLineHeight(), 18);
    EXPECT_EQ(FontLeading(), 2);
    SetTextColour(canvas.get(), Ink);
    DrawText(canvas.get(), 0, 0, "A");
    // Row 2 is the box's top edge, here one cell wide: six pixels with a blank column on either
    // side.
    EXPECT_EQ(Picture(bitmap.get(), Rect{0, 2, 8, 3}, Argb(Ink)), ".######.\n");
}

// The unpacked size at the end of a gzip file is only the last part's: a font packed in two
// parts still loads whole, and a cut file is no font.
TEST_F(FontChoiceFixture, PackedFontLoadsWholeWhateverItsSizeFieldSays) {
    const char* kanji = "/usr/share/fonts/X11/misc/shnmk16.pcf.gz";
    const char* latin = "/usr/share/fonts/X11/misc/shnm8x16a.pcf.gz";
    gzFile in = gzopen(kanji, "rb");
    if (!in) GTEST_SKIP() << "xfonts-shinonome is not installed";
    std::vector<unsigned char> font(1 << 21);
    int size = gzread(in, font.data(), unsigned(font.size()));
    gzclose(in);
    // Also catches the -1 that gzread returns on an error.
    ASSERT_GT(size, 1000);
    SetTextColour(canvas.get(), Ink);
    DrawText(canvas.get(), 0, 0, "花札");
    std::string usual = Picture(bitmap.get(), Rect{0, 0, 32, 16}, Argb(Ink));

    // The process id keeps test runs going on at the same time from writing each other's files.
    std::string base = testing::TempDir() + "gfx_packed_font_" + std::to_string(getpid());
    std::string twoParts = base + "_two.pcf.gz", cut = base + "_cut.pcf.gz";
    for (int part = 0; part < 2; part++) {
        // Appending starts a second gzip member in the same file, with a size field of its own.
        gzFile out = gzopen(twoParts.c_str(), part == 0 ? "wb" : "ab");
        ASSERT_TRUE(out);
        int half = size / 2;
        // The second part takes the odd byte: a size of 5 is split into 2 and 3, and the last size
        // field then says 3.
        ASSERT_GT(gzwrite(out, font.data() + part * half, unsigned(part == 0 ? half : size - half)), 0);
        gzclose(out);
    }
    FILE* whole = std::fopen(twoParts.c_str(), "rb");
    ASSERT_TRUE(whole);
    std::vector<char> packed(1 << 21);
    size_t packedSize = std::fread(packed.data(), 1, packed.size(), whole);
    std::fclose(whole);
    FILE* part = std::fopen(cut.c_str(), "wb");
    ASSERT_TRUE(part);
    std::fwrite(packed.data(), 1, packedSize / 3, part);
    std::fclose(part);

    // The Latin file is whole and no Unicode font is named, so nothing can stand in for the cut
    // kanji file.
    FontFiles cutFiles = {cut.c_str(), latin, nullptr, nullptr};
    EXPECT_FALSE(LoadFontFiles(cutFiles));
    FontFiles twoPartFiles = {twoParts.c_str(), latin, nullptr, nullptr};
    ASSERT_TRUE(LoadFontFiles(twoPartFiles));
    // Covers the first drawing, so the comparison cannot succeed on ink left from it.
    FillRect(canvas.get(), Rect{0, 0, 64, 20}, Paper);
    DrawText(canvas.get(), 0, 0, "花札");
    EXPECT_EQ(Picture(bitmap.get(), Rect{0, 0, 32, 16}, Argb(Ink)), usual);
    std::remove(twoParts.c_str());
    std::remove(cut.c_str());
}

// Every character's glyph from the font loaded now.
std::vector<Glyph> AllGlyphs() {
    // Holds copies in a fixed order of codes, so lists taken under different fonts can be compared
    // place by place. Double-byte codes with a negative index are left out.
    std::vector<Glyph> glyphs;
    for (unsigned code = 0; code < 0x100; code++) glyphs.push_back(GlyphOf(code));
    for (unsigned lead = 0x81; lead <= 0xFC; lead++)
        for (unsigned trail = 0x40; trail <= 0xFC; trail++)
            if (Cp932DoubleIndex(lead << 8 | trail) >= 0) glyphs.push_back(GlyphOf(lead << 8 | trail));
    return glyphs;
}

bool SameGlyphs(const std::vector<Glyph>& a, const std::vector<Glyph>& b) {
    // The loop indexes both lists by the first one's size, so unequal lengths must end here.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); i++)
        if (a[i].code != b[i].code || std::memcmp(a[i].rows, b[i].rows, sizeof a[i].rows) != 0) return false;
    return true;
}

// The build unpacks the Shinonome files beside the programs; they draw every character as the
// packed files do, and a copy that is missing or broken gives way to the packed file.
TEST_F(FontChoiceFixture, UnpackedCopiesDrawAsThePackedFilesAndGiveWayToThem) {
    const std::string dir = HANAFUDA_PROGRAM_DIR;
    // The font file lists below keep only pointers into these strings, which must therefore live
    // until the last load.
    const std::string kanji = dir + "/shnmk16.pcf", latin = dir + "/shnm8x16a.pcf", kana = dir + "/shnm8x16r.pcf";
    const FontFiles packed = {"/usr/share/fonts/X11/misc/shnmk16.pcf.gz", "/usr/share/fonts/X11/misc/shnm8x16a.pcf.gz",
                              "/usr/share/fonts/X11/misc/shnm8x16r.pcf.gz",
                              "/usr/share/fonts/opentype/unifont/unifont_jp.otf"};
    if (access(kanji.c_str(), R_OK) != 0) GTEST_SKIP() << "xfonts-shinonome was not installed at build time";
    ASSERT_TRUE(LoadFontFiles(packed));
    std::vector<Glyph> fromPacked = AllGlyphs();

    FontFiles copies = {kanji.c_str(), latin.c_str(), kana.c_str(), packed.unicode};
    ASSERT_TRUE(LoadFontFiles(copies));
    EXPECT_STREQ(FontName(), "Shinonome");
    EXPECT_TRUE(SameGlyphs(AllGlyphs(), fromPacked));

    std::string broken = testing::TempDir() + "gfx_broken_copy_" + std::to_string(getpid()) + ".pcf";
    FILE* f = std::fopen(broken.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fputs("not a font", f);
    std::fclose(f);
    // One path does not exist and two lead to a file with the wrong contents, so both ways of
    // failing are met in one load.
    FontFiles missingAndBroken = {"/nonexistent/shnmk16.pcf", broken.c_str(), broken.c_str(), packed.unicode};
    ASSERT_TRUE(LoadFontFiles(missingAndBroken, &packed));
    EXPECT_STREQ(FontName(), "Shinonome");
    EXPECT_TRUE(SameGlyphs(AllGlyphs(), fromPacked));
    // Without the packed files as second choice only the Unicode font is left. The result is not
    // checked, as that font may not be installed.
    LoadFontFiles(missingAndBroken);
    EXPECT_STRNE(FontName(), "Shinonome");
    std::remove(broken.c_str());
}

TEST_F(FontChoiceFixture, BrokenFontFileIsNoFont) {
    std::string path = testing::TempDir() + "gfx_broken_font_" + std::to_string(getpid()) + ".pcf";
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fputs("not a font", f);
    std::fclose(f);
    // The same bad file stands in all four places, the Unicode font's too, so no fallback can hide
    // the failure.
    FontFiles broken = {path.c_str(), path.c_str(), path.c_str(), path.c_str()};
    EXPECT_FALSE(LoadFontFiles(broken));
    std::remove(path.c_str());
}
}  // namespace

// Text boxes: line breaks, word wrap at blanks and between double-byte characters, alignment,
// vertical centring, mnemonics, and the size measured for them.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "gfx_test_bitmaps.h"
#include "platform/text_layout.h"

namespace {
struct TextLayoutFixture : ::testing::Test {
    static void SetUpTestSuite() { ASSERT_TRUE(LoadFont()); }
};

// The lines as text, joined by '|'.
std::string Lines(const char* text, unsigned flags, int maxCells) {
    std::string out;
    for (const TextLine& line : LayOutText(text, flags, maxCells)) {
        if (!out.empty()) out += '|';
        out.append(text + line.start, size_t(line.end - line.start));
    }
    return out;
}

TEST_F(TextLayoutFixture, LinesBreakAndWrap) {
    // clang-format off
    struct Case {
        const char* text;
        unsigned flags;
        int maxCells;
        const char* lines;
    } cases[] = {
        {"", TextWordWrap, 10, ""},
        {"one\ntwo", TextLeft, 2, "one|two"},
        {"one\r\ntwo\n", TextLeft, 10, "one|two"},
        {"a\n\nb", TextLeft, 10, "a||b"},
        {"one\ntwo", TextSingleLine, 10, "one\ntwo"},
        {"aa bb cc", TextWordWrap, 5, "aa bb|cc"},
        {"aa bb cc", TextWordWrap, 4, "aa|bb|cc"},
        {"aa    bb", TextWordWrap, 4, "aa|bb"},          // blanks at the break are not drawn
        {"abcdefgh", TextWordWrap, 3, "abc|def|gh"},     // a word wider than the box is cut
        {"[One-Two-Four]", TextWordWrap, 12, "[One-Two-|Four]"},  // after its last hyphen that fits
        {"a one-two", TextWordWrap, 8, "a|one-two"},     // a word that fits a line is not broken
        {"ab-", TextWordWrap, 2, "ab|-"},
        {"花札花札", TextWordWrap, 5, "花札|花札"},      // never inside a double-byte character
        {"花札花札", TextWordWrap, 1, "花|札|花|札"},    // one character per line at least
        {"貴方の勝ち", TextWordWrap, 6, "貴方の|勝ち"},
        {"勝ち100文", TextWordWrap, 7, "勝ち100|文"},
        {"勝ち100文", TextWordWrap, 6, "勝ち|100文"},    // digits stay together after kanji
        {"abc花", TextWordWrap, 4, "abc|花"},
        {"わしじゃ。", TextWordWrap, 8, "わし|じゃ。"},  // "ゃ" and "。" do not begin a line
        {"ｶﾀｶﾅ ﾃｷｽﾄ", TextWordWrap, 6, "ｶﾀｶﾅ|ﾃｷｽﾄ"},
    };
    // clang-format on
    for (const Case& k : cases) EXPECT_EQ(Lines(k.text, k.flags, k.maxCells), k.lines) << k.text;
}

TEST_F(TextLayoutFixture, MeasureGivesWidestLineAndHeight) {
    // clang-format off
    struct Case {
        int width;
        const char* text;
        unsigned flags;
        int widest, lines;
    } cases[] = {
        {100, "", TextWordWrap, 0, 0},
        {100, "abc", TextLeft, 24, 1},
        {8, "abc\nde", TextLeft, 24, 2},               // width ignored without wrap
        {40, "aa bb cc", TextWordWrap, 40, 2},
        {96, "一二三四五六", TextWordWrap, 96, 1},  // 12 bytes fill the 12 cells
        {96, "一二三四五六七八九十一二", TextWordWrap, 96, 2},
        {96, "一二三四五六七八九十一二三", TextWordWrap, 96, 3},
        {100, "&Ok", TextMnemonic, 16, 1},
        {100, "Gok\xf0\x44", TextLeft, 32, 1},       // a letter with a macron is one cell
        {100, "a&&b", TextMnemonic, 24, 1},
        {100, "a&&b", TextLeft, 32, 1},
    };
    // clang-format on
    ASSERT_EQ(FontLineHeight(), 18);  // 16-pixel glyphs and the leading under them
    for (const Case& k : cases)
        EXPECT_EQ(MeasureTextBox(k.width, k.text, k.flags), (Point{k.widest, k.lines * 18})) << k.text;
}

struct TextBoxFixture : TextLayoutFixture {
    BitmapPtr bitmap{CreateBitmap(64, 48)};
    CanvasPtr canvas{CanvasOnBitmap(bitmap.get())};
    const Rgb Ink{255, 255, 255};
    void SetUp() override { SetTextColour(canvas.get(), Ink); }
    // The columns and rows holding ink.
    Rect Inked() {
        Rect r{64, 48, 0, 0};
        for (int y = 0; y < 48; y++)
            for (int x = 0; x < 64; x++)
                if (PixelAt(bitmap.get(), x, y) == Argb(Ink))
                    r = Rect{std::min(r.left, x), std::min(r.top, y), std::max(r.right, x + 1),
                             std::max(r.bottom, y + 1)};
        return r;
    }
};

TEST_F(TextBoxFixture, AlignmentPlacesTheLine) {
    struct Case {
        unsigned flags;
        int left, right;  // the cells the two characters fill
    } cases[] = {{TextLeft, 0, 16}, {TextCentre, 24, 40}, {TextRight, 48, 64}};
    for (const Case& k : cases) {
        FillRect(canvas.get(), Rect{0, 0, 64, 48}, Rgb{});
        EXPECT_EQ(DrawTextBox(canvas.get(), Rect{0, 0, 64, 48}, "HH", k.flags), FontLineHeight());
        Rect inked = Inked();
        EXPECT_GE(inked.left, k.left) << k.flags;
        EXPECT_LE(inked.right, k.right) << k.flags;
        EXPECT_GT(inked.Width(), 8) << k.flags;
    }
}

TEST_F(TextBoxFixture, SingleLineCentredVerticallyAndClippedToTheBox) {
    DrawTextBox(canvas.get(), Rect{0, 8, 64, 40}, "H\nH", TextSingleLine | TextVCentre);
    Rect inked = Inked();
    EXPECT_GE(inked.top, 16);
    EXPECT_LE(inked.bottom, 32);
    FillRect(canvas.get(), Rect{0, 0, 64, 48}, Rgb{});
    EXPECT_EQ(DrawTextBox(canvas.get(), Rect{0, 0, 20, 20}, "HHHH\nHHHH", TextLeft), 2 * FontLineHeight());
    inked = Inked();
    EXPECT_LE(inked.right, 20);
    EXPECT_LE(inked.bottom, 20);
}

// The glyphs are centred, not the line with its leading: in a box exactly as high as the
// glyphs, the character is drawn whole at the box's top.
TEST_F(TextBoxFixture, CentringInAGlyphHighBoxCutsNothing) {
    int glyphs = FontLineHeight() - FontLeading();
    DrawText(canvas.get(), 0, 8, "門");
    std::string whole = Picture(bitmap.get(), Rect{0, 0, 16, 48}, Argb(Ink));
    FillRect(canvas.get(), Rect{0, 0, 64, 48}, Rgb{});
    DrawTextBox(canvas.get(), Rect{0, 8, 64, 8 + glyphs}, "門", TextSingleLine | TextVCentre);
    EXPECT_EQ(Picture(bitmap.get(), Rect{0, 0, 16, 48}, Argb(Ink)), whole);
}

// Lines of kanji do not touch: the leading rows under each line stay blank, and the next
// line starts a whole line height further down.
TEST_F(TextBoxFixture, LeadingKeepsLinesApart) {
    int lh = FontLineHeight(), glyphs = lh - FontLeading();
    ASSERT_GT(FontLeading(), 0);
    DrawTextBox(canvas.get(), Rect{0, 0, 64, 48}, "門門\n門門", TextLeft);
    Rect first = Inked();
    EXPECT_LE(first.bottom, glyphs + lh);
    EXPECT_EQ(Picture(bitmap.get(), Rect{0, glyphs, 64, lh}, Argb(Ink)),
              std::string(64, '.') + "\n" + std::string(64, '.') + "\n");
    EXPECT_EQ(Picture(bitmap.get(), Rect{0, 0, 32, glyphs}, Argb(Ink)),
              Picture(bitmap.get(), Rect{0, lh, 32, lh + glyphs}, Argb(Ink)));
    EXPECT_NE(Picture(bitmap.get(), Rect{0, lh, 32, lh + glyphs}, Argb(Ink)).find('#'), std::string::npos);
}

TEST_F(TextBoxFixture, MnemonicUnderlinesTheNextCharacter) {
    DrawTextBox(canvas.get(), Rect{0, 0, 64, 16}, "a&b", TextMnemonic);
    std::string bottom = Picture(bitmap.get(), Rect{0, 15, 24, 16}, Argb(Ink));
    EXPECT_EQ(bottom, "........########........\n");
    // The underline is the glyphs' last row, not down in the leading.
    FillRect(canvas.get(), Rect{0, 0, 64, 48}, Rgb{});
    DrawTextBox(canvas.get(), Rect{0, 0, 64, 48}, "a&b", TextMnemonic);
    EXPECT_EQ(Picture(bitmap.get(), Rect{0, 15, 24, 16}, Argb(Ink)), bottom);
    EXPECT_EQ(Picture(bitmap.get(), Rect{0, 16, 24, FontLineHeight()}, Argb(Ink)).find('#'), std::string::npos);
    FillRect(canvas.get(), Rect{0, 0, 64, 48}, Rgb{});
    DrawTextBox(canvas.get(), Rect{0, 0, 64, 16}, "a&&b", TextMnemonic);
    EXPECT_EQ(Picture(bitmap.get(), Rect{0, 15, 32, 16}, Argb(Ink)), std::string(32, '.') + "\n");
    EXPECT_GT(Inked().right, 16);  // '&' drawn in the second cell, 'b' in the third
    EXPECT_LE(Inked().right, 24);
}
}  // namespace

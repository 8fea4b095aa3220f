// The Latin letters of another language: drawn from the letter font in the same cells, the
// Japanese glyphs untouched, a change of language seen at once, a missing font given way.
#include <gtest/gtest.h>
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "gfx_test_bitmaps.h"
#include "platform/canvas_state.h"
#include "platform/font_glyphs.h"
#include "platform/translate.h"

namespace {
const char* const Terminus = "/usr/share/fonts/X11/misc/ter-u16n_iso-8859-13.pcf.gz";
// A language with no texts of its own: what matters here is only that one is in use.
const Catalogue Other = {"xx", "Other", nullptr, 0};

// Letters and figures, signs the two fonts draw differently, the macron letters ā ō Ō; then
// characters that are never the letter font's: the space, katakana ｱ, kanji 花, an unused byte.
const unsigned Letters[] = {'a', 'g', 'M', 'W', 'y', '0', '\\', '~', 0xF040, 0xF044, 0xF049};
const unsigned NotLetters[] = {' ', 0xB1, 0x89D4, 0x80};

struct LetterFontFixture : ::testing::Test {
    static void SetUpTestSuite() { ASSERT_TRUE(LoadFont()) << "no Japanese font installed"; }
    void SetUp() override {
        if (access(Terminus, R_OK) != 0) GTEST_SKIP() << "xfonts-terminus is not installed";
    }
    void TearDown() override {
        UseCatalogue(nullptr);
        ASSERT_TRUE(LoadFont());
    }
    // Copies: GlyphOf's answer is the cache's, which a change of language redraws.
    static std::vector<Glyph> GlyphsOf(const Catalogue* language, const unsigned* codes, size_t count) {
        UseCatalogue(language);
        FollowLanguage();
        std::vector<Glyph> glyphs;
        for (size_t i = 0; i < count; i++) glyphs.push_back(GlyphOf(codes[i]));
        return glyphs;
    }
    static bool Same(const Glyph& a, const Glyph& b) { return std::memcmp(a.rows, b.rows, sizeof a.rows) == 0; }
};

// In the cell: nothing right of its eight columns nor in the leading, something in it; the
// descenders of g and y are whole and end above the cell's last row, which a mnemonic's
// underline takes.
TEST_F(LetterFontFixture, AnotherLanguageDrawsItsLettersFromTheLetterFontInTheSameCells) {
    std::vector<Glyph> japanese = GlyphsOf(nullptr, Letters, std::size(Letters));
    std::vector<Glyph> other = GlyphsOf(&Other, Letters, std::size(Letters));
    ASSERT_EQ(FontCharWidth(), 8);
    ASSERT_EQ(FontLineHeight(), 18);
    for (size_t i = 0; i < std::size(Letters); i++) {
        SCOPED_TRACE(testing::Message() << std::hex << Letters[i]);
        const Glyph& g = other[i];
        EXPECT_FALSE(Same(g, japanese[i])) << "still the Japanese font's";
        int ink = 0;
        for (int y = 0; y < MaxLineHeight; y++) {
            EXPECT_EQ(g.rows[y] & ~0xFFu, 0u) << "row " << y << " goes past the cell";
            if (y >= 16) {
                EXPECT_EQ(g.rows[y], 0u) << "row " << y << " is the leading";
            }
            ink += __builtin_popcount(g.rows[y]);
        }
        EXPECT_GT(ink, 6);
    }
    for (unsigned code : {unsigned('g'), unsigned('y')}) {
        const Glyph g = GlyphsOf(&Other, &code, 1)[0];
        EXPECT_NE(g.rows[13] | g.rows[14], 0u) << char(code) << "'s descender";
        EXPECT_EQ(g.rows[15], 0u) << char(code) << "'s descender meets the underline";
    }
    // Each letter with a macron is its plain letter with a bar above: the lower rows the same.
    const unsigned Plain[][2] = {{0xF040, 'a'}, {0xF041, 'i'}, {0xF042, 'u'}, {0xF043, 'e'}, {0xF044, 'o'},
                                 {0xF045, 'A'}, {0xF046, 'I'}, {0xF047, 'U'}, {0xF048, 'E'}, {0xF049, 'O'}};
    for (const auto& pair : Plain) {
        std::vector<Glyph> two = GlyphsOf(&Other, pair, 2);
        EXPECT_EQ(std::memcmp(two[0].rows + 8, two[1].rows + 8, 8 * sizeof(uint32_t)), 0) << char(pair[1]);
        int above = 0;
        for (int y = 0; y < 4; y++) above += __builtin_popcount(two[0].rows[y] & ~two[1].rows[y]);
        EXPECT_GE(above, 2) << char(pair[1]) << " has no macron";
    }
    std::vector<Glyph> japaneseRest = GlyphsOf(nullptr, NotLetters, std::size(NotLetters));
    std::vector<Glyph> otherRest = GlyphsOf(&Other, NotLetters, std::size(NotLetters));
    for (size_t i = 0; i < std::size(NotLetters); i++)
        EXPECT_TRUE(Same(otherRest[i], japaneseRest[i])) << std::hex << NotLetters[i];
}

// Each change redraws the letters cached before it, both ways, and Japanese comes back as it
// was before the letter font was ever opened, on the canvas too.
TEST_F(LetterFontFixture, ChangeOfLanguageRedrawsTheCachedLettersAtOnce) {
    BitmapPtr bitmap{CreateBitmap(48, 18)};
    CanvasPtr canvas{CanvasOnBitmap(bitmap.get())};
    SetTextColour(canvas.get(), Rgb{255, 255, 255});
    auto drawn = [&](const Catalogue* language) {
        UseCatalogue(language);
        FillRect(canvas.get(), Rect{0, 0, 48, 18}, Rgb{});
        DrawText(canvas.get(), 0, 0, "Kg\xF0\x44\xB1");  // K g ō ｱ
        return Picture(bitmap.get(), Rect{0, 0, 48, 18}, 0xFFFFFFFFu);
    };
    std::string japanese = drawn(nullptr);
    std::string other = drawn(&Other);
    EXPECT_NE(other, japanese);
    EXPECT_EQ(drawn(nullptr), japanese);
    EXPECT_EQ(drawn(&Other), other);
    for (size_t row = 0; row < 18; row++)
        EXPECT_EQ(other.substr(row * 49 + 32, 16), std::string(16, '.')) << "four cells, no more; row " << row;

    UseLetterFontFile("/nonexistent/letters.pcf.gz");
    std::string beforeOpening = drawn(nullptr);
    EXPECT_EQ(beforeOpening, japanese);
}

// A letter font that is missing, unreadable or no font leaves the Japanese font's letters, and
// every other glyph as it was.
TEST_F(LetterFontFixture, UnusableLetterFontGivesWayToTheJapaneseLetters) {
    std::string broken = testing::TempDir() + "letter_font_broken_" + std::to_string(getpid()) + ".pcf.gz";
    FILE* f = std::fopen(broken.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fputs("not a font", f);
    std::fclose(f);
    std::vector<Glyph> japanese = GlyphsOf(nullptr, Letters, std::size(Letters));
    for (const char* path : {"/nonexistent/letters.pcf.gz", broken.c_str(), "/tmp", "", (const char*)nullptr}) {
        SCOPED_TRACE(path ? path : "null");
        UseLetterFontFile(path);
        std::vector<Glyph> other = GlyphsOf(&Other, Letters, std::size(Letters));
        for (size_t i = 0; i < std::size(Letters); i++) {
            EXPECT_TRUE(Same(other[i], japanese[i])) << std::hex << Letters[i];
            for (uint32_t row : other[i].rows) EXPECT_EQ(row & ~0xFFu, 0u) << std::hex << Letters[i] << " is one cell";
        }
        EXPECT_STREQ(FontName(), "Shinonome");
    }
    UseLetterFontFile(Terminus);
    EXPECT_FALSE(Same(GlyphsOf(&Other, Letters, 1)[0], japanese[0])) << "the font found again";
    std::remove(broken.c_str());
}
}  // namespace

// CP932 conversions: round trips with UTF-8, the characters where it differs from Shift_JIS,
// half-width katakana, JIS X 0208 rows and cells, broken input.
#include <gtest/gtest.h>
#include "platform/cp932.h"

namespace {
// Plain literals are compiled to CP932 bytes; u8 literals stay UTF-8.
std::string U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

struct RoundTrip {
    const char* cp932;
    const char8_t* utf8;
};
// clang-format off
const RoundTrip RoundTrips[] = {
    {"ABC 123", u8"ABC 123"},
    {"\x89\xd4\x8e\x44", u8"花札"},
    {"\x81\x60", u8"～"},                 // FULLWIDTH TILDE in CP932, WAVE DASH in Shift_JIS
    {"\x5c\x7e", u8"\\~"},                // ASCII, not yen and overline
    {"\xb6\xc0\xb6\xc5\xdf", u8"ｶﾀｶﾅﾟ"},  // half-width katakana are single bytes
    {"\x81\x7c", u8"－"},                 // FULLWIDTH HYPHEN-MINUS
    {"\x87\x40\x87\x54", u8"①Ⅰ"},         // NEC row 13
    {"\xfa\x40", u8"ⅰ"},                 // IBM extension
    {"貴方の手役", u8"貴方の手役"},
    {"\x95\x5c\x83\x5c", u8"表ソ"},        // trail bytes equal to '\\'
    {"Shik\xf0\x44 \xf0\x40\xf0\x49", u8"Shikō āŌ"},  // the macron letters of the user-defined area
};
// clang-format on

TEST(Cp932, RoundTripsThroughUtf8) {
    for (const RoundTrip& k : RoundTrips) {
        EXPECT_EQ(Cp932ToUtf8(k.cp932), U8(k.utf8)) << U8(k.utf8);
        EXPECT_EQ(Utf8ToCp932(U8(k.utf8)), k.cp932) << U8(k.utf8);
    }
}

TEST(Cp932, DuplicatesEncodeToTheCanonicalCode) {
    // ∵ is both 0x81E6 (JIS row 2) and 0x879A (NEC row 13); ¬ also in the IBM rows.
    EXPECT_EQ(Cp932ToUnicode(0x879A), 0x2235u);
    EXPECT_EQ(UnicodeToCp932(0x2235), 0x81E6u);
    EXPECT_EQ(UnicodeToCp932(0xFFE2), 0x81CAu);
    // Kanji of the NEC-selected IBM rows (0xED, 0xEE) go to the IBM rows (0xFA-0xFC).
    EXPECT_EQ(UnicodeToCp932(Cp932ToUnicode(0xED40)), 0xFA5Cu);
}

TEST(Cp932, JisFormsFromInputMethodsAreAccepted) {
    // clang-format off
    struct Case {
        uint32_t codePoint;
        unsigned code;
    } cases[] = {{0x301C, 0x8160}, {0xFF5E, 0x8160}, {0x00A5, 0x5C}, {0x203E, 0x7E}, {0x2212, 0x817C},
                 {0x2016, 0x8161}, {0x2014, 0x815C}, {0x00A2, 0x8191}, {0x00AC, 0x81CA}};
    // clang-format on
    for (const Case& k : cases) EXPECT_EQ(UnicodeToCp932(k.codePoint), k.code) << std::hex << k.codePoint;
    EXPECT_EQ(Cp932ToUnicode(0x8160), 0xFF5Eu);  // decoding keeps CP932's own form
    EXPECT_EQ(Utf8ToCp932(U8(u8"〜")), "\x81\x60");
}

TEST(Cp932, BrokenOrForeignInputIsReplaced) {
    EXPECT_EQ(Cp932ToUtf8(std::string_view("a\x89", 2)), "a\xEF\xBF\xBD");  // lead byte cut off
    EXPECT_EQ(Cp932ToUtf8("\x80\xa0\xfd"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(Cp932ToUtf8("\x81\x20"), "\xEF\xBF\xBD ");  // lead byte before a non-trail byte
    // (Kept out of the assertion macros, which would turn the text into a CP932 literal.)
    const std::string emoji = U8(u8"😀é"), mixed = U8(u8"a😀あ");
    EXPECT_EQ(Utf8ToCp932(emoji), "??");
    EXPECT_EQ(Utf8ToCp932("\xE3\x81"), "?");   // truncated sequence
    EXPECT_EQ(Utf8ToCp932("\xC0\xAF"), "??");  // overlong
    EXPECT_EQ(Utf8ToCp932Dropping(mixed), "a\x82\xa0");
    EXPECT_EQ(Cp932ToUtf8(std::string_view("a\0b", 3)), std::string("a\0b", 3));
}

TEST(Cp932, LeadTrailAndLength) {
    struct Case {
        const char* text;
        size_t available;
        int length;
    } cases[] = {
        {"\x89\xd4", 2, 2}, {"\x89\xd4", 1, 1}, {"\xb6", 1, 1}, {"\xe0\x40", 2, 2},
        {"\xfc\xfc", 2, 2}, {"\x81\x7f", 2, 1}, {"A", 1, 1},    {"", 0, 0},
    };
    for (const Case& k : cases) EXPECT_EQ(Cp932CharLength(k.text, k.available), k.length) << k.text;
}

TEST(Cp932, JisRowAndCell) {
    // clang-format off
    struct Case {
        unsigned code;
        bool ok;
        int row, cell;
    } cases[] = {
        {0x8140, true, 1, 1},   {0x8160, true, 1, 33},  {0x819E, true, 1, 94}, {0x819F, true, 2, 1},
        {0x81FC, true, 2, 94},  {0x889F, true, 16, 1},  {0x9FFC, true, 62, 94}, {0xE040, true, 63, 1},
        {0xEAA4, true, 84, 6},  {0x8740, true, 13, 1},  {0xFA40, false, 0, 0}, {0xF040, false, 0, 0},
        {0x817F, false, 0, 0},  {0x41, false, 0, 0},
    };
    // clang-format on
    for (const Case& k : cases) {
        int row = 0, cell = 0;
        EXPECT_EQ(Cp932ToJis0208(k.code, &row, &cell), k.ok) << std::hex << k.code;
        if (k.ok) {
            EXPECT_EQ(row * 100 + cell, k.row * 100 + k.cell) << std::hex << k.code;
        }
    }
}
}  // namespace

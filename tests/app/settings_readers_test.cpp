// The readers of the settings file: numbers, window rectangles and the area colours.
#include <gtest/gtest.h>
#include <string>
#include "state/app_state.h"
#include "state/settings.h"

namespace {

struct NumberCase {
    const char* text;
    uint32_t value;
};
void PrintTo(const NumberCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
class ReadNumberTest : public testing::TestWithParam<NumberCase> {};
TEST_P(ReadNumberTest, ReadsLeadingDigits) { EXPECT_EQ(ReadNumber(GetParam().text), GetParam().value); }
// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, ReadNumberTest, testing::Values(
    NumberCase{"18", 18}, NumberCase{"1000", 1000}, NumberCase{"9999", 9999},
    NumberCase{"12345", 5},  // 1234 is above 1000 when the 5 comes
    NumberCase{"10001", 10001}, NumberCase{"100011", 1},
    NumberCase{"", 0}, NumberCase{"-5", 0}, NumberCase{"+5", 0}, NumberCase{" 5", 0},
    NumberCase{"7x9", 7}, NumberCase{"99999999999999999999", 9999}));
// clang-format on

struct RectCase {
    const char* text;
    int x, y, w, h;
};
void PrintTo(const RectCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
class ReadWindowRectTest : public testing::TestWithParam<RectCase> {
protected:
    void SetUp() override {
        ScreenWidth = 1024;
        ScreenHeight = 768;
    }
};
TEST_P(ReadWindowRectTest, ReadsAndKeepsOnScreen) {
    const RectCase& c = GetParam();
    WindowMemoryRecord r = ReadWindowRect(c.text);
    EXPECT_EQ(r.v[0], c.x);
    EXPECT_EQ(r.v[1], c.y);
    EXPECT_EQ(r.v[2], c.w);
    EXPECT_EQ(r.v[3], c.h);
    EXPECT_FALSE(r.moved);
}
// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, ReadWindowRectTest, testing::Values(
    RectCase{"5000 -20 300 200", 724, 0, 300, 200},
    RectCase{"-50 10 0 0", -50, 10, 0, 0},  // no width: not kept on the screen
    RectCase{"0 0 0 0", 0, 0, 0, 0},
    RectCase{"", 0, 0, 0, 0},
    RectCase{"10 20", 10, 20, 0, 0},
    RectCase{"100,200,300,400", 100, 200, 300, 400},  // any one character separates
    RectCase{"100  200 300 400", 100, 200, 300, 400},  // a run of blanks is one separator
    RectCase{"10 , 20,,300\t 200", 10, 20, 300, 200},
    RectCase{"10x20x300x200", 10, 20, 300, 200},       // and any other one character
    RectCase{"0 0 2147483647 100", 0, 0, 1000000, 100},  // bounded far beyond any screen
    RectCase{"-2147483647 0 -1 100", -1000000, 0, -1, 100},
    RectCase{"-5 -5 -99999999999 100", -5, -5, -1000000, 100},
    RectCase{"+5 1 2 3", 0, 5, 1, 2},                 // no plus sign: '+' is a separator
    RectCase{"10 700 300 100", 10, 668, 300, 100},
    RectCase{"10 20 30 -40", 10, 20, 30, -40},        // the height is taken as it is
    RectCase{"99999999999 0 100 100", 924, 0, 100, 100},
    RectCase{"5 5 2000 2000", 0, 0, 2000, 2000}));
// clang-format on

// A place is used only at a size that shows the caption and a row of cards and fits on the
// screen; it is then put wholly on the screen. The card is 40 × 62, the caption 20 high.
TEST(RememberedPlace, UsedOnlyWhenTheWindowCanBeUsedThere) {
    ScreenWidth = 1024;
    ScreenHeight = 768;
    CardWidth = 40;
    CardHeight = 62;
    CaptionHeight = 20;
    BorderWidth = BorderHeight = 1;
    // clang-format off
    struct Case {
        const char* text;
        bool withMenu;
        bool used;
        Rect place;
    } cases[] = {
        {"0 0 0 0", false, false, {}},
        {"10 20 300 200", false, true, {10, 20, 310, 220}},
        {"5000 -20 300 200", true, true, {724, 0, 1024, 200}},
        {"0 0 1 1", false, false, {}},            // the hand could not be seen
        {"0 0 300 0", false, false, {}},
        {"0 0 300", false, false, {}},            // no height
        {"0 0 82 84", false, true, {0, 0, 82, 84}},  // the smallest: two cards wide, caption and a row
        {"0 0 82 84", true, false, {}},           // the main window needs its menu too
        {"0 0 100000 100000", true, false, {}},   // larger than the screen
        {"0 0 1024 768", true, true, {0, 0, 1024, 768}},
        {"0 0 2147483647 100", false, false, {}},
        {"-2147483647 0 -1 100", false, false, {}},
        {"-5 -5 -2147483647 100", false, false, {}},
        {"0 2750 99999999999 1000", true, false, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        Rect place{-1, -1, -1, -1};
        EXPECT_EQ(UsableRememberedPlace(ReadWindowRect(c.text), c.withMenu, &place), c.used) << c.text;
        if (c.used) {
            EXPECT_EQ(place, c.place) << c.text;
        }
    }
    // A window moved during play: its screen rectangle, brought back onto the screen.
    WindowMemoryRecord moved{{-500, 700, -200, 900}, true};
    Rect place;
    ASSERT_TRUE(UsableRememberedPlace(moved, false, &place));
    EXPECT_EQ(place, (Rect{0, 568, 300, 768}));
}

struct ColourCase {
    const char* text;
    int colours[6];
};
void PrintTo(const ColourCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
class ReadAreaColoursTest : public testing::TestWithParam<ColourCase> {};
TEST_P(ReadAreaColoursTest, SplitsAtCommas) {
    int colours[6] = {-1, -1, -1, -1, -1, -1};
    ReadAreaColours(GetParam().text, colours);
    for (int i = 0; i < 6; i++) EXPECT_EQ(colours[i], GetParam().colours[i]) << "value " << i;
}
// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, ReadAreaColoursTest, testing::Values(
    ColourCase{"128,128,000,128,128,255", {128, 128, 0, 128, 128, 255}},
    ColourCase{"255,0,0", {255, 0, 0, 0, 0, 0}},
    ColourCase{",,1,,,2,", {1, 2, 0, 0, 0, 0}},
    ColourCase{" 12, -3,abc,4", {12, -3, 0, 4, 0, 0}},
    ColourCase{"300,1,2,3,4,5,6", {300, 1, 2, 3, 4, 5}},
    ColourCase{"", {0, 0, 0, 0, 0, 0}}));
// clang-format on

// Drawing takes the low eight bits of each value.
TEST(AreaColours, DrawnFromTheLowEightBits) {
    int saved[6];
    std::copy(AreaColours, AreaColours + 6, saved);
    ReadAreaColours("300,-1,0,1,2,3", AreaColours);
    EXPECT_EQ(TableColour(), (Rgb{44, 255, 0}));
    EXPECT_EQ(PlayerAreaColour(), (Rgb{1, 2, 3}));
    std::copy(saved, saved + 6, AreaColours);
}

}  // namespace

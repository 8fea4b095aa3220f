// The constant card table: points, kinds, labels and picture names.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "cards/cards.h"

namespace {

TEST(Cards, PointsAddUpAsTheGamesCount) {
    int sum = 0, eightyEight = 0;
    for (int c = 0; c < CardCount; c++) {
        sum += CardPoints[c];
        // This count gives each card of no points 1 instead: 24 such cards raise 240 to 264.
        eightyEight += CardPoints[c] == 0 ? 1 : CardPoints[c];
    }
    EXPECT_EQ(sum, 240);
    EXPECT_EQ(eightyEight, 264);
}

// Comparing neighbours is enough to show that each month runs from its highest card down.
TEST(Cards, PointsNeverRiseWithinAMonth) {
    for (int m = 0; m < MonthCount; m++)
        for (int k = 1; k < CardsPerMonth; k++)
            EXPECT_LE(CardPoints[MonthCard(m, k)], CardPoints[MonthCard(m, k - 1)]) << "month " << m;
}

TEST(Cards, KindsByPoints) {
    struct Case {
        PointClass kind;
        std::vector<int> cards;
    };
    const Case cases[] = {
        {TwentyPointCard, {0, 8, 28, 40, 44}},
        {TenPointCard, {4, 12, 16, 20, 24, 29, 32, 36, 41}},
        {RibbonCard, {1, 5, 9, 13, 17, 21, 25, 33, 37, 42}},
    };
    int listed = 0;
    for (const Case& c : cases) {
        for (int card : c.cards) EXPECT_EQ(CardPointClass(card), c.kind) << "card " << card;
        listed += int(c.cards.size());
    }
    int chaff = 0;
    for (int card = 0; card < CardCount; card++) chaff += CardPointClass(card) == ChaffCard;
    // The 24 cards listed above were checked to be of other kinds, so exactly 24 chaff cards means
    // that no unlisted card has another kind.
    EXPECT_EQ(chaff, 24);
    EXPECT_EQ(listed + chaff, CardCount);
    // The November cards: 41 is the 10-point card, 42 the ribbon, 43 the chaff card.
    EXPECT_EQ(CardPoints[41], 10);
    EXPECT_EQ(CardPoints[42], 5);
    EXPECT_EQ(CardPoints[43], 0);
    // Numbers just outside 0 to 47 must count as chaff.
    EXPECT_EQ(CardPointClass(-1), ChaffCard);
    EXPECT_EQ(CardPointClass(48), ChaffCard);
}

TEST(Cards, LabelsAreFourBytesOfShiftJis) {
    for (int m = 0; m < MonthCount; m++) {
        EXPECT_EQ(std::strlen(MonthLabel[m]), 4u) << "month " << m;
        EXPECT_EQ(std::strlen(PlantLabel[m]), 4u) << "month " << m;
    }
    // Four bytes are reached in different ways: 10月 is two single-byte digits and a double-byte
    // character, ３月 is two double-byte characters, and 松 has a space on each side.
    EXPECT_STREQ(MonthLabel[9], "10月");
    EXPECT_STREQ(MonthLabel[2], "３月");
    EXPECT_STREQ(PlantLabel[0], " 松 ");
    EXPECT_STREQ(PlantLabel[4], "菖蒲");
    // "３" is the double-byte full-width digit 0x8252 in code page 932.
    EXPECT_EQ((unsigned char)MonthLabel[2][0], 0x82);
    EXPECT_EQ((unsigned char)MonthLabel[2][1], 0x52);
}

TEST(Cards, PictureNames) {
    // clang-format off
    const struct { int card; const char* name; } cases[] = {
        {0, "HANA010"}, {3, "HANA013"}, {4, "HANA020"}, {39, "HANA103"}, {47, "HANA123"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Seven characters and the terminator fill the buffer exactly. Card 39 gives 39 / 4 = 9,
        // the tenth month, and 39 % 4 = 3, hence HANA103.
        char name[8];
        CardBitmapName(c.card, name);
        EXPECT_STREQ(name, c.name);
    }
}

}  // namespace

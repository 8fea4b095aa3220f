// The field class of a 八八 month, its carry, the month's title and the class message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/game_state.h"
#include "cards/table_state.h"
#include "rules/field_class.h"
#include "platform/translate.h"

namespace {

class Field : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCardModel();
        // ResetCardModel leaves these two alone, so they are cleared here. A carry left by an
        // earlier test would make DecideFieldClass ignore the field.
        FieldClass = CarriedClass = 0;
    }
    // Lays a new field for a new month. The class and the carry outlive the reset inside, and the
    // carry test needs that to pass from one month to the next.
    void LayField(const std::vector<int>& cards) {
        ResetCardModel();
        for (int c : cards) {
            CardRecord[c].place = PlaceField;
            TakeFieldSlot(c);
        }
    }
};

// November or December makes the field 絶場; failing that, January, March or August makes it 大場. A
// carry needs two cards of the same group: 0, 8 and 40 give 絶場 now but carry 大場, while 40 and 0
// are one of each and carry nothing.
TEST_F(Field, ClassAndCarryFromTheBrightCardsOnTheField) {
    const struct {
        const char* what;
        std::vector<int> field;
        int fieldClass, carried;
    } cases[] = {
        {"no bright card of the five months", {1, 5, 9, 13, 17, 21}, FieldSmall, 0},
        {"August's", {28, 1, 5, 9, 13, 17}, FieldLarge, 0},
        {"March's and August's", {8, 28, 1, 5, 9, 13}, FieldLarge, FieldLarge},
        {"all three of January, March, August", {0, 8, 28, 5, 13, 17}, FieldLarge, FieldLarge},
        {"December's", {44, 1, 5, 9, 13, 17}, FieldSupreme, 0},
        {"November's beside January's", {40, 0, 5, 9, 13, 17}, FieldSupreme, 0},
        {"January's, March's and November's", {0, 8, 40, 5, 13, 17}, FieldSupreme, FieldLarge},
        {"November's and December's", {40, 44, 5, 9, 13, 17}, FieldSupreme, FieldSupreme},
    };
    for (const auto& c : cases) {
        LayField(c.field);
        CarriedClass = 2;  // a stale carry never survives a classification
        ClassifyField();
        EXPECT_EQ(FieldClass, c.fieldClass) << c.what;
        EXPECT_EQ(CarriedClass, c.carried) << c.what;
    }
}

TEST_F(Field, ACarriedClassIsTakenWithoutLookingAtTheField) {
    LayField({8, 28, 1, 5, 9, 13});
    // The carry is still 0 here, so this call does classify the field: March and August together
    // give 大場 and a carry of 大場.
    DecideFieldClass();
    EXPECT_EQ(FieldClass, FieldLarge);
    EXPECT_EQ(CarriedClass, FieldLarge);
    char text[128];
    ASSERT_TRUE(FormatFieldClassMessage(text, sizeof text));
    EXPECT_STREQ(text, "今回は「大場」です。\n ２代しばりです。");
    // The next month: its field would be 絶場, but the carry decides and sets no new carry.
    LayField({40, 44, 1, 5, 9, 13});
    DecideFieldClass();
    EXPECT_EQ(FieldClass, FieldLarge);
    EXPECT_EQ(CarriedClass, 0);
    ASSERT_TRUE(FormatFieldClassMessage(text, sizeof text));
    EXPECT_STREQ(text, "今回は「大場」です。");
    EXPECT_EQ(FieldClassMultiplier(), 2);
    // The month after looks at its field again.
    LayField({1, 5, 9, 13, 17, 21});
    // The call before used up the carry, so the class comes from the cards again.
    DecideFieldClass();
    EXPECT_EQ(FieldClass, FieldSmall);
    // A 小場 is not announced, so the function reports that there is no message.
    EXPECT_FALSE(FormatFieldClassMessage(text, sizeof text));
    EXPECT_EQ(FieldClassMultiplier(), 1);
}

TEST_F(Field, MonthTitles) {
    char text[64];
    FieldClass = FieldLarge;
    // Months count from 0, so 2 is March. One-digit months are written with a full-width digit and
    // two-digit months with half-width ones.
    FormatMonthTitle(GameHachiHachi, 2, text, sizeof text);
    EXPECT_STREQ(text, "花札：八八  【大場】 ３月");
    FieldClass = FieldSmall;
    FormatMonthTitle(GameHachiHachi, 11, text, sizeof text);
    EXPECT_STREQ(text, "花札：八八  【小場】 12月");
    FormatMonthTitle(GameBakappana, 2, text, sizeof text);
    EXPECT_STREQ(text, "花札：馬鹿っ花 ３月");
    FieldClass = 7;  // out of range: named as 小場, multiplied by 1
    // A month out of range is shown as the first month and not wrapped round: 40 % 12 would have
    // given the fifth.
    FormatMonthTitle(GameHachiHachi, 40, text, sizeof text);
    EXPECT_STREQ(text, "花札：八八  【小場】 １月");
    EXPECT_EQ(FieldClassMultiplier(), 1);
}

// In English the caption names the game and the class in a few words of their own, the longest
// month with the longest class in 31 letters, which the main window's caption holds at the
// standard card size.
TEST_F(Field, EnglishMonthTitlesAreShort) {
    struct {
        int game, fieldClass, month;
        const char* title;
    } cases[] = {
        {GameHachiHachi, FieldSupreme, 8, "September [Supreme] Hachi-hachi"},
        {GameHachiHachi, FieldLarge, 10, "November [Large] Hachi-hachi"},
        {GameHachiHachi, FieldSmall, 1, "February [Small] Hachi-hachi"},
        {GameBakappana, FieldSupreme, 8, "Hanafuda: Bakappana September"},
    };
    UseCatalogue(FindCatalogue("en"));
    char text[64];
    for (const auto& c : cases) {
        FieldClass = c.fieldClass;
        FormatMonthTitle(c.game, c.month, text, sizeof text);
        EXPECT_STREQ(text, c.title);
    }
    // Elsewhere the class keeps its whole name.
    FieldClass = FieldSupreme;
    FormatFieldClassMessage(text, sizeof text);
    EXPECT_NE(std::string(text).find("Supreme Field"), std::string::npos) << text;
    UseCatalogue(nullptr);
}

}  // namespace

// The correction of a dealt field that holds a whole month.
#include <gtest/gtest.h>

#include <vector>

#include "cards/random.h"
#include "cards/table_state.h"
#include "rules/field_class.h"
#include "rules/four_of_a_month.h"

namespace {

// Deals the given six cards to slots 0 … 5 as the deal would: out of the stock, onto the field.
void DealField(const std::vector<int>& cards) {
    // The cards really leave the stock here. The correction draws its replacement from the stock,
    // so a field card still in it could be dealt a second time.
    ResetCardModel();
    for (int c : cards) {
        CardId card = DrawFromStock(FindInStock(c));
        CardRecord[card].place = PlaceField;
        TakeFieldSlot(card);
    }
}

TEST(FourOfAMonth, TheMonthsFirstCardGoesBackAndARandomCardTakesItsSlot) {
    const struct {
        std::vector<int> field;
        // The month's lowest card number, wherever it lies. In the second case card 0 is in slot
        // 5, in the third card 4 is in slot 2.
        int returned;
    } cases[] = {
        {{0, 1, 2, 3, 20, 30}, 0},
        {{30, 20, 3, 2, 1, 0}, 0},
        {{2, 13, 4, 5, 6, 7}, 4},
        {{44, 45, 46, 47, 0, 8}, 44},
    };
    for (const auto& c : cases) {
        for (uint32_t seed = 1; seed <= 20; seed++) {
            SeedRandom(seed);
            DealField(c.field);
            // Slot, position and stock height are noted before the call, because the correction
            // moves the returned card away from them.
            int slot = CardRecord[c.returned].slot;
            TablePoint at{CardRecord[c.returned].x, CardRecord[c.returned].y};
            int top = Stock.top;
            int returned = -1, replacement = -1;
            ASSERT_TRUE(CorrectFourOfAMonth(&returned, &replacement));
            EXPECT_EQ(returned, c.returned);
            ASSERT_TRUE(IsCard(replacement));
            // The month's other three cards are still on the field, so the same month here would
            // mean that the returned card had been drawn straight back.
            EXPECT_NE(CardMonth(replacement), CardMonth(c.returned));
            EXPECT_EQ(CardRecord[replacement].place, PlaceField);
            EXPECT_EQ(CardRecord[replacement].slot, slot);
            EXPECT_EQ(CardRecord[replacement].x, at.x);
            EXPECT_EQ(CardRecord[replacement].y, at.y);
            EXPECT_EQ(FieldSlot[slot].card, replacement);
            EXPECT_EQ(CardRecord[c.returned].place, PlaceStock);
            // One card leaves the stock and one enters it, so the height stays the same and the
            // returned card lies on top.
            EXPECT_EQ(Stock.top, top);
            EXPECT_EQ(Stock.card[Stock.top], c.returned);
            EXPECT_EQ(FindInStock(replacement), -1);
            for (int other : c.field) {
                if (other != c.returned) {
                    EXPECT_EQ(CardRecord[other].place, PlaceField);
                }
            }
            // Once is enough: the field left holds three of that month.
            EXPECT_FALSE(CorrectFourOfAMonth(nullptr, nullptr));
        }
    }
}

TEST(FourOfAMonth, ClassifyingAfterwardsNoLongerSeesTheReturnedCard) {
    SeedRandom(3);
    DealField({0, 1, 2, 3, 20, 30});
    ASSERT_TRUE(CorrectFourOfAMonth(nullptr, nullptr));
    ClassifyField();
    // Card 0 lay in slot 0, so the replacement is there now. The other five cards are not bright,
    // so the class is above 0 exactly when the replacement is.
    int replacement = FieldSlot[0].card;
    bool bright = replacement == 8 || replacement == 28 || replacement == 40 || replacement == 44;
    EXPECT_EQ(FieldClass != 0, bright);
}

// Near misses that a check by count or by neighbouring numbers might take for a month. In the last
// field 3, 4, 5, 6 follow one another, but 3 belongs to January and the rest to February.
TEST(FourOfAMonth, FieldsWithoutAWholeMonthStayAsDealt) {
    const std::vector<int> fields[] = {
        {1, 2, 3, 20, 30, 40},  // three of January without its first card
        {0, 1, 2, 4, 5, 6},     // two triples
        {0, 2, 3, 4, 5, 7},     // January's first and February's last: not one month
        {3, 4, 5, 6, 8, 9},
    };
    for (const auto& f : fields) {
        DealField(f);
        int top = Stock.top;
        EXPECT_FALSE(CorrectFourOfAMonth(nullptr, nullptr));
        EXPECT_EQ(Stock.top, top);
        for (int c : f) EXPECT_EQ(CardRecord[c].place, PlaceField);
    }
}

}  // namespace

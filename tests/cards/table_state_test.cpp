// The table state: drawing from the stock, finding a card in it, and the field slots.
#include <gtest/gtest.h>

#include "cards/game_state.h"
#include "cards/random.h"
#include "cards/table_state.h"

namespace {

class TableState : public ::testing::Test {
protected:
    void SetUp() override {
        DeckPosition = TablePoint{180, 118};
        TurnPosition = TablePoint{184, 122};
        for (int s = 0; s < FieldSlotCount; s++) FieldSlot[s].x = 10 * s, FieldSlot[s].y = 100 + s;
        FieldSlot[6].x = 100;
        FieldSlot[7].x = 260;
        ResetCardModel();
        GameMode = ModePlaying;
        SeedRandom(12345);
    }
    // Leaves only `card` in the stock.
    void LeaveOneInStock(int card) {
        Stock.card[0] = card;
        Stock.top = 0;
    }
};

TEST_F(TableState, ResetPutsEveryCardInTheStock) {
    EXPECT_EQ(Stock.top, 47);
    for (int c = 0; c < CardCount; c++) {
        EXPECT_EQ(Stock.card[c], c);
        EXPECT_EQ(CardRecord[c].place, PlaceStock);
        EXPECT_EQ(CardRecord[c].x, 180);
        EXPECT_EQ(CardRecord[c].y, 118);
    }
    for (int s = 0; s < FieldSlotLimit; s++) EXPECT_EQ(FieldSlot[s].card, -1);
    EXPECT_EQ(SeatCardList[1].entry[CardListLimit - 1].state, EntryInHand);
}

// Emptying the stock is the game flow's business: the card model leaves the mode alone.
TEST_F(TableState, LastCardDrawnEmptiesTheStockInEitherMode) {
    // clang-format off
    const struct { int mode; int modeAfter; } cases[] = {
        {DrawRandom, ModePlaying},
        {0, ModePlaying},
    };
    // clang-format on
    for (const auto& c : cases) {
        ResetCardModel();
        GameMode = ModePlaying;
        LeaveOneInStock(17);
        EXPECT_EQ(DrawFromStock(c.mode), 17) << "mode " << c.mode;
        EXPECT_EQ(Stock.top, -1);
        EXPECT_EQ(GameMode, c.modeAfter) << "mode " << c.mode;
        EXPECT_EQ(CardRecord[17].place, PlaceTurned);
        EXPECT_EQ(CardRecord[17].x, 184);
        EXPECT_EQ(CardRecord[17].y, 122);
    }
}

TEST_F(TableState, RandomDrawTakesThePositionTheGeneratorNames) {
    SeedRandom(1);  // first number 41: position 41 % 48
    EXPECT_EQ(DrawFromStock(DrawRandom), 41);
    EXPECT_EQ(Stock.top, 46);
    EXPECT_EQ(Stock.card[41], 47);  // the old top moved into the gap
    SeedRandom(1);                  // 41 % 47 is position 41 again, which now holds card 47
    EXPECT_EQ(DrawFromStock(DrawRandom), 47);
    EXPECT_EQ(Stock.card[41], 46);
}

TEST_F(TableState, DrawingNeverRepeatsACardOrEmptiesPastTheEnd) {
    bool seen[CardCount] = {};
    for (int i = 0; i < CardCount; i++) {
        int c = DrawFromStock(i % 2 ? DrawRandom : Stock.top);
        ASSERT_TRUE(IsCard(c));
        EXPECT_FALSE(seen[c]);
        seen[c] = true;
    }
    uint32_t state = RandomState();
    EXPECT_EQ(DrawFromStock(DrawRandom), -1);
    EXPECT_EQ(DrawFromStock(0), -1);
    EXPECT_EQ(Stock.top, -1);
    EXPECT_EQ(RandomState(), state);
}

TEST_F(TableState, DrawAtAPositionOutsideTheStockChangesNothing) {
    Stock.top = 5;
    EXPECT_EQ(DrawFromStock(6), -1);
    EXPECT_EQ(Stock.top, 5);
    EXPECT_EQ(DrawFromStock(5), 5);
    EXPECT_EQ(Stock.top, 4);
}

TEST_F(TableState, FindInStock) {
    EXPECT_EQ(FindInStock(47), 47);  // at the top itself
    EXPECT_EQ(FindInStock(0), 0);
    int c = DrawFromStock(12);
    CardRecord[c].place = PlaceHand1;
    EXPECT_EQ(FindInStock(12), -1);
    EXPECT_EQ(FindInStock(47), 12);  // the old top now fills position 12
    EXPECT_EQ(FindInStock(-1), -1);
    Stock.top = -1;
    EXPECT_EQ(FindInStock(0), -1);
}

TEST_F(TableState, FieldSlotsAreTakenLowestFirst) {
    FieldSlot[0].card = 30;
    FieldSlot[2].card = 31;
    TakeFieldSlot(5);
    EXPECT_EQ(CardRecord[5].slot, 1);
    EXPECT_EQ(FieldSlot[1].card, 5);
    EXPECT_EQ(CardRecord[5].x, FieldSlot[1].x);
    EXPECT_EQ(CardRecord[5].y, FieldSlot[1].y);
    TakeFieldSlot(6);
    EXPECT_EQ(CardRecord[6].slot, 3);
}

TEST_F(TableState, AFullLayoutOverflowsBesideTheStock) {
    for (int c = 0; c < FieldSlotCount; c++) TakeFieldSlot(c);
    TakeFieldSlot(20);
    TakeFieldSlot(21);
    EXPECT_EQ(CardRecord[20].slot, 14);
    EXPECT_EQ(CardRecord[21].slot, 15);
    // In the gaps between slot 6, the stock pile and slot 7, level with the pile.
    EXPECT_EQ(CardRecord[20].x, (100 + 180) / 2);
    EXPECT_EQ(CardRecord[21].x, (180 + 260) / 2);
    EXPECT_EQ(CardRecord[20].y, 118);
    // Capturing the overflow card frees its own slot and no other card's.
    FreeFieldSlot(20);
    EXPECT_EQ(FieldSlot[14].card, -1);
    for (int c = 0; c < FieldSlotCount; c++) EXPECT_EQ(FieldSlot[c].card, c);
    EXPECT_EQ(FieldSlot[15].card, 21);
}

TEST_F(TableState, NoSlotLeftKeepsThePositionAndFreesNothingLater) {
    for (int c = 0; c < FieldSlotLimit; c++) TakeFieldSlot(c);
    CardRecord[30].x = 7;
    CardRecord[30].slot = 3;  // stale from an earlier stay on the field
    TakeFieldSlot(30);
    EXPECT_EQ(CardRecord[30].slot, NoSlot);
    EXPECT_EQ(CardRecord[30].x, 7);
    FreeFieldSlot(30);
    for (int s = 0; s < FieldSlotLimit; s++) EXPECT_EQ(FieldSlot[s].card, s);
}

TEST_F(TableState, AppendStopsAtTheListLimit) {
    CardList& list = SeatCardList[0];
    list.count = 0;
    for (int i = 0; i < CardListLimit; i++) ASSERT_EQ(AppendCardEntry(list, EntryCaptured, i % CardCount), i);
    EXPECT_EQ(AppendCardEntry(list, EntryCaptured, 3), -1);
    EXPECT_EQ(list.count, CardListLimit);
}

}  // namespace

// Glides on the real windows: how long they take in virtual time, where both copies of a card
// end, and the balloon kept above a card gliding out of its panel.
#include "table/glide.h"

#include "opponents/balloon.h"
#include "opponents/panels.h"
#include "tests/table/table_windows_fixture.h"

namespace {

using GlideOnScreen = TableWindows;

TEST_F(GlideOnScreen, ATableGlideTakesItsStepsAndLandsExactly) {
    struct {
        int speed, dx, dy;
        uint32_t ms;
    } cases[] = {
        {18, 200, 100, 7 * 5},  // seven steps of 5 ms
        {1, 200, 100, 8 * 75},  // the slowest speed: eight steps of 75 ms
        {50, 60, 0, 5},         // a single jump
        {18, 0, 0, 5},          // no distance still takes a step
    };
    const int card = 5;
    CardRecord[card].place = PlaceField;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        DeriveSpeed(c.speed);
        MoveWin(TableCardWindow[card], 10, 20, CardWidth, CardHeight);
        ShowWin(TableCardWindow[card], true);
        uint32_t start = TickCount();
        GlideCard(card, 10, 20, 10 + c.dx, 20 + c.dy, 15);
        EXPECT_EQ(TickCount() - start, c.ms);
        EXPECT_EQ(WinPlacement(TableCardWindow[card]), MakeRect(10 + c.dx, 20 + c.dy, CardWidth, CardHeight));
        EXPECT_EQ(CardRecord[card].x, 10 + c.dx);
        EXPECT_EQ(CardRecord[card].y, 20 + c.dy);
    }
}

// The copy in the window the card leaves is hidden; the other stands exactly on its end point.
TEST_F(GlideOnScreen, TwoWindowGlidesEndWithOneCopyShown) {
    const int card = 9, entry = 0;
    PlayerCardList.count = 1;
    PlayerCardList.entry[entry] = CardEntry{EntryInHand, card, 17, 1};
    CardRecord[card] = CardRecordEntry{PlaceField, 100, 60, 0};

    GlidePlayerCard(GlideOntoTable, entry, card, 15);  // from the hand to the table
    EXPECT_FALSE(IsWinVisible(PlayerCardWindow[entry]));
    EXPECT_TRUE(IsWinVisible(TableCardWindow[card]));
    EXPECT_EQ(WinPlacement(TableCardWindow[card]).left, 100);
    EXPECT_EQ(WinPlacement(TableCardWindow[card]).top, 60);

    PlayerCardList.entry[entry].x = 60;
    GlidePlayerCard(GlideOffTable, entry, card, 15);  // and back into the player area
    EXPECT_FALSE(IsWinVisible(TableCardWindow[card]));
    EXPECT_TRUE(IsWinVisible(PlayerCardWindow[entry]));
    EXPECT_EQ(WinPlacement(PlayerCardWindow[entry]), MakeRect(60, 1, CardWidth, CardHeight));
    // The record keeps the table point; the glide writes none.
    EXPECT_EQ(CardRecord[card].x, 100);
}

// Both copies stand on the same point of the screen when the glide starts, so the card seems to
// slide out of one window into the other: a glide over no distance shows where they meet.
TEST_F(GlideOnScreen, BothCopiesStartOnTheSameScreenPoint) {
    const int card = 12, entry = 3;
    PlayerCardList.count = 4;
    Point table{120, 80};
    Point mapped = ScreenToClient(PlayerArea, ClientToScreen(MainWindow(), table));
    PlayerCardList.entry[entry] = CardEntry{EntryInHand, card, mapped.x, mapped.y};
    CardRecord[card] = CardRecordEntry{PlaceField, table.x, table.y, 0};
    uint32_t start = TickCount();
    GlidePlayerCard(GlideOffTable, entry, card, 15);
    EXPECT_EQ(TickCount() - start, 5u);  // one step, at the same place
    EXPECT_EQ(WinPlacement(PlayerCardWindow[entry]).left, mapped.x);
}

TEST_F(GlideOnScreen, TheBalloonStaysAboveACardLeavingThePanel) {
    const int card = 20, entry = 2;
    SeatCardList[0].count = 7;
    SeatCardList[0].entry[entry] = CardEntry{EntryInHand, card, 2, 80};
    CardRecord[card] = CardRecordEntry{PlaceField, 100, 60, 0};
    LayOutPanels();
    ShowBalloon(0, "いいわよ", 0);
    ASSERT_TRUE(IsWinVisible(SpeechBalloon[0]));
    GlideSeatCard(GlideOntoTable, 0, entry, card, 15);
    Window* top[1];
    ASSERT_GE(ListChildren(OpponentPanel[0], top, 1), 1);
    EXPECT_EQ(top[0], SpeechBalloon[0]);
    EXPECT_FALSE(IsWinVisible(SeatCardWindow[0][entry]));

    SeatCardList[0].entry[7] = CardEntry{EntryCaptured, card, 20, 16};
    GlideSeatCard(GlideOffTable, 0, 7, card, 15);  // a capture into the panel, under the balloon
    ListChildren(OpponentPanel[0], top, 1);
    EXPECT_EQ(top[0], SpeechBalloon[0]);
    EXPECT_TRUE(IsWinVisible(SeatCardWindow[0][7]));
    EXPECT_FALSE(IsWinVisible(TableCardWindow[card]));
}

}  // namespace

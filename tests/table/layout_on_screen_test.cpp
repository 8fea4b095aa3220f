// The layouts on the real windows: the field packed into its lowest slots, the player area's
// hand and captured cards, and the windows put back where the player left them.
#include "table/field_layout.h"
#include "table/player_area_layout.h"
#include "table/table_view.h"

#include "tests/table/table_windows_fixture.h"

namespace {

using LayoutOnScreen = TableWindows;

// Sizes a window so that its client area is width × height.
void SizeClient(Window* w, int width, int height) {
    Rect outer = WinPlacement(w), client = ClientRect(w);
    MoveWin(w, outer.left, outer.top, outer.Width() - client.Width() + width,
            outer.Height() - client.Height() + height);
}

TEST_F(LayoutOnScreen, FieldCardsArePackedIntoTheLowestSlots) {
    LayoutField();
    const int cards[] = {0, 13, 22, 37};
    const int slots[] = {0, 3, 5, 9};
    for (int i = 0; i < 4; ++i) {
        FieldSlot[slots[i]].card = cards[i];
        CardRecord[cards[i]] = CardRecordEntry{PlaceField, 0, 0, slots[i]};
    }
    ReflowFieldCards();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(cards[i]);
        EXPECT_EQ(FieldSlot[i].card, cards[i]);
        EXPECT_EQ(CardRecord[cards[i]].slot, i);
        EXPECT_EQ(WinPlacement(TableCardWindow[cards[i]]).left, FieldSlot[i].x);
        EXPECT_EQ(WinPlacement(TableCardWindow[cards[i]]).top, FieldSlot[i].y);
        EXPECT_TRUE(IsWinVisible(TableCardWindow[cards[i]]));
    }
    EXPECT_EQ(FieldSlot[5].card, -1);
    EXPECT_EQ(FieldSlot[9].card, -1);
}

// Cards in the slots beside the stock pile move into the table slots freed before them.
TEST_F(LayoutOnScreen, OverflowFieldCardsMoveIntoFreedSlots) {
    LayoutField();
    for (int s = 0; s < FieldSlotCount; ++s) {
        FieldSlot[s].card = s;
        CardRecord[s] = CardRecordEntry{PlaceField, 0, 0, s};
    }
    FieldSlot[2].card = FieldSlot[9].card = -1;       // two captured
    const int overflow[2][2] = {{20, 14}, {21, 17}};  // card, slot
    for (const auto& o : overflow) {
        FieldSlot[o[1]].card = o[0];
        CardRecord[o[0]] = CardRecordEntry{PlaceField, 0, 0, o[1]};
    }
    ReflowFieldCards();
    const int expected[FieldSlotLimit] = {0, 1, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 20, 21, -1, -1, -1, -1, -1, -1};
    for (int s = 0; s < FieldSlotLimit; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(FieldSlot[s].card, expected[s]);
        if (expected[s] < 0) continue;
        EXPECT_EQ(CardRecord[expected[s]].slot, s);
        EXPECT_EQ(WinPlacement(TableCardWindow[expected[s]]),
                  MakeRect(FieldSlot[s].x, FieldSlot[s].y, CardWidth, CardHeight));
    }
}

TEST_F(LayoutOnScreen, BetweenMonthsTheFieldIsNotPacked) {
    LayoutField();
    FieldSlot[4].card = 17;
    CardRecord[17] = CardRecordEntry{PlaceField, 0, 0, 4};
    GameMode = ModeIdle;
    ReflowFieldCards();
    EXPECT_EQ(FieldSlot[4].card, 17);
    EXPECT_EQ(FieldSlot[0].card, -1);
}

TEST_F(LayoutOnScreen, TheHandEndsAMarginBeforeTheRightEdge) {
    SizeClient(PlayerArea, 318, 64);
    ASSERT_EQ(ClientRect(PlayerArea), MakeRect(0, 0, 318, 64));
    const int hand[7] = {0, 44, 36, 41, 13, 2, 47};
    PlayerCardList.count = 7;
    for (int e = 0; e < 7; ++e) PlayerCardList.entry[e] = CardEntry{EntryInHand, hand[e], 0, 0};
    HumanHandCount = 7;
    MeasurePlayerArea();
    LayoutPlayerArea();
    for (int e = 0; e < 7; ++e) {
        EXPECT_EQ(PlayerCardList.entry[e].x, 17 + 43 * e);
        EXPECT_EQ(PlayerCardList.entry[e].y, 1);
        EXPECT_EQ(WinPlacement(PlayerCardWindow[e]), MakeRect(17 + 43 * e, 1, CardWidth, CardHeight));
    }
    EXPECT_EQ(PlayerCardList.entry[6].x + CardWidth, 315);
}

// Captured cards of a kind fan out from the left with a gap to the next kind; chaff lies in one
// stack; cards still on the table glide in.
TEST_F(LayoutOnScreen, CapturedCardsLieByKindInOneRow) {
    SizeClient(PlayerArea, 600, 64);
    // clang-format off
    const CardEntry entries[] = {
        {EntryPlayed, 1, 0, 0},   {EntryInHand, 5, 0, 0},   {EntryInHand, 6, 0, 0},
        {EntryWaiting, 0, 0, 0},  {EntryInHand, 7, 0, 0},   {EntryPlayed, 10, 0, 0},
        {EntryPlayed, 11, 0, 0},  {EntryWaiting, 2, 0, 0},  {EntryCaptured, 3, 0, 0},
        {EntryWaiting, 14, 0, 0}, {EntryCaptured, 15, 0, 0}, {EntryCaptured, 9, 0, 0},
    };
    // clang-format on
    PlayerCardList.count = int(sizeof entries / sizeof entries[0]);
    for (int e = 0; e < PlayerCardList.count; ++e) {
        PlayerCardList.entry[e] = entries[e];
        if (entries[e].state == EntryWaiting) CardRecord[entries[e].card] = CardRecordEntry{PlacePile0, 150, 100, -1};
    }
    HumanHandCount = 3;
    MeasurePlayerArea();
    const PlayerAreaSpacing& s = PlayerAreaSpaces;
    EXPECT_EQ(s.q20, 1);
    EXPECT_EQ(s.q5, 1);
    EXPECT_EQ(s.q0, 4);
    LayoutPlayerArea();
    // 20 points: entry 3 at step; the ribbon a group gap further; the chaff stacked another on.
    EXPECT_EQ(PlayerCardList.entry[3].x, s.step);
    EXPECT_EQ(PlayerCardList.entry[11].x, s.step + s.groupGap);
    int chaffX = s.step + 2 * s.groupGap;
    for (int e : {7, 8, 9, 10}) EXPECT_EQ(PlayerCardList.entry[e].x, chaffX) << "entry " << e;
    for (int e = 0; e < PlayerCardList.count; ++e)
        EXPECT_NE(PlayerCardList.entry[e].state, EntryWaiting) << "entry " << e;
    EXPECT_TRUE(IsWinVisible(PlayerCardWindow[9]));
    EXPECT_FALSE(IsWinVisible(TableCardWindow[14]));
}

// In a player area at least two and a half cards high, the first seven entries lie along the
// bottom (a played card leaves its place empty) and each kind of capture has a row above.
TEST_F(LayoutOnScreen, ATallPlayerAreaHasARowPerKind) {
    SizeClient(PlayerArea, 320, 200);
    PlayerCardList.count = 9;
    PlayerCardList.entry[0] = CardEntry{EntryInHand, 4, 0, 0};
    PlayerCardList.entry[1] = CardEntry{EntryCaptured, 0, 0, 0};
    PlayerCardList.entry[2] = CardEntry{EntryPlayed, 16, 0, 0};
    PlayerCardList.entry[3] = CardEntry{EntryInHand, 40, 0, 0};
    for (int e = 4; e < 7; ++e) PlayerCardList.entry[e] = CardEntry{EntryInHand, 20 + e, 0, 0};
    PlayerCardList.entry[7] = CardEntry{EntryCaptured, 3, 0, 0};
    PlayerCardList.entry[8] = CardEntry{EntryCaptured, 2, 0, 0};
    HumanHandCount = 5;
    MeasurePlayerArea();
    LayoutPlayerArea();
    const int hstep = (320 - 6 - 2 * BorderHeight - CardWidth) / 6;
    EXPECT_EQ(PlayerCardList.entry[0].x, 2);
    EXPECT_EQ(PlayerCardList.entry[3].x, 2 + 2 * hstep);  // entry 1 keeps its place in the row
    EXPECT_EQ(PlayerCardList.entry[0].y, 200 - CardHeight - 2);
    // Rows: the 20-point card at the top, the two chaff cards one row step below.
    const int rowStep = (200 - 2 * CardHeight - LineHeight) / 1;
    EXPECT_EQ(PlayerCardList.entry[1].y, LineHeight / 2);
    EXPECT_EQ(PlayerCardList.entry[1].x, CharWidth / 2);
    EXPECT_EQ(PlayerCardList.entry[7].y, LineHeight / 2 + rowStep);
    EXPECT_EQ(PlayerCardList.entry[8].x, CharWidth / 2 + CardWidth);
}

TEST_F(LayoutOnScreen, WindowsGoBackWhereThePlayerLeftThem) {
    Rect main = WinRect(MainWindow()), area = WinRect(PlayerArea);
    WindowMemory[MemoryMain] = WindowMemoryRecord{};
    WindowMemory[MemoryPlayerArea] = WindowMemoryRecord{};
    RestoreWindowPositions();  // "0 0 0 0": both stay where the match start put them
    EXPECT_EQ(WinRect(MainWindow()), main);
    EXPECT_EQ(WinRect(PlayerArea), area);

    WindowMemory[MemoryMain] = WindowMemoryRecord{{30, 40, 500, 300}, false};        // x, y, width, height
    WindowMemory[MemoryPlayerArea] = WindowMemoryRecord{{50, 400, 450, 520}, true};  // left, top, right, bottom
    RestoreWindowPositions();
    EXPECT_EQ(WinRect(MainWindow()), MakeRect(30, 40, 500, 300));
    EXPECT_EQ(WinRect(PlayerArea), MakeRect(50, 400, 400, 120));
}

}  // namespace

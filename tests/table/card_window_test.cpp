// The card windows under the mouse: dragging with the grab point kept under the pointer, which
// cards may be dragged, and the double-clicks that play nothing.
#include "table/card_windows.h"

#include "tests/table/table_windows_fixture.h"

namespace {

using CardWindows = TableWindows;

// Presses at `grab` inside the window, moves the pointer through `path` (offsets from the grab
// point) and releases.
void Drag(Window* w, Point grab, std::initializer_list<Point> path) {
    Point at = ClientToScreen(w, grab);
    InjectMouseMove(at);
    InjectMouseButton(at, true);
    RunFor(0);
    for (Point d : path) {
        InjectMouseMove(Point{at.x + d.x, at.y + d.y});
        RunFor(0);
    }
    Point last = path.size() ? *(path.end() - 1) : Point{};
    InjectMouseButton(Point{at.x + last.x, at.y + last.y}, false);
    RunFor(0);
}

TEST_F(CardWindows, AFieldCardFollowsThePointerKeepingItsGrabPoint) {
    const int card = 7;
    CardRecord[card] = CardRecordEntry{PlaceField, 100, 50, 0};
    MoveWin(TableCardWindow[card], 100, 50, CardWidth, CardHeight);
    ShowWin(TableCardWindow[card], true);
    Drag(TableCardWindow[card], Point{10, 20}, {{5, 3}, {30, 10}});
    EXPECT_EQ(CardRecord[card].x, 130);
    EXPECT_EQ(CardRecord[card].y, 60);
    EXPECT_EQ(WinPlacement(TableCardWindow[card]).left, 130);
    // Quickly left beyond the card's own edge: the card still moves by the same amount.
    Drag(TableCardWindow[card], Point{2, 2}, {{-60, 0}});
    EXPECT_EQ(CardRecord[card].x, 70);
    // Only the record's position changes: the card keeps its place and slot.
    EXPECT_EQ(CardRecord[card].place, PlaceField);
    EXPECT_EQ(CardRecord[card].slot, 0);
    EXPECT_EQ(CaptureWin(), nullptr);
}

TEST_F(CardWindows, ACardJustTurnedFromTheStockStaysWhereItIs) {
    const int card = 8;
    CardRecord[card] = CardRecordEntry{PlaceTurned, 90, 40, -1};
    MoveWin(TableCardWindow[card], 90, 40, CardWidth, CardHeight);
    ShowWin(TableCardWindow[card], true);
    Drag(TableCardWindow[card], Point{10, 10}, {{25, 25}});
    EXPECT_EQ(CardRecord[card].x, 90);
    EXPECT_EQ(WinPlacement(TableCardWindow[card]).left, 90);
}

TEST_F(CardWindows, EveryCardOfThePlayerAreaAndThePanelsCanBeDragged) {
    PlayerCardList.count = 8;
    PlayerCardList.entry[7] = CardEntry{EntryCaptured, 3, 5, 1};  // a captured card
    MoveWin(PlayerCardWindow[7], 5, 1, CardWidth, CardHeight);
    ShowWin(PlayerCardWindow[7], true);
    Drag(PlayerCardWindow[7], Point{4, 4}, {{12, 0}});
    EXPECT_EQ(PlayerCardList.entry[7].x, 17);
    EXPECT_EQ(PlayerCardList.entry[7].state, EntryCaptured);

    SeatCardList[1].count = 7;
    SeatCardList[1].entry[2] = CardEntry{EntryInHand, 30, 40, 80};
    ShowWin(OpponentPanel[1], true);
    MoveWin(SeatCardWindow[1][2], 40, 80, CardWidth, CardHeight);
    ShowWin(SeatCardWindow[1][2], true);
    Drag(SeatCardWindow[1][2], Point{4, 4}, {{-10, -20}});
    EXPECT_EQ(SeatCardList[1].entry[2].x, 30);
    EXPECT_EQ(SeatCardList[1].entry[2].y, 60);
}

// A double-click plays a hand card only in play, with no dialog open, and only a card still in
// hand; otherwise nothing happens to the month.
TEST_F(CardWindows, DoubleClicksThatPlayNothing) {
    struct {
        const char* what;
        int mode, modal, state;
    } cases[] = {
        {"a dialog is open", ModePlaying, 1, EntryInHand},
        {"the stock is empty", ModeStockEmpty, 0, EntryInHand},
        {"the card was played", ModePlaying, 0, EntryPlayed},
        {"the card was captured", ModePlaying, 0, EntryCaptured},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameMode = c.mode;
        ModalOpen = c.modal;
        HumanPlays = 1;
        HumanHandCount = 7;
        PlayerCardList.count = 7;
        PlayerCardList.entry[0] = CardEntry{c.state, 0, 10, 1};
        CardRecord[0].place = c.state == EntryInHand ? PlaceHand0 : PlacePile0;
        int top = Stock.top;
        SendMsg(PlayerCardWindow[0], MsgLButtonDoubleClick, 0, PackLParam(5, 5));
        EXPECT_EQ(HumanHandCount, 7);
        EXPECT_EQ(PlayerCardList.entry[0].state, c.state);
        EXPECT_EQ(Stock.top, top);
    }
    ModalOpen = 0;
}

}  // namespace

// The card windows under the mouse: dragging with the grab point kept under the pointer, which
// cards may be dragged, and the double-clicks that play nothing; what they show after a change.
#include "table/card_windows.h"

#include <string>
#include <vector>

#include "bitmap/picture_sets.h"
#include "platform/canvas.h"
#include "platform/dialog.h"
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

// The capture window opens from a double-click on a captured card, a click on an opponent's
// panel or the player area, and the key V; each time it shows the three players, and the month
// goes on untouched. Over an open dialog, nothing opens.
TEST_F(CardWindows, TheCapturesOpenFromTheirPilesAndTheKey) {
    static std::vector<std::string> opened;
    opened.clear();
    SetIdleHook([] {
        Window* dlg = ActiveDialog();
        if (!dlg) return false;
        opened.push_back(DialogTemplateName(dlg) ? DialogTemplateName(dlg) : "");
        EndDialog(dlg, 1);
        return true;
    });
    GameMode = ModePlaying;
    HumanHandCount = 7;
    PlayerCardList.count = 8;
    PlayerCardList.entry[7] = CardEntry{EntryCaptured, 3, 5, 1};
    CardRecord[3].place = PlacePile0;
    ShowWin(PlayerArea, true);
    ShowWin(OpponentPanel[0], true);
    SendMsg(PlayerCardWindow[7], MsgLButtonDoubleClick, 0, PackLParam(5, 5));
    SendMsg(OpponentPanel[0], MsgLButtonDown, 0, PackLParam(2, 2));
    SendMsg(PlayerArea, MsgLButtonDown, 0, PackLParam(2, 2));
    SendMsg(PlayerArea, MsgKeyDown, 'V', 0);
    SendMsg(MainWindow(), MsgKeyDown, 'V', 0);
    EXPECT_EQ(opened, std::vector<std::string>(5, "TORIFUDA"));
    EXPECT_EQ(HumanHandCount, 7);
    EXPECT_EQ(PlayerCardList.entry[7].state, EntryCaptured);
    ModalOpen = 1;
    SendMsg(PlayerArea, MsgKeyDown, 'V', 0);
    EXPECT_EQ(opened.size(), 5u);
    ModalOpen = 0;
    SetIdleHook(nullptr);
}

// Every pixel of the card's window as the screen shows it.
std::vector<uint32_t> ShownPixels(Window* w) {
    const Bitmap* b = ScreenBitmap();
    std::vector<uint32_t> pixels;
    for (int y = 0; y < CardHeight; y++)
        for (int x = 0; x < CardWidth; x++) {
            Point p = ClientToScreen(w, Point{x, y});
            pixels.push_back(b->pixels[p.y * b->width + p.x] & 0xFFFFFF);
        }
    return pixels;
}

std::vector<uint32_t> PicturePixels(const Bitmap* picture) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < CardHeight; y++)
        for (int x = 0; x < CardWidth; x++) pixels.push_back(picture->pixels[y * picture->width + x] & 0xFFFFFF);
    return pixels;
}

void Repaint(Window* w, const Rect* part = nullptr) {
    InvalidateWin(w, part, true);
    UpdateWin(MainWindow());
}

// A table card at (100, 50) in `place`, painted.
Window* ShowTableCard(int card, int place) {
    CardRecord[card] = CardRecordEntry{place, 100, 50, place == PlaceField ? 0 : -1};
    Window* w = TableCardWindow[card];
    MoveWin(w, 100, 50, CardWidth, CardHeight);
    ShowWin(w, true);
    UpdateWin(MainWindow());
    return w;
}

// The first entry of the player area holding `card`, painted.
Window* ShowPlayerCard(int card) {
    PlayerCardList.count = 1;
    PlayerCardList.entry[0] = CardEntry{EntryInHand, card, 10, 1};
    Window* w = PlayerCardWindow[0];
    MoveWin(w, 10, 1, CardWidth, CardHeight);
    ShowWin(w, true);
    UpdateWin(PlayerArea);
    return w;
}

struct FaceChange {
    const char* what;
    Window* (*change)();  // returns the window, which must now show `face`
    int face;
};

// clang-format off
const FaceChange FaceChanges[] = {
    {"a card turned up from the stock", [] {
        Window* w = ShowTableCard(7, PlaceStock);
        CardRecord[7].place = PlaceField;
        Repaint(w);
        return w;
    }, 7},
    {"a card put in a slot whose window was shown before", [] {
        Window* w = ShowTableCard(7, PlaceField);
        ShowWin(w, false);
        MoveWin(w, 200, 60, CardWidth, CardHeight);
        ShowWin(w, true);
        UpdateWin(MainWindow());
        return w;
    }, 7},
    {"the window's surface made anew", [] {
        Window* w = ShowTableCard(7, PlaceField);
        MoveWin(w, 100, 50, 10, 10);
        MoveWin(w, 100, 50, CardWidth, CardHeight);
        UpdateWin(MainWindow());
        return w;
    }, 7},
    {"a corner repainted in the new face, then the whole card", [] {
        Window* w = ShowTableCard(7, PlaceStock);
        CardRecord[7].place = PlaceField;
        Rect corner = MakeRect(0, 0, 8, 8);
        Repaint(w, &corner);
        Repaint(w);
        return w;
    }, 7},
    {"another card in the player's entry", [] {
        Window* w = ShowPlayerCard(5);
        PlayerCardList.entry[0].card = 9;
        InvalidateWin(w, nullptr, true);
        UpdateWin(PlayerArea);
        return w;
    }, 9},
};
// clang-format on

TEST_F(CardWindows, ShowTheirNewFaceAfterEveryChange) {
    for (const FaceChange& c : FaceChanges) {
        SCOPED_TRACE(c.what);
        ResetCardModel();
        Window* w = c.change();
        EXPECT_EQ(ShownPixels(w), PicturePixels(CardFacePicture(c.face)));
    }
}

// A card that only moved, or is repainted with the face it shows, keeps what its window's
// surface holds: the picture is not drawn again.
TEST_F(CardWindows, ARepaintOfTheFaceTheyShowDrawsNothing) {
    Window* table = ShowTableCard(7, PlaceField);
    Window* player = ShowPlayerCard(5);
    std::vector<uint32_t> tableFace = ShownPixels(table), playerFace = ShownPixels(player);
    // Pictures drawn now would come out white.
    Bitmap *face7 = CardFacePicture(7), *face5 = CardFacePicture(5);
    std::vector<uint32_t> seven = PicturePixels(face7), five = PicturePixels(face5);
    std::vector<uint32_t> saved7(face7->pixels, face7->pixels + face7->width * face7->height);
    std::vector<uint32_t> saved5(face5->pixels, face5->pixels + face5->width * face5->height);
    std::fill_n(face7->pixels, saved7.size(), 0xFFFFFFFFu);
    std::fill_n(face5->pixels, saved5.size(), 0xFFFFFFFFu);
    MoveWin(table, 150, 80, CardWidth, CardHeight);
    Repaint(table);
    MoveWin(player, 60, 1, CardWidth, CardHeight);
    InvalidateWin(player, nullptr, true);
    UpdateWin(PlayerArea);
    EXPECT_EQ(ShownPixels(table), tableFace);
    EXPECT_EQ(ShownPixels(player), playerFace);
    EXPECT_EQ(tableFace, seven);
    EXPECT_EQ(playerFace, five);
    std::copy(saved7.begin(), saved7.end(), face7->pixels);
    std::copy(saved5.begin(), saved5.end(), face5->pixels);
}

}  // namespace

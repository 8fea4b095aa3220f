// Capture hints at the table: the field cards of the month of the hand card under the pointer,
// or picked with the keypad, are framed; nothing is framed with the hints off, under a dialog,
// or once the card is played.
#include <gtest/gtest.h>

#include <set>

#include "state/app_state.h"
#include "app/hanamenu.h"
#include "cards/table_state.h"
#include "platform/canvas.h"
#include "platform/dialog.h"
#include "state/settings.h"
#include "table/capture_hint.h"
#include "tests/table/table_player.h"

namespace {

const Rgb HintYellow{255, 224, 0};

bool FramedOnScreen(int card) {
    const Bitmap* b = ScreenBitmap();
    Point p = ClientToScreen(TableCardWindow[card], Point{2, 2});
    uint32_t v = b->pixels[p.y * b->width + p.x];
    return MakeRgb(int(v >> 16), int(v >> 8), int(v)) == HintYellow;
}

// The field cards framed on the screen.
std::set<int> Framed() {
    std::set<int> framed;
    for (int c = 0; c < CardCount; ++c)
        if (CardRecord[c].place == PlaceField && FramedOnScreen(c)) framed.insert(c);
    return framed;
}

std::set<int> FieldCardsOfMonth(int month) {
    std::set<int> cards;
    for (int c = 0; c < CardCount; ++c)
        if (CardRecord[c].place == PlaceField && CardMonth(c) == month) cards.insert(c);
    return cards;
}

// The n-th card still in hand (from 1), as keypad n counts them.
int HandPosition(int entry) {
    int n = 0;
    for (int e = 0; e <= entry; ++e) n += PlayerCardList.entry[e].state == EntryInHand;
    return n;
}

Point CentreOf(Window* w) {
    Rect r = WinRect(w);
    return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

class CaptureHints : public TablePlayer {};

TEST_F(CaptureHints, FollowThePointerAndTheKeypadAndGoUnderDialogsAndWhenPlayed) {
    static int step, entry, playedEntry;
    static std::set<int> expected;
    step = 0;
    entry = -1;
    CaptureHintsOn = 1;
    // Acts at the idle moments of the first turn of the human that has a hand card matching
    // the field, then lets the player play on.
    Observer = []() {
        if (step >= 9) return false;
        bool atTable = GameMode == ModePlaying && !ModalOpen && !ActiveDialog();
        switch (step) {
        case 0:
            if (!atTable) return false;
            for (int e = 0; e < HandSize && entry < 0; ++e)
                if (PlayerCardList.entry[e].state == EntryInHand &&
                    !FieldCardsOfMonth(CardMonth(PlayerCardList.entry[e].card)).empty())
                    entry = e;
            if (entry < 0) return false;
            expected = FieldCardsOfMonth(CardMonth(PlayerCardList.entry[entry].card));
            EXPECT_TRUE(Framed().empty());
            InjectMouseMove(CentreOf(PlayerCardWindow[entry]));
            break;
        case 1:  // resting on the card
            EXPECT_EQ(Framed(), expected);
            InjectMouseMove(ClientToScreen(PlayerArea, Point{1, 1}));
            break;
        case 2:  // left it for the area's background
            EXPECT_TRUE(Framed().empty());
            SetFocusWin(PlayerArea);
            PressKey(KeyNum0 + HandPosition(entry));
            break;
        case 3:  // picked with the keypad
            EXPECT_EQ(Framed(), expected);
            Command(CmdCaptureHints);
            break;
        case 4:  // turned off: the frames go, and a pointer on the card brings none
            EXPECT_TRUE(Framed().empty());
            EXPECT_FALSE(IsMenuItemChecked(MainWindow(), CmdCaptureHints));
            InjectMouseMove(ClientToScreen(PlayerArea, Point{1, 1}));
            InjectMouseMove(CentreOf(PlayerCardWindow[entry]));
            break;
        case 5:
            EXPECT_TRUE(Framed().empty());
            Command(CmdCaptureHints);
            InjectMouseMove(ClientToScreen(PlayerArea, Point{1, 1}));
            InjectMouseMove(CentreOf(PlayerCardWindow[entry]));
            break;
        case 6:  // on again; a dialog of the menu takes the frames away while it is open
            EXPECT_TRUE(IsMenuItemChecked(MainWindow(), CmdCaptureHints));
            EXPECT_EQ(Framed(), expected);
            Command(CmdAbout);
            break;
        case 7:
            if (!ActiveDialog()) return false;
            EXPECT_TRUE(Framed().empty());
            for (int c = 0; c < CardCount; ++c) EXPECT_FALSE(IsHintedFieldCard(c)) << "card " << c;
            ++step;
            return false;  // the player closes it
        case 8:            // back at the table with the pointer on the card: it is played
            if (!atTable) return false;
            InjectMouseMove(CentreOf(PlayerCardWindow[entry]));
            playedEntry = entry;
            InjectMouseButton(CentreOf(PlayerCardWindow[entry]), true);
            InjectMouseButton(CentreOf(PlayerCardWindow[entry]), false);
            InjectMouseButton(CentreOf(PlayerCardWindow[entry]), true);
            InjectMouseButton(CentreOf(PlayerCardWindow[entry]), false);
            break;
        }
        ++step;
        return true;
    };
    MatchPolicy policy;
    policy.opponents = {"親戚の緑", "作者の岩城"};
    // Once the card is played no frame stays, whoever plays next.
    static bool checkedAfterPlay;
    checkedAfterPlay = false;
    auto previous = Observer;
    Observer = [previous]() {
        if (step == 9 && !checkedAfterPlay && GameMode == ModePlaying && !ModalOpen && !ActiveDialog()) {
            checkedAfterPlay = true;
            EXPECT_NE(PlayerCardList.entry[playedEntry].state, EntryInHand);
            EXPECT_TRUE(Framed().empty());
        }
        return previous();
    };
    PlayMatch(policy);
    EXPECT_EQ(step, 9);
    EXPECT_TRUE(checkedAfterPlay);
}

}  // namespace

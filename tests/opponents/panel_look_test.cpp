// A repaint of a panel, or a new layout of its cards, that would draw what its windows show
// already leaves them as they are; every change of what they are drawn from shows all the same.
#include <vector>

#include "bitmap/picture_sets.h"
#include "state/settings.h"
#include "opponents/balloon.h"
#include "opponents/panel_state.h"
#include "opponents/panels.h"
#include "platform/canvas.h"
#include "table/table_view.h"
#include "tests/table/table_windows_fixture.h"

namespace {

// Every client pixel of panel 0 as the screen shows it, with the windows inside it.
std::vector<uint32_t> PanelPixels() {
    std::vector<uint32_t> pixels;
    Window* panel = OpponentPanel[0];
    Rect client = ClientRect(panel);
    const Bitmap* screen = ScreenBitmap();
    for (int y = 0; y < client.Height(); ++y) {
        for (int x = 0; x < client.Width(); ++x) {
            Point p = ClientToScreen(panel, Point{x, y});
            pixels.push_back(screen->pixels[p.y * screen->width + p.x]);
        }
    }
    return pixels;
}

// The surfaces made at the resizes come black; the panel is as before, so only the new surface
// says that it must be drawn again.
void ResizeAwayAndBack() {
    Rect r = WinPlacement(OpponentPanel[0]);
    MoveWin(OpponentPanel[0], r.left, r.top, r.Width() - 10, r.Height() - 10);
    MoveWin(OpponentPanel[0], r.left, r.top, r.Width(), r.Height());
}

void LayOutAgain() { LayOutPanelCards(1); }
void Repaint() { RepaintPanel(0); }

struct PanelChange {
    const char* name;
    void (*change)();
    void (*undo)();
    void (*show)();       // what the game calls after such a change
    bool showsOtherwise;  // the changed panel looks other than before
    int mode = ModePlaying;
};
void PrintTo(const PanelChange& c, std::ostream* os) { *os << c.name; }

class PanelLookChanges : public TableWindows, public testing::WithParamInterface<PanelChange> {};

Rgb Shown(Window* w, int x, int y) {
    Point p = ClientToScreen(w, Point{x, y});
    uint32_t v = ScreenBitmap()->pixels[p.y * ScreenBitmap()->width + p.x];
    return MakeRgb(int(v >> 16), int(v >> 8), int(v));
}

// The panel's colour shows in its top row, between the captured cards and the balloon, and in
// the balloon's corners outside the rounding.
void ExpectPanelColour() {
    EXPECT_EQ(Shown(OpponentPanel[0], ClientRect(OpponentPanel[0]).Width() / 2, 0), PlayerAreaColour());
    EXPECT_EQ(Shown(SpeechBalloon[0], 0, 0), PlayerAreaColour());
}

// Panel 0: three face-down hand cards left of seven, two captured cards, the face and a
// balloon.
TEST_P(PanelLookChanges, ShowAfterTheRepaint) {
    const PanelChange& c = GetParam();
    GameMode = c.mode;
    LayOutPanels();
    CardList& list = SeatCardList[0];
    list.count = 7;
    for (int e = 0; e < 7; ++e) list.entry[e] = CardEntry{e < 4 ? EntryPlayed : EntryInHand, 40 + e, 0, 0};
    AppendCardEntry(list, EntryCaptured, 0);
    AppendCardEntry(list, EntryCaptured, 2);
    SetPanelFace(0, NormalFace(0));
    ShowBalloon(0, "いいわよ", 0);
    LayOutPanelCards(1);
    if (c.mode == ModeDealing) HideSeatCards(0);  // the row of backs stands for the hand
    c.show();
    std::vector<uint32_t> before = PanelPixels();
    c.show();
    EXPECT_EQ(PanelPixels(), before) << "shown again as it is";
    c.change();
    c.show();
    if (c.showsOtherwise) EXPECT_NE(PanelPixels(), before) << "changed";
    else EXPECT_EQ(PanelPixels(), before) << "changed";
    ExpectPanelColour();
    c.undo();
    c.show();
    EXPECT_EQ(PanelPixels(), before) << "back as it was";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Changes, PanelLookChanges, testing::Values(
    PanelChange{"HandCardShown", [] { SeatCardList[0].entry[5].state = EntryFaceUp; },
                [] { SeatCardList[0].entry[5].state = EntryInHand; }, LayOutAgain, true},
    PanelChange{"CapturedCardChanged", [] { SeatCardList[0].entry[8].card = 3; },
                [] { SeatCardList[0].entry[8].card = 2; }, LayOutAgain, true},
    PanelChange{"CardBack", [] { CardBack = (CardBack + 1) % CardBackCount; },
                [] { CardBack = (CardBack + CardBackCount - 1) % CardBackCount; }, Repaint, true},
    PanelChange{"AreaColour", [] { AreaColours[4] ^= 0x40; }, [] { AreaColours[4] ^= 0x40; }, Repaint, true},
    PanelChange{"Face", [] { SetPanelFace(0, TalkingFace(0)); }, [] { SetPanelFace(0, NormalFace(0)); }, Repaint,
                true},
    PanelChange{"BalloonText", [] { ShowBalloon(0, "だめよね", 0); }, [] { ShowBalloon(0, "いいわよ", 0); },
                Repaint, true},
    PanelChange{"Dealing", [] { GameMode = ModeDealing; }, [] { GameMode = ModePlaying; }, Repaint, true},
    PanelChange{"CardBackWhileDealing", [] { CardBack = (CardBack + 1) % CardBackCount; },
                [] { CardBack = (CardBack + CardBackCount - 1) % CardBackCount; }, Repaint, true, ModeDealing},
    PanelChange{"Surface", ResizeAwayAndBack, [] {}, Repaint, false}));
// clang-format on

}  // namespace

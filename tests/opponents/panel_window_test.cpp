// The opponent panels on the real windows: the balloon's talking time and faces, a second
// balloon during a running one, the face in its corner, the captured cards of a wide, low panel,
// and a balloon timer that cannot be had.
#include <cstring>
#include <vector>

#include "bitmap/picture_sets.h"
#include "platform/canvas.h"
#include "opponents/balloon.h"
#include "opponents/panel_state.h"
#include "opponents/panels.h"
#include "platform/dialog.h"
#include "platform/translate.h"
#include "state/app_state.h"
#include "table/panel_geometry.h"
#include "tests/table/table_windows_fixture.h"

namespace {

using PanelWindows = TableWindows;

// One tick of the balloon's 100 ms timer.
void Tick() { RunFor(100); }

TEST_F(PanelWindows, ATalkingTimeOfFiveOpensTheMouthTwiceAndClosesAfterTheSixthTick) {
    LayOutPanels();
    SetPanelFace(0, NormalFace(0));
    ShowBalloon(0, "いいわよ", 5);
    EXPECT_TRUE(IsWinVisible(SpeechBalloon[0]));
    const int faces[6] = {NormalFace(0), TalkingFace(0), NormalFace(0), TalkingFace(0), NormalFace(0), NormalFace(0)};
    for (int t = 0; t < 6; ++t) {
        Tick();
        EXPECT_EQ(Panels[0].face, faces[t]) << "after tick " << t + 1;
        EXPECT_EQ(IsWinVisible(SpeechBalloon[0]), t < 5) << "after tick " << t + 1;
    }
    EXPECT_EQ(Panels[0].talking, 0);
}

TEST_F(PanelWindows, ASecondBalloonChangesTheTextButNotTheCountdown) {
    LayOutPanels();
    ShowBalloon(1, "一つ目", 5);
    Tick();
    Tick();
    ShowBalloon(1, "二つ目です", 5);
    EXPECT_STREQ(Panels[1].balloonText, "二つ目です");
    for (int t = 3; t <= 5; ++t) Tick();
    EXPECT_TRUE(IsWinVisible(SpeechBalloon[1]));
    Tick();  // the sixth tick of the first countdown
    EXPECT_FALSE(IsWinVisible(SpeechBalloon[1]));
}

TEST_F(PanelWindows, ABalloonWithoutTimeStaysUntilHidden) {
    LayOutPanels();
    ShowBalloon(0, "3，5で 8です", 0);
    RunFor(3000);
    EXPECT_TRUE(IsWinVisible(SpeechBalloon[0]));
    ShowBalloon(0, "", -1);
    EXPECT_FALSE(IsWinVisible(SpeechBalloon[0]));
    // The hidden balloon keeps its size, out of sight.
    EXPECT_EQ(WinPlacement(SpeechBalloon[0]).Width(), Panels[0].balloon.Width());
}

TEST_F(PanelWindows, ALongTextIsCutAtACharacterBoundary) {
    LayOutPanels();
    char text[200] = "a";
    for (int i = 0; i < 80; ++i) std::strcat(text, "あ");  // 161 bytes, the last double-byte character straddling 127
    ShowBalloon(0, text, 0);
    EXPECT_EQ(std::strlen(Panels[0].balloonText), 127u);
    ShowBalloon(0, text + 1, 0);
    EXPECT_EQ(std::strlen(Panels[0].balloonText), 126u);
}

// A balloon is a line per twelve bytes and one more, unless its text wraps into more lines
// than that: English words break at their blanks, and a "ー" that may not begin a line takes the
// character before it along. Then the balloon grows to hold every line.
struct BalloonCase {
    const char* language;  // a catalogue, or null for Japanese
    const char* text;
    int height;  // in lines
};
TEST_F(PanelWindows, ABalloonHoldsEveryLineOfItsText) {
    LayOutPanels();
    const BalloonCase cases[] = {
        {nullptr, "けっこう読みが深いですね", 3},                      // 24 bytes in two full lines
        {nullptr, "君も結構，ゲーム好きだね", 4},                      // "ゲ" goes with "ー": three lines
        {"en", "Patient players harvest sweeter rewards tonight", 7},  // 47 bytes, six words a line each
    };
    for (const BalloonCase& c : cases) {
        UseCatalogue(c.language ? FindCatalogue(c.language) : nullptr);
        ShowBalloon(0, c.text, 0);
        const Rect box = BalloonTextBox(Panels[0].balloon.Width(), Panels[0].balloon.Height());
        EXPECT_GE(box.Height(), MeasureTextBox(box.Width(), c.text, TextWordWrap).y) << c.text;
        EXPECT_EQ(Panels[0].balloon.Height(), LineHeight * c.height) << c.text;
    }
    UseCatalogue(nullptr);
}

TEST_F(PanelWindows, TheFaceSitsInTheBottomRightCorner) {
    LayOutPanels();
    PlaceFace(0);
    Rect client = ClientRect(OpponentPanel[0]);
    EXPECT_EQ(WinPlacement(PanelFace[0]),
              MakeRect(client.Width() - CardWidth - 2, client.Height() - CardHeight - 2, CardWidth, CardHeight));
}

TEST_F(PanelWindows, AWideLowPanelStacksItsChaffInOneRow) {
    LayOutPanels();
    Rect outer = WinPlacement(OpponentPanel[0]), client = ClientRect(OpponentPanel[0]);
    MoveWin(OpponentPanel[0], outer.left, outer.top, outer.Width() - client.Width() + 400,
            outer.Height() - client.Height() + 120);
    CardList& list = SeatCardList[0];
    list.count = 7;
    for (int e = 0; e < 7; ++e) list.entry[e] = CardEntry{e < 3 ? EntryPlayed : EntryInHand, 40 + e % 4, 0, 0};
    const int chaff[5] = {2, 3, 6, 7, 10};
    for (int c : chaff) AppendCardEntry(list, EntryCaptured, c);
    AppendCardEntry(list, EntryCaptured, 0);
    LayOutPanelCards(1);
    for (int e = 8; e < 12; ++e) EXPECT_EQ(list.entry[e].x, list.entry[7].x) << "entry " << e;
    EXPECT_LT(list.entry[12].x, list.entry[7].x);  // the 20-point card comes first
    EXPECT_EQ(list.entry[12].y, LineHeight);
    // The four hand cards left along the bottom.
    EXPECT_EQ(list.entry[3].x, 2);
    EXPECT_EQ(list.entry[3].y, 120 - CardHeight - 2);
}

// A panel three cards high lays its captures out in a row per kind: the hand along the bottom
// (played entries leave no gap), the kinds from the top, a crowded kind narrowed to fit.
TEST_F(PanelWindows, ATallPanelHasARowPerKind) {
    LayOutPanels();
    Rect outer = WinPlacement(OpponentPanel[1]), client = ClientRect(OpponentPanel[1]);
    MoveWin(OpponentPanel[1], outer.left, outer.top, outer.Width() - client.Width() + 250,
            outer.Height() - client.Height() + 200);
    CardList& list = SeatCardList[1];
    list.count = 7;
    for (int e = 0; e < 7; ++e)
        list.entry[e] = CardEntry{e == 1 || e == 4 ? EntryPlayed : EntryInHand, 40 + e % 4, 0, 0};
    AppendCardEntry(list, EntryCaptured, 0);            // entry 7, 20 points
    AppendCardEntry(list, EntryCaptured, 8);            // entry 8, 20 points
    const int chaff[8] = {2, 3, 6, 7, 10, 11, 14, 15};  // entries 9 … 16
    for (int c : chaff) AppendCardEntry(list, EntryCaptured, c);
    LayOutPanelCards(2);
    const int handStep = (250 - 6 - 2 * CardWidth - 2 * BorderHeight) / 5;
    const struct {
        int entry, x, y;
    } cases[] = {
        {0, 2, 200 - CardHeight - 2},
        {2, 2 + handStep, 200 - CardHeight - 2},
        {6, 2 + 4 * handStep, 200 - CardHeight - 2},
        {7, CharWidth / 2, LineHeight / 2},
        {8, CharWidth / 2 + CardWidth, LineHeight / 2},  // at most a card apart
        {9, CharWidth / 2, LineHeight / 2 + (200 - 2 * CardHeight - LineHeight)},
        {16, CharWidth / 2 + 7 * ((250 - CharWidth) / 8), LineHeight / 2 + (200 - 2 * CardHeight - LineHeight)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(list.entry[c.entry].x, c.x);
        EXPECT_EQ(list.entry[c.entry].y, c.y);
        EXPECT_EQ(WinPlacement(SeatCardWindow[1][c.entry]), MakeRect(c.x, c.y, CardWidth, CardHeight));
        EXPECT_TRUE(IsWinVisible(SeatCardWindow[1][c.entry]));
    }
}

// No timer can be had: the player is asked, and Retry tries again once one is free.
TEST_F(PanelWindows, TooManyTimersAskToRetry) {
    LayOutPanels();
    Window* hog = PanelFace[3];
    unsigned taken = 0;
    while (SetTimerWin(hog, 100 + taken, 100000)) ++taken;
    ASSERT_GT(taken, 0u);
    static int asked;
    static Window* freeOne;
    asked = 0;
    freeOne = hog;
    SetIdleHook([] {
        Window* box = ActiveDialog();
        if (!box) return false;
        ++asked;
        KillTimerWin(freeOne, 100);
        Window* children[8];
        int n = ListChildren(box, children, 8);
        for (int i = 0; i < n; ++i)
            if (std::strcmp(WinText(children[i]), "再試行") == 0)
                SendMsg(box, MsgCommand, PackCommand(WinId(children[i]), 0), LParam(children[i]));
        return true;
    });
    ShowBalloon(0, "どうぞ", 5);
    SetIdleHook(nullptr);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Panels[0].talking, 1);
    EXPECT_TRUE(MainWindow());
    for (unsigned i = 1; i < taken; ++i) KillTimerWin(hog, 100 + i);
}

}  // namespace

namespace {

// A new card back shows on the panel's face-down hand cards as soon as the panel is repainted.
TEST_F(PanelWindows, RepaintingAPanelRepaintsItsFaceDownCards) {
    LayOutPanels();
    SeatCardList[0].count = 7;
    for (int e = 0; e < 7; ++e) SeatCardList[0].entry[e] = CardEntry{EntryInHand, e, 0, 0};
    ShowPanelHand(1);
    auto backPixel = [](int pattern) {
        uint32_t v = CardBackPicture(pattern)->pixels[31 * CardBackPicture(pattern)->width + 20];
        return MakeRgb(int(v >> 16), int(v >> 8), int(v));
    };
    auto shown = [] {
        Point p = ClientToScreen(SeatCardWindow[0][6], Point{20, 31});
        const Bitmap* screen = ScreenBitmap();
        uint32_t v = screen->pixels[p.y * screen->width + p.x];
        return MakeRgb(int(v >> 16), int(v >> 8), int(v));
    };
    int other = -1;
    for (int k = 0; k < CardBackCount && other < 0; ++k)
        if (k != CardBack && !(backPixel(k) == backPixel(CardBack))) other = k;
    ASSERT_GE(other, 0);
    EXPECT_EQ(shown(), backPixel(CardBack));
    CardBack = other;
    RepaintPanel(0);
    EXPECT_EQ(shown(), backPixel(other));
}

}  // namespace

namespace {

// The shown windows of panel 0 from the top of the z-order down.
std::vector<Window*> PanelOrder() {
    Window* children[CardListLimit + 8];
    int n = ListChildren(OpponentPanel[0], children, int(sizeof children / sizeof children[0]));
    std::vector<Window*> shown;
    for (int i = 0; i < n; ++i)
        if (IsWinVisible(children[i])) shown.push_back(children[i]);
    return shown;
}

// Each layout stacks the shown cards as it lays them, the last on top and the balloon over them,
// also after another window was raised among them (a glide, a drag, the hand shown) or a card
// was added.
TEST_F(PanelWindows, ALayoutStacksTheCardsInItsOrder) {
    LayOutPanels();
    CardList& list = SeatCardList[0];
    list.count = 7;
    for (int e = 0; e < 7; ++e) list.entry[e] = CardEntry{EntryInHand, 40 + e, 0, 0};
    ShowBalloon(0, "どうぞ", 0);
    auto expectOrder = [](const std::vector<int>& laid, bool balloonOver) {
        std::vector<Window*> order = PanelOrder();
        ASSERT_GT(order.size(), laid.size());
        size_t top = balloonOver ? 1 : 0;
        EXPECT_EQ(order[balloonOver ? 0 : laid.size()], SpeechBalloon[0]);
        for (size_t i = 0; i < laid.size(); ++i)
            EXPECT_EQ(order[top + i], SeatCardWindow[0][laid[laid.size() - 1 - i]]) << "from the top " << i + 1;
    };
    const std::vector<int> hand = {0, 1, 2, 3, 4, 5, 6};
    LayOutPanelCards(1);
    expectOrder(hand, true);
    ShowPanelHand(1);  // the hand shown at the start of a month goes over the balloon
    expectOrder(hand, false);
    LayOutPanelCards(1);
    expectOrder(hand, true);
    AppendCardEntry(list, EntryCaptured, 0);  // entry 7, laid after the hand
    LayOutPanelCards(1);
    expectOrder({0, 1, 2, 3, 4, 5, 6, 7}, true);
    BringToTop(SeatCardWindow[0][2]);
    LayOutPanelCards(1);
    expectOrder({0, 1, 2, 3, 4, 5, 6, 7}, true);
    list.entry[3].state = EntryPlayed;
    ShowWin(SeatCardWindow[0][3], false);
    AppendCardEntry(list, EntryCaptured, 4);  // entry 8
    LayOutPanelCards(1);
    expectOrder({0, 1, 2, 4, 5, 6, 7, 8}, true);
}

}  // namespace

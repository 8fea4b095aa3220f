// Mouse input reaches the window under the pointer (or the one with the capture) in client
// coordinates; double-clicks only for classes that ask; disabled windows refuse clicks.
#include "window_fixture.h"

namespace {

// Injects pointer moves and button events at screen positions, drains the queue and then reads
// from SeenLog which window got which message. The tests create their windows, drain and clear
// SeenLog before the input that matters, since creating and focusing windows leaves messages of
// its own. Double-click timing runs on a virtual clock, so the limits can be tested to the
// millisecond.
class MouseInputTest : public WindowTest {
protected:
    void Click(Point p) {
        InjectMouseButton(p, true);
        InjectMouseButton(p, false);
        DrainMessages();
    }
    std::vector<unsigned> Buttons(Window* w) {
        std::vector<unsigned> out;
        for (const Seen& s : SeenLog)
            if (s.w == w && (s.msg == MsgLButtonDown || s.msg == MsgLButtonDoubleClick)) out.push_back(s.msg);
        return out;
    }
};

TEST_F(MouseInputTest, ClicksArriveInClientCoordinatesOfTheTopmostWindow) {
    Window* top = Overlapped(100, 100, 200, 200);
    Window* child = Plain(10, 10, 40, 40, top);
    DrainMessages();
    SeenLog.clear();
    // Starting from client coordinates keeps the test independent of how thick the frame of top
    // is; the message must bring back the same 5 and 6.
    Point p = ClientToScreen(child, Point{5, 6});
    Click(p);
    auto downs = SeenBy(child, MsgLButtonDown);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(LowHalf(downs[0].lp), 5);
    EXPECT_EQ(HighHalf(downs[0].lp), 6);
    EXPECT_EQ(CountSeen(child, MsgLButtonUp), 1);
    EXPECT_EQ(CountSeen(top, MsgLButtonDown), 0);
}

// One pair of clicks, the second gapMs later and dx pixels to the right. The rows stand on both
// sides of the limits: 500 ms with 4 pixels is still a double-click, 501 ms or 5 pixels is not.
struct DoubleCase {
    const char* cls;
    uint32_t gapMs;
    int dx;
    bool expectDouble;
};

TEST_F(MouseInputTest, DoubleClicksOnlyForClassesThatAskAndWithinTimeAndPlace) {
    // clang-format off
    const DoubleCase cases[] = {
        {"TestDouble", 100, 0, true},
        {"TestDouble", 500, 4, true},
        {"TestDouble", 501, 0, false},
        {"TestDouble", 100, 5, false},
        {"TestWin", 100, 0, false},
    };
    // clang-format on
    for (const DoubleCase& c : cases) {
        Window* w = Plain(0, 0, 100, 100, nullptr, c.cls);
        DrainMessages();
        SeenLog.clear();
        Click(Point{50, 50});
        AdvanceVirtualClock(c.gapMs);
        Click(Point{50 + c.dx, 50});
        std::vector<unsigned> want{MsgLButtonDown,
                                   c.expectDouble ? unsigned(MsgLButtonDoubleClick) : unsigned(MsgLButtonDown)};
        EXPECT_EQ(Buttons(w), want) << c.cls << " " << c.gapMs << " ms " << c.dx << " px";
        DestroyWin(w);
        // Longer than the 500 ms limit, so the next row's first click cannot pair with this row's
        // last.
        AdvanceVirtualClock(1000);
    }
}

TEST_F(MouseInputTest, AThirdQuickPressStartsAfresh) {
    Window* w = Plain(0, 0, 100, 100, nullptr, "TestDouble");
    DrainMessages();
    SeenLog.clear();
    Click(Point{50, 50});
    Click(Point{50, 50});
    Click(Point{50, 50});
    // The second press uses up the first, which leaves the third nothing to pair with.
    EXPECT_EQ(Buttons(w), (std::vector<unsigned>{MsgLButtonDown, MsgLButtonDoubleClick, MsgLButtonDown}));
}

TEST_F(MouseInputTest, TheCaptureWindowGetsAllMouseMessagesWithSignedPositions) {
    Window* a = Plain(100, 100, 50, 50);
    Window* b = Plain(300, 100, 50, 50);
    DrainMessages();
    SetCaptureWin(a);
    SeenLog.clear();
    // Outside a, whose corner is at (100, 100): 90 - 100 = -10 and 95 - 100 = -5, so the halves
    // must be read as signed.
    InjectMouseMove(Point{90, 95});
    DrainMessages();
    // This point lies over b, but the release must still go to a.
    InjectMouseButton(Point{320, 120}, false);
    DrainMessages();
    auto moves = SeenBy(a, MsgMouseMove);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(LowHalf(moves[0].lp), -10);
    EXPECT_EQ(HighHalf(moves[0].lp), -5);
    EXPECT_EQ(CountSeen(a, MsgLButtonUp), 1);
    EXPECT_EQ(CountSeen(b, MsgMouseMove) + CountSeen(b, MsgLButtonUp), 0);
    ReleaseCaptureWin();
    // No drain is needed before this check: the message arrives during the release call.
    EXPECT_EQ(CountSeen(a, MsgCaptureLost), 1);
    EXPECT_EQ(CaptureWin(), nullptr);
}

TEST_F(MouseInputTest, AClickOnTheDisabledOwnerOfAModalWindowBringsTheModalWindowForward) {
    Window* owner = Overlapped(0, 0, 300, 300);
    Window* panel = Owned(250, 250, 100, 100, owner);  // owned too, but no modal window
    Window* other = Overlapped(350, 0, 200, 200);
    Window* modal = Overlapped(50, 50, 100, 100, owner);
    EnableWin(owner, false);
    // With the panel on top, picking simply the highest window owned by the disabled one would
    // give the wrong answer.
    BringToTop(panel);
    // Puts the focus elsewhere, so the checks at the end can only pass if the click moved it.
    SetFocusWin(other);
    DrainMessages();
    SeenLog.clear();
    // The point is clear of the others: modal ends at 150 and panel starts at 250.
    Click(ClientToScreen(owner, Point{200, 200}));
    EXPECT_EQ(CountSeen(owner, MsgLButtonDown), 0);
    EXPECT_EQ(ActiveWin(), modal);
    EXPECT_EQ(FocusWin(), modal);
}

TEST_F(MouseInputTest, MovesInARowComeAsOneButAButtonKeepsItsOwnPlace) {
    Window* w = Plain(0, 0, 200, 200);
    DrainMessages();
    SeenLog.clear();
    for (int x = 10; x <= 50; x += 10) InjectMouseMove(Point{x, 20});
    InjectMouseButton(Point{50, 20}, true);
    InjectMouseMove(Point{60, 20});
    InjectMouseButton(Point{60, 20}, false);
    DrainMessages();
    // Moves are noted as x, presses and releases as minus x. The five moves shrink to the last,
    // 50; the move to 60 is not merged with them across the press.
    std::vector<int> xs;
    for (const Seen& s : SeenLog)
        if (s.w == w && (s.msg == MsgMouseMove || s.msg == MsgLButtonDown || s.msg == MsgLButtonUp))
            xs.push_back(s.msg == MsgMouseMove ? LowHalf(s.lp) : -LowHalf(s.lp));
    EXPECT_EQ(xs, (std::vector<int>{50, -50, 60, -60}));
}

TEST_F(MouseInputTest, AClickActivatesAndRaisesItsTopLevelWindow) {
    Window* a = Overlapped(0, 0, 200, 200);
    Window* b = Overlapped(100, 100, 200, 200);
    DrainMessages();
    // The window created last is the active one.
    EXPECT_EQ(ActiveWin(), b);
    SeenLog.clear();
    Click(ClientToScreen(a, Point{10, 10}));
    EXPECT_EQ(ActiveWin(), a);
    EXPECT_EQ(FocusWin(), a);
    ASSERT_EQ(SeenBy(b, MsgActivate).size(), 1u);
    // A wp of 0 tells a window it is no longer active, 1 that it now is.
    EXPECT_EQ(SeenBy(b, MsgActivate)[0].wp, 0u);
    EXPECT_EQ(SeenBy(a, MsgActivate)[0].wp, 1u);
    EXPECT_EQ(SeenBy(b, MsgKillFocus).size(), 1u);
    // a now lies above b where they overlap.
    Point overlap = ClientToScreen(a, Point{150, 150});
    SeenLog.clear();
    // The point is inside b as well, which was on top before, so the press reaches a only if a was
    // raised.
    Click(overlap);
    EXPECT_EQ(CountSeen(a, MsgLButtonDown), 1);
}

}  // namespace

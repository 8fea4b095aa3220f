// Windows move and size the way a desktop user expects: the keyboard move and size of the
// system commands, dragging by the caption and the sizing border, the caption boxes.
#include "window_fixture.h"

namespace {

class WindowMoveTest : public WindowTest {
protected:
    void Keys(std::initializer_list<unsigned> keys) {
        for (unsigned k : keys) {
            InjectKey(k, true);
            InjectKey(k, false);
        }
        DrainMessages();
    }
    Window* Sizable(int x, int y, int w, int h) {
        return CreateWin("TestWin", "", StylePopup | StyleCaption | StyleSizingBorder | StyleVisible, x, y, w, h,
                         nullptr, 0);
    }
};

TEST_F(WindowMoveTest, ArrowKeysMoveEightPixelsEnterKeepsEscPutsBack) {
    Window* w = Overlapped(100, 100, 200, 150);
    DrainMessages();
    PostMsg(w, MsgSysCommand, SysMove);
    Keys({KeyRight, KeyRight, KeyDown});
    EXPECT_EQ(WinRect(w), MakeRect(116, 108, 200, 150));
    Keys({KeyEnter});
    EXPECT_EQ(WinRect(w), MakeRect(116, 108, 200, 150));
    SeenLog.clear();
    Keys({KeyLeft});  // the move is over: the key goes to the window
    EXPECT_EQ(WinRect(w), MakeRect(116, 108, 200, 150));
    EXPECT_EQ(CountSeen(w, MsgKeyDown), 1);

    PostMsg(w, MsgSysCommand, SysMove);
    Keys({KeyUp, KeyUp, KeyLeft, KeyEscape});
    EXPECT_EQ(WinRect(w), MakeRect(116, 108, 200, 150));
}

TEST_F(WindowMoveTest, KeyboardSizingMovesTheEdgeTheFirstArrowChose) {
    Window* w = Sizable(100, 100, 200, 150);
    DrainMessages();
    PostMsg(w, MsgSysCommand, SysSize);
    Keys({KeyRight, KeyRight, KeyRight, KeyDown, KeyUp});
    EXPECT_EQ(WinRect(w), (Rect{100, 100, 316, 242}));
    Keys({KeyEnter});
    auto sizes = SeenBy(w, MsgSize);
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(LowHalf(sizes.back().lp), ClientRect(w).right);
    // A window without a sizing border is not sized.
    Window* fixed = Overlapped(0, 0, 100, 100);
    DrainMessages();
    PostMsg(fixed, MsgSysCommand, SysSize);
    Keys({KeyRight, KeyRight});
    EXPECT_EQ(WinRect(fixed), MakeRect(0, 0, 100, 100));
}

TEST_F(WindowMoveTest, DraggingTheCaptionMovesAndTheBorderSizes) {
    Window* w = Sizable(100, 100, 200, 150);
    DrainMessages();
    Point caption{200, 100 + GetMetric(MetricSizingBorderHeight) + 5};
    InjectMouseButton(caption, true);
    InjectMouseMove(Point{caption.x + 30, caption.y + 20});
    InjectMouseButton(Point{caption.x + 30, caption.y + 20}, false);
    DrainMessages();
    EXPECT_EQ(WinRect(w), MakeRect(130, 120, 200, 150));
    // The right border, halfway down.
    Point edge{329, 195};
    InjectMouseButton(edge, true);
    InjectMouseMove(Point{edge.x + 50, edge.y + 7});
    InjectMouseButton(Point{edge.x + 50, edge.y + 7}, false);
    DrainMessages();
    EXPECT_EQ(WinRect(w), MakeRect(130, 120, 250, 150));
}

TEST_F(WindowMoveTest, TheMinimiseBoxMinimisesAndTheCloseBoxCloses) {
    Window* w = Overlapped(100, 100, 200, 150);
    DrainMessages();
    // The boxes sit at the right end of the caption: close, then minimise left of it.
    int frame = GetMetric(MetricDialogFrameWidth);
    int y = 100 + frame + GetMetric(MetricCaptionHeight) / 2;
    Point close{300 - frame - 2 - 8, y};
    Point minimise{close.x - 18, y};
    InjectMouseButton(minimise, true);
    InjectMouseButton(minimise, false);
    DrainMessages();
    EXPECT_TRUE(IsMinimised(w));
    RestoreWin(w);
    // Pressing a box and letting go elsewhere does nothing.
    InjectMouseButton(close, true);
    InjectMouseButton(Point{close.x - 60, y}, false);
    DrainMessages();
    EXPECT_TRUE(IsWin(w));
    InjectMouseButton(close, true);
    InjectMouseButton(close, false);
    DrainMessages();
    EXPECT_FALSE(IsWin(w));
}

TEST_F(WindowMoveTest, AltF4AndADoubleClickOnTheSystemMenuBoxClose) {
    Window* w = Overlapped(100, 100, 200, 150);
    Window* other = Overlapped(400, 100, 200, 150);
    SetFocusWin(w);
    DrainMessages();
    InjectKey(KeyAlt, true);
    InjectKey(KeyF4, true);
    InjectKey(KeyF4, false);
    InjectKey(KeyAlt, false);
    DrainMessages();
    EXPECT_FALSE(IsWin(w));
    for (const Seen& k : SeenLog) EXPECT_FALSE(k.msg == MsgKeyDown && k.wp == KeyF4);  // the layer took it
    AdvanceVirtualClock(1000);
    Point box{400 + GetMetric(MetricDialogFrameWidth) + 4, 100 + GetMetric(MetricDialogFrameHeight) + 5};
    InjectMouseButton(box, true);
    InjectMouseButton(box, false);
    DrainMessages();
    EXPECT_TRUE(IsWin(other));  // one click does not close
    InjectMouseButton(box, true);
    InjectMouseButton(box, false);
    DrainMessages();
    EXPECT_FALSE(IsWin(other));
}

TEST_F(WindowMoveTest, AMovedWindowKeepsSomeCaptionOnTheScreen) {
    Window* w = Overlapped(0, 0, 200, 150);
    DrainMessages();
    PostMsg(w, MsgSysCommand, SysMove);
    for (int i = 0; i < 100; i++) Keys({KeyUp, KeyLeft});
    Keys({KeyEnter});
    Rect r = WinRect(w);
    EXPECT_EQ(r.top, 0);
    EXPECT_GE(r.right, 16);
}

}  // namespace

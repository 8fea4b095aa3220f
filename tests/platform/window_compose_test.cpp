// The screen is composed from window surfaces in z-order: the desktop, the top-level windows
// bottom to top with their children inside their client areas, then the task bar.
#include "window_fixture.h"

namespace {

// Sets up small groups of windows on the 640 by 480 test screen and checks single pixels of the
// composed result. Each coloured window carries its colour in its user data, packed here as
// 0xRRGGBB and unpacked by the fixture's window procedure when it paints. A test creates its
// windows, drains the messages so that they get painted, then reads points chosen to tell the
// windows apart. Later changes of order or visibility are read back without another drain, so they
// must show by themselves.
LParam ColourData(Rgb c) { return LParam(c.r) << 16 | LParam(c.g) << 8 | c.b; }

class ComposeTest : public WindowTest {
protected:
    Window* Coloured(int x, int y, int w, int h, Rgb c, Window* parent = nullptr) {
        Window* win = Plain(x, y, w, h, parent);
        SetWinUserData(win, ColourData(c));
        return win;
    }
    static constexpr Rgb Red{255, 0, 0}, Green{0, 255, 0}, Blue{0, 0, 255}, Yellow{255, 255, 0};
};

TEST_F(ComposeTest, LaterWindowsLieOnTopAndBringToTopReorders) {
    Window* a = Coloured(10, 10, 100, 100, Red);
    Window* b = Coloured(50, 50, 100, 100, Green);
    DrainMessages();
    EXPECT_EQ(ScreenPixel(5, 5), Pixel(Desktop));
    // With a covering 10 to 109 on both axes and b covering 50 to 149, (20, 20) lies in a alone,
    // (60, 60) in both and (140, 140) in b alone.
    EXPECT_EQ(ScreenPixel(20, 20), Pixel(Red));
    EXPECT_EQ(ScreenPixel(60, 60), Pixel(Green));
    BringToTop(a);
    EXPECT_EQ(ScreenPixel(60, 60), Pixel(Red));
    EXPECT_EQ(ScreenPixel(140, 140), Pixel(Green));
    (void)b;
}

TEST_F(ComposeTest, ChildrenAreClippedToTheParentsClientArea) {
    Window* top = Overlapped(100, 100, 200, 150);
    SetWinUserData(top, ColourData(Blue));
    Rect client = ClientRect(top);
    // A child hanging over the right edge of the client area.
    Window* child = Coloured(client.right - 20, 10, 50, 30, Yellow, top);
    DrainMessages();
    // The child spans client.right - 20 to client.right + 30, so the second point, 5 past the
    // edge, would be yellow if the child were not clipped.
    Point inside = ClientToScreen(top, Point{client.right - 10, 20});
    Point outside = ClientToScreen(top, Point{client.right + 5, 20});
    EXPECT_EQ(ScreenPixel(inside.x, inside.y), Pixel(Yellow));
    EXPECT_NE(ScreenPixel(outside.x, outside.y), Pixel(Yellow));       // the frame, not the child
    EXPECT_NE(ScreenPixel(outside.x + 40, outside.y), Pixel(Yellow));  // the desktop beyond
    (void)child;
}

TEST_F(ComposeTest, MovingAWindowUncoversWhatIsBelowWithoutRepaintingIt) {
    Window* under = Coloured(0, 0, 300, 300, Red);
    Window* card = Coloured(10, 10, 40, 62, Green, under);
    DrainMessages();
    // Forgets the first paints, so the counts below cover the move alone.
    SeenLog.clear();
    MoveWin(card, 100, 100, 40, 62, true);
    UpdateWin(under);
    // This point lay under the card, which covered 10 to 49 across. With no MsgPaint for the
    // window below, its red must come from pixels it already had.
    EXPECT_EQ(ScreenPixel(20, 20), Pixel(Red));
    EXPECT_EQ(ScreenPixel(110, 110), Pixel(Green));
    EXPECT_EQ(CountSeen(under, MsgPaint), 0);
    EXPECT_EQ(CountSeen(card, MsgPaint), 1);  // moved with repaint
}

TEST_F(ComposeTest, HollowWindowsShowWhatIsBelowThroughTransparentPixels) {
    Window* under = Coloured(0, 0, 200, 200, Red);
    Window* glass = Plain(10, 10, 50, 50, under, "TestHollow");
    DrainMessages();
    EXPECT_EQ(ScreenPixel(20, 20), Pixel(Red));
    // Something drawn into the hollow window shows; the rest stays see-through.
    Canvas* c = WinCanvas(glass);
    FillRect(c, Rect{0, 0, 10, 10}, Blue);
    ReleaseWinCanvas(glass, c);
    // The fill ends 10 pixels into the hollow window, at screen position 20, so (15, 15) is inside
    // it and (30, 30) is not.
    EXPECT_EQ(ScreenPixel(15, 15), Pixel(Blue));
    EXPECT_EQ(ScreenPixel(30, 30), Pixel(Red));
}

TEST_F(ComposeTest, HiddenWindowsAndTheirChildrenAreNotShown) {
    Window* top = Coloured(10, 10, 100, 100, Red);
    Window* child = Coloured(10, 10, 20, 20, Green, top);
    DrainMessages();
    EXPECT_EQ(ScreenPixel(25, 25), Pixel(Green));
    ShowWin(child, false);
    EXPECT_EQ(ScreenPixel(25, 25), Pixel(Red));
    ShowWin(child, true);
    ShowWin(top, false);
    EXPECT_EQ(ScreenPixel(25, 25), Pixel(Desktop));
    // The child keeps its own visible flag while its parent is hidden; being shown also depends on
    // the parent.
    EXPECT_FALSE(IsWinShown(child));
    EXPECT_TRUE(IsWinVisible(child));
}

TEST_F(ComposeTest, TheTaskBarLiesOverWindowsAtTheBottom) {
    Window* big = Coloured(0, 0, 640, 480, Red);
    DrainMessages();
    Rect work = WorkArea();
    EXPECT_EQ(work.bottom, 480 - GetMetric(MetricTaskBarHeight));
    EXPECT_EQ(ScreenPixel(300, work.bottom - 1), Pixel(Red));
    // The window reaches row 479, so a colour other than red here comes from something lying over
    // it.
    EXPECT_NE(ScreenPixel(300, work.bottom + 5), Pixel(Red));
    (void)big;
}

TEST_F(ComposeTest, ChildZOrderFollowsCreationAndBringToTop) {
    Window* top = Coloured(0, 0, 200, 200, Red);
    Window* a = Coloured(10, 10, 50, 50, Green, top);
    Window* b = Coloured(30, 30, 50, 50, Blue, top);
    DrainMessages();
    // Room for four, so that a count of two is not just the array being full.
    Window* list[4];
    ASSERT_EQ(ListChildren(top, list, 4), 2);
    EXPECT_EQ(list[0], b);  // top of the z-order first
    EXPECT_EQ(ScreenPixel(40, 40), Pixel(Blue));
    BringToTop(a);
    EXPECT_EQ(ScreenPixel(40, 40), Pixel(Green));
    ListChildren(top, list, 4);
    EXPECT_EQ(list[0], a);
}

}  // namespace

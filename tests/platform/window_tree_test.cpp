// Owned windows stay above their owner and hide while it is minimised; destroying a window takes
// its children and the windows it owns; coordinates map between screen and client areas.
#include "platform/menu.h"
#include "window_fixture.h"

namespace {

// Puts windows through creation, stacking, minimising, moving and destruction, and judges the
// outcome by pixels read off the screen, by what the windows answer about themselves and by the
// messages gathered in SeenLog. Where pixels decide, each window has its own colour, so a pixel
// tells which window is on top. Injected clicks are followed by a drain of the message queue
// before their effect is checked. Where messages are counted, SeenLog is emptied just before the
// step under test, so that creation does not add to the count.
class WindowTreeTest : public WindowTest {};

// All three windows cover (70, 70): the owner spans 0 to 300 by 0 to 200, the owned one 50 to 150
// and the plain one 60 to 160 both ways.
TEST_F(WindowTreeTest, OwnedWindowsStayAboveTheirOwner) {
    PaintColour = Rgb{255, 0, 0};
    Window* owner = Overlapped(0, 0, 300, 200);
    Window* owned = Owned(50, 50, 100, 100, owner);
    // User data serves as the fill colour in the form 0xRRGGBB, so 0x00FF00 is expected back as
    // Rgb{0, 255, 0}. The owner is given none and shows PaintColour.
    SetWinUserData(owned, 0x00FF00);
    Window* other = Plain(60, 60, 100, 100);
    SetWinUserData(other, 0x0000FF);
    DrainMessages();
    EXPECT_EQ(ScreenPixel(70, 70), Pixel(Rgb{0, 0, 255}));
    BringToTop(owner);  // its owned window comes along, above it
    EXPECT_EQ(ScreenPixel(70, 70), Pixel(Rgb{0, 255, 0}));
    EXPECT_EQ(ScreenPixel(20, 40), Pixel(Rgb{255, 0, 0}));
}

TEST_F(WindowTreeTest, MinimisingHidesOwnedWindowsAndRestoringBringsThemBack) {
    Window* owner = Overlapped(0, 0, 300, 200);
    Window* owned = Owned(50, 50, 100, 100, owner);
    SetWinUserData(owned, 0x00FF00);
    DrainMessages();
    SeenLog.clear();
    MinimiseWin(owner);
    EXPECT_TRUE(IsMinimised(owner));
    EXPECT_FALSE(IsWinShown(owner));
    EXPECT_FALSE(IsWinShown(owned));
    // The owned window keeps its own visible flag while it is off the screen. Being shown depends
    // on the owner as well, so restoring the owner is enough to bring it back.
    EXPECT_TRUE(IsWinVisible(owned));
    EXPECT_EQ(ScreenPixel(70, 70), Pixel(Desktop));
    auto sizes = SeenBy(owner, MsgSize);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0].wp, WParam(SizeMinimised));
    // The task bar now has a button; clicking it restores the window.
    Rect bar{0, WorkArea().bottom, 640, 480};
    InjectMouseButton(Point{20, (bar.top + bar.bottom) / 2}, true);
    InjectMouseButton(Point{20, (bar.top + bar.bottom) / 2}, false);
    DrainMessages();
    EXPECT_FALSE(IsMinimised(owner));
    EXPECT_TRUE(IsWinShown(owned));
    EXPECT_EQ(ScreenPixel(70, 70), Pixel(Rgb{0, 255, 0}));
    // The log still holds the size message from minimising, so the last one is the one restoring
    // sent.
    EXPECT_EQ(SeenBy(owner, MsgSize).back().wp, WParam(SizeRestored));
}

TEST_F(WindowTreeTest, DestroyTakesChildrenAndOwnedWindowsFirst) {
    Window* top = Overlapped(0, 0, 300, 200);
    Window* child = Plain(0, 0, 10, 10, top);
    Window* grandchild = Plain(0, 0, 5, 5, child);
    Window* owned = Owned(50, 50, 100, 100, top);
    Window* ownedChild = Plain(0, 0, 5, 5, owned);
    Window* stranger = Plain(0, 0, 10, 10);
    SeenLog.clear();
    DestroyWin(top);
    std::vector<Window*> destroyed;
    for (const Seen& s : SeenLog)
        if (s.msg == MsgDestroy) destroyed.push_back(s.w);
    // Five are due: child, grandchild, owned, ownedChild and top. The order between the child
    // branch and the owned branch is left open; the checks fix only that top goes last and that a
    // child precedes its parent.
    ASSERT_EQ(destroyed.size(), 5u);
    EXPECT_EQ(destroyed.back(), top);
    for (Window* w : {child, grandchild, owned, ownedChild, top}) EXPECT_FALSE(IsWin(w));
    EXPECT_TRUE(IsWin(stranger));
    // A child goes before its parent.
    auto pos = [&](Window* w) { return std::find(destroyed.begin(), destroyed.end(), w) - destroyed.begin(); };
    EXPECT_LT(pos(grandchild), pos(child));
    EXPECT_LT(pos(ownedChild), pos(owned));
}

LResult RefuseCreate(Window* w, unsigned msg, WParam wp, LParam lp) {
    // This class has its own procedure, so it must fill SeenLog itself; otherwise the search for
    // MsgDestroy below would find nothing whatever happened.
    SeenLog.push_back(Seen{w, msg, wp, lp});
    if (msg == MsgCreate) return -1;
    return DefaultWindowProc(w, msg, wp, lp);
}

TEST_F(WindowTreeTest, CreationFailsWhenMsgCreateSaysSoOrTheClassIsUnknown) {
    WindowClass wc;
    wc.name = "RefuseCreate";
    wc.proc = RefuseCreate;
    RegisterWindowClass(wc);
    EXPECT_EQ(CreateWin("refusecreate", "", StyleVisible, 0, 0, 10, 10, nullptr, 0), nullptr);
    EXPECT_EQ(CountSeen(nullptr, MsgDestroy), 0);
    // CreateWin returned null, so there is no pointer to search the log by; no window at all may
    // have received MsgDestroy.
    for (const Seen& s : SeenLog) EXPECT_NE(s.msg, unsigned(MsgDestroy));
    EXPECT_EQ(CreateWin("NoSuchClass", "", StyleVisible, 0, 0, 10, 10, nullptr, 0), nullptr);
    EXPECT_FALSE(RegisterWindowClass(wc));  // the name is taken
}

TEST_F(WindowTreeTest, CoordinatesMapThroughFramesAndParents) {
    Window* top = Overlapped(100, 50, 300, 200);
    int b = GetMetric(MetricDialogFrameWidth), cap = GetMetric(MetricCaptionHeight);
    Rect c = ClientRect(top);
    // The frame takes b from every side and the caption takes cap from the top alone, so the
    // client origin lies at (b, b + cap) inside the window.
    EXPECT_EQ(c, (Rect{0, 0, 300 - 2 * b, 200 - 2 * b - cap}));
    EXPECT_EQ(ClientToScreen(top, Point{0, 0}), (Point{100 + b, 50 + b + cap}));
    Window* child = Plain(10, 20, 40, 62, top);
    // Placement counts from the parent's client corner: 10 + 40 gives the right edge 50, and 20 +
    // 62 the bottom edge 82.
    EXPECT_EQ(WinPlacement(child), (Rect{10, 20, 50, 82}));
    // Adding the parent's client corner (100 + b, 50 + b + cap) gives screen coordinates: left 10
    // + 100 + b, bottom 82 + 50 + b + cap.
    EXPECT_EQ(WinRect(child), (Rect{110 + b, 70 + b + cap, 150 + b, 132 + b + cap}));
    EXPECT_EQ(ScreenToClient(child, Point{115 + b, 75 + b + cap}), (Point{5, 5}));
    // Moving the parent carries the child along.
    SetWinPos(top, 0, 0);
    EXPECT_EQ(WinRect(child), (Rect{10 + b, 20 + b + cap, 50 + b, 82 + b + cap}));
    EXPECT_EQ(WinPlacement(child), (Rect{10, 20, 50, 82}));
    // A sizing border is thicker than a thin one.
    Window* sized = CreateWin("TestWin", "", StylePopup | StyleCaption | StyleSizingBorder, 0, 0, 100, 100, top, 0);
    int s = GetMetric(MetricSizingBorderWidth);
    EXPECT_EQ(ClientRect(sized), (Rect{0, 0, 100 - 2 * s, 100 - 2 * s - cap}));
    // For a popup the window passed to CreateWin becomes its owner, where for a child it is the
    // parent.
    EXPECT_EQ(WinOwner(sized), top);
}

// A card gliding from the table (captioned, with a menu bar) into the player area (captioned,
// sizable) is drawn in both at once through the mapping (x + M.left - P.left,
// y + M.top - P.top + CaptionHeight + BorderHeight); the frames make that mapping exact.
TEST_F(WindowTreeTest, TableAndPlayerAreaClientAreasAreOneCaptionAndBorderApart) {
    static const MenuItem items[] = {{"x", 1}, {}};
    static const MenuItem bar[] = {{"&G", 0, 0, items}, {}};
    static const MenuTemplate menu{"M", bar};
    WindowClass wc;
    wc.name = "TableWithMenu";
    wc.proc = DefaultWindowProc;
    wc.menu = &menu;
    RegisterWindowClass(wc);
    Window* table =
        CreateWin("TableWithMenu", "", StyleOverlapped | StyleCaption | StyleSysMenu | StyleMinimiseBox | StyleVisible,
                  100, 50, 400, 300, nullptr, 0);
    Window* area = CreateWin("TestWin", "", StylePopup | StyleCaption | StyleSizingBorder | StyleVisible, 130, 360, 300,
                             100, table, 0);
    Rect m = WinRect(table), p = WinRect(area);
    Point card{37, 250};
    Point mapped{card.x + m.left - p.left,
                 card.y + m.top - p.top + GetMetric(MetricCaptionHeight) + GetMetric(MetricBorderHeight)};
    // With the table at (100, 50) and the area at (130, 360), card (37, 250) maps to x = 7 and y =
    // -60 + caption + border. The x values agree only if both left frames are equally wide. The y
    // values then agree only if the table's menu bar is exactly one caption plus one border high,
    // since each window's own caption cancels out.
    EXPECT_EQ(ClientToScreen(area, mapped), ClientToScreen(table, card));
}

TEST_F(WindowTreeTest, MoveAndSizeSendTheirMessagesOnlyWhenSomethingChanged) {
    Window* w = Plain(0, 0, 50, 50);
    SeenLog.clear();
    // The first call changes only the position, the second only the width and the third nothing,
    // so one MsgMove and one MsgSize are due.
    MoveWin(w, 10, 0, 50, 50);
    MoveWin(w, 10, 0, 60, 50);
    MoveWin(w, 10, 0, 60, 50);
    auto moves = SeenBy(w, MsgMove);
    auto sizes = SeenBy(w, MsgSize);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(LowHalf(moves[0].lp), 10);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(LowHalf(sizes[0].lp), 60);
    EXPECT_EQ(HighHalf(sizes[0].lp), 50);
}

TEST_F(WindowTreeTest, TextIdsAndUserDataStayWithTheWindow) {
    Window* top = Overlapped(0, 0, 100, 100);
    Window* child = CreateWin("TestWin", "", StyleChild | StyleVisible, 0, 0, 10, 10, top, 42);
    EXPECT_EQ(ChildById(top, 42), child);
    EXPECT_EQ(ChildById(top, 43), nullptr);
    SetWinText(top, "花札");
    EXPECT_STREQ(WinText(top), "花札");
    SetWinUserData(child, 1234);
    EXPECT_EQ(WinUserData(child), 1234);
    EXPECT_STREQ(WinClassName(child), "TestWin");
    DestroyWin(child);
    EXPECT_EQ(WinUserData(child), 0);  // a dead window answers nothing
    // The text of a dead window is an empty string, not null; EXPECT_STREQ tells the two apart.
    EXPECT_STREQ(WinText(child), "");
}

}  // namespace

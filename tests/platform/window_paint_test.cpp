// Invalid areas are painted at the next MsgPaint, erased first when asked; UpdateWin paints at
// once and puts the result on the screen.
#include <functional>
#include "window_fixture.h"

namespace {

class WindowPaintTest : public WindowTest {};

TEST_F(WindowPaintTest, InvalidatedAreaIsPaintedOnceWithEraseWhenAsked) {
    Window* w = Plain(0, 0, 100, 100);
    DrainMessages();
    SeenLog.clear();
    Rect area{10, 10, 20, 20};
    InvalidateWin(w, &area, false);
    Rect more{30, 30, 40, 40};
    InvalidateWin(w, &more, true);
    DrainMessages();
    EXPECT_EQ(CountSeen(w, MsgPaint), 1);
    EXPECT_EQ(CountSeen(w, MsgEraseBackground), 1);
    // The next invalidation without erase paints without erasing.
    InvalidateWin(w, &area, false);
    DrainMessages();
    EXPECT_EQ(CountSeen(w, MsgPaint), 2);
    EXPECT_EQ(CountSeen(w, MsgEraseBackground), 1);
}

TEST_F(WindowPaintTest, PaintAreaIsTheUnionOfTheInvalidatedRectangles) {
    Window* w = Plain(0, 0, 100, 100);
    DrainMessages();
    PaintColour = Rgb{255, 0, 0};
    Rect a{10, 10, 20, 20}, b{50, 60, 70, 80};
    InvalidateWin(w, &a, false);
    InvalidateWin(w, &b, false);
    DrainMessages();
    EXPECT_EQ(ScreenPixel(15, 15), Pixel(Rgb{255, 0, 0}));
    EXPECT_EQ(ScreenPixel(30, 30), Pixel(Rgb{255, 0, 0}));  // inside the union
    EXPECT_EQ(ScreenPixel(90, 90), Pixel(Rgb{255, 255, 255}));
}

TEST_F(WindowPaintTest, UpdateWinPaintsTheWindowAndItsChildrenAtOnce) {
    Window* top = Plain(0, 0, 200, 200);
    Window* child = Plain(10, 10, 50, 50, top);
    DrainMessages();
    SeenLog.clear();
    PaintColour = Rgb{0, 0, 255};
    InvalidateWin(top, nullptr, true);
    InvalidateWin(child, nullptr, true);
    UpdateWin(top);
    EXPECT_EQ(CountSeen(top, MsgPaint), 1);
    EXPECT_EQ(CountSeen(child, MsgPaint), 1);
    // The screen shows it without a message loop having run.
    EXPECT_EQ(ScreenPixel(100, 100), Pixel(Rgb{0, 0, 255}));
    EXPECT_EQ(ScreenPixel(20, 20), Pixel(Rgb{0, 0, 255}));
    Msg m;
    EXPECT_FALSE(PeekMsg(&m, false));  // nothing is left to paint
}

TEST_F(WindowPaintTest, HiddenWindowsPaintWhenShown) {
    Window* w = CreateWin("TestWin", "", StylePopup, 0, 0, 50, 50, nullptr, 0);
    DrainMessages();
    EXPECT_EQ(CountSeen(w, MsgPaint), 0);
    ShowWin(w, true);
    DrainMessages();
    EXPECT_EQ(CountSeen(w, MsgPaint), 1);
}

TEST_F(WindowPaintTest, AProcedureThatDoesNotPaintIsNotAskedForever) {
    Painting = PaintNothing;
    Window* w = Plain(0, 0, 50, 50);
    DrainMessages();
    EXPECT_EQ(CountSeen(w, MsgPaint), 1);
}

TEST_F(WindowPaintTest, DefaultEraseFillsTheClassBrushAndHollowWindowsKeepTheirPixels) {
    Painting = PaintDefault;
    Window* w = Plain(0, 0, 50, 50);
    DrainMessages();
    EXPECT_EQ(ScreenPixel(10, 10), Pixel(Rgb{255, 255, 255}));  // the class brush
    Window* glass = Plain(100, 100, 50, 50, nullptr, "TestHollow");
    DrainMessages();
    EXPECT_EQ(ScreenPixel(110, 110), Pixel(Desktop));
    Canvas* c = WinCanvas(glass);
    FillRect(c, Rect{0, 0, 50, 50}, Rgb{9, 9, 9});
    ReleaseWinCanvas(glass, c);
    InvalidateWin(glass, nullptr, true);
    DrainMessages();
    EXPECT_EQ(ScreenPixel(110, 110), Pixel(Rgb{9, 9, 9}));  // erasing left it alone
    (void)w;
}

TEST_F(WindowPaintTest, SizingKeepsOldContentUnlessTheClassRedrawsOnSize) {
    Window* w = Plain(0, 0, 50, 50);
    DrainMessages();
    Canvas* c = WinCanvas(w);
    FillRect(c, Rect{0, 0, 50, 50}, Rgb{1, 2, 3});
    ReleaseWinCanvas(w, c);
    SeenLog.clear();
    PaintColour = Rgb{200, 0, 0};
    MoveWin(w, 0, 0, 80, 50, false);
    DrainMessages();
    EXPECT_EQ(ScreenPixel(10, 10), Pixel(Rgb{1, 2, 3}));    // kept
    EXPECT_EQ(ScreenPixel(70, 10), Pixel(Rgb{200, 0, 0}));  // the new strip was painted
}

// What a paint handler does to the windows painted after it at the same update is seen by the
// rest of that update: a window hidden, minimised or destroyed meanwhile is not painted.
enum class PaintAction { HideLaterSibling, DestroyLaterSibling, HideParent, HideOwnChildFromParent };
std::function<void()> OnPaint;

LResult HookProc(Window* w, unsigned msg, WParam wp, LParam lp) {
    if (msg == MsgPaint && OnPaint) {
        std::function<void()> once = std::move(OnPaint);
        OnPaint = nullptr;
        once();
    }
    SeenLog.push_back(Seen{w, msg, wp, lp});
    return DefaultWindowProc(w, msg, wp, lp);
}

class PaintHandlerChanges : public WindowTest, public testing::WithParamInterface<PaintAction> {};

TEST_P(PaintHandlerChanges, TheRestOfTheUpdateSeesTheChange) {
    WindowClass wc;
    wc.name = "TestHook";
    wc.proc = HookProc;
    RegisterWindowClass(wc);
    PaintAction action = GetParam();
    Window* top =
        Plain(0, 0, 200, 200, nullptr, action == PaintAction::HideOwnChildFromParent ? "TestHook" : "TestWin");
    Window* first = Plain(10, 10, 50, 50, top, "TestHook");
    Window* later = Plain(100, 10, 50, 50, top);
    Window* grandchild = Plain(5, 5, 20, 20, later);
    DrainMessages();
    for (Window* w : {top, first, later, grandchild}) InvalidateWin(w, nullptr, true);
    SeenLog.clear();
    Window* firstPainted = action == PaintAction::HideOwnChildFromParent ? top : first;
    OnPaint = [&] {
        switch (action) {
        case PaintAction::HideLaterSibling: ShowWin(later, false); break;
        case PaintAction::DestroyLaterSibling: DestroyWin(later); break;
        case PaintAction::HideParent: ShowWin(top, false); break;
        case PaintAction::HideOwnChildFromParent: ShowWin(later, false); break;
        }
    };
    UpdateWin(top);
    EXPECT_EQ(CountSeen(top, MsgPaint), 1);
    EXPECT_EQ(CountSeen(firstPainted, MsgPaint), 1);
    if (action == PaintAction::DestroyLaterSibling) {
        EXPECT_FALSE(IsWin(later));
    } else {
        EXPECT_EQ(CountSeen(later, MsgPaint), 0);
        EXPECT_EQ(CountSeen(grandchild, MsgPaint), 0);
        // Shown again, it is painted at the next update.
        ShowWin(top, true);
        ShowWin(later, true);
        SeenLog.clear();
        UpdateWin(top);
        EXPECT_EQ(CountSeen(later, MsgPaint), 1);
        EXPECT_EQ(CountSeen(grandchild, MsgPaint), 1);
    }
}
INSTANTIATE_TEST_SUITE_P(Actions, PaintHandlerChanges,
                         testing::Values(PaintAction::HideLaterSibling, PaintAction::DestroyLaterSibling,
                                         PaintAction::HideParent, PaintAction::HideOwnChildFromParent));

// The walks look only into subtrees known to hold something to paint. After an update that
// found the whole tree clean, whatever becomes paintable deep in it is painted all the same, by
// the next update and by the message loop.
struct DeepChange {
    const char* what;
    // Makes something paintable below `mid` (shown) or `shut` (hidden, shown afterwards) and
    // returns the window that must be painted.
    Window* (*change)(Window* mid, Window* shut);
    bool underShut;  // `shut` is shown after an update that found nothing to paint
};
void PrintTo(const DeepChange& c, std::ostream* os) { *os << c.what; }
Window* FirstChild(Window* w) {
    Window* c = nullptr;
    ListChildren(w, &c, 1);
    return c;
}
class DeepChanges : public WindowTest, public testing::WithParamInterface<std::tuple<DeepChange, bool>> {};

TEST_P(DeepChanges, ArePaintedAfterACleanUpdate) {
    auto [c, byUpdate] = GetParam();
    Window* top = Plain(0, 0, 300, 200);
    Window* mid = Plain(10, 10, 100, 100, top);
    Plain(5, 5, 20, 20, mid);
    Window* shut = Plain(150, 10, 100, 100, top);
    Plain(5, 5, 20, 20, shut);
    ShowWin(shut, false);
    DrainMessages();
    UpdateWin(top);  // paints the frames
    UpdateWin(top);  // finds the tree clean
    SeenLog.clear();
    Window* painted = c.change(mid, shut);
    if (c.underShut) {
        UpdateWin(top);  // sees nothing to paint: the subtree is hidden
        EXPECT_EQ(CountSeen(painted, MsgPaint), 0);
        ShowWin(shut, true);
    }
    if (byUpdate) UpdateWin(top);
    else DrainMessages();
    EXPECT_EQ(CountSeen(painted, MsgPaint), 1);
}
// clang-format off
INSTANTIATE_TEST_SUITE_P(Changes, DeepChanges, testing::Combine(testing::Values(
    DeepChange{"grandchild invalidated", [](Window* mid, Window*) {
        Window* leaf = FirstChild(mid);
        InvalidateWin(leaf, nullptr, true);
        return leaf;
    }, false},
    DeepChange{"grandchild made", [](Window* mid, Window*) {
        return CreateWin("TestWin", "", StyleChild | StyleVisible, 40, 40, 10, 10, mid, 0);
    }, false},
    DeepChange{"grandchild shown", [](Window* mid, Window*) {
        Window* leaf = FirstChild(mid);
        ShowWin(leaf, false);
        InvalidateWin(leaf, nullptr, true);
        UpdateWin(WinParent(mid));
        ShowWin(leaf, true);
        return leaf;
    }, false},
    DeepChange{"invalidated under a hidden parent", [](Window*, Window* shut) {
        Window* leaf = FirstChild(shut);
        InvalidateWin(leaf, nullptr, true);
        return leaf;
    }, true}),
    testing::Bool()));
// clang-format on

}  // namespace
